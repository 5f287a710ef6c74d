// Named editors and readers of single fields of DrawingObjects and picture elements, and two
// rectangle queries. They work on the record they are given: no conversion, no initialisation
// check. Each editor returns a changed copy; a record too short for the field comes back
// unchanged.
//
// ChangeObjTrack, ChangeObjTrackMode and ChangeElementType refuse an invalid value: two lines on
// the console, the pause, then the program ends with status 1.
#pragma once

#include "value/value.h"

// Object editors. Integers are cut toward zero.
Value ChangeObjActive(const Value& object, const Value& active);
Value ChangeObjElOrder(const Value& object, const Value& order);
Value ChangeObjTrackCount(const Value& object, const Value& count);
Value ChangeObjTrack(const Value& object, const Value& track);      // must be a polyline
Value ChangeObjTrackMode(const Value& object, const Value& mode);   // MODE_REPEAT, MODE_STOP, MODE_REVERSE
Value ChangeObjText(const Value& object, const Value& lines);
// Appends the element; the drawing order is left alone.
Value AddElementToObj(const Value& object, const Value& element);

// Element editors.
Value ChangeElementColor(const Value& element, const Value& colour);
Value ChangeElementType(const Value& element, const Value& type);   // POLY .. STAR
Value ChangeElementFill(const Value& element, const Value& fill);
Value ChangeElementStruct(const Value& element, const Value& structure);

// Object readers.
Value GetObjActive(const Value& object);
Value GetObjElements(const Value& object);
Value GetObjOrder(const Value& object);
Value GetObjTrackCount(const Value& object);
Value GetObjTrackMode(const Value& object);
Value GetObjTrack(const Value& object);
Value GetObjText(const Value& object);

// 1 when the point lies in the closed rectangle of the rising diagonal, else 0.
int OverlapPoint(const Value& point, const Value& diagonal);
// 1 when the closed rectangles of the two diagonals share at least one point, else 0.
int OverlapDiags(const Value& d1, const Value& d2);
