// Pictures in the form every picture operation works on: a DrawingObject whose drawing order is
// filled and whose elements are all point lists (shape elements expanded into POLY elements).
// Every routine is pure: it returns a new value and never changes its argument.
#pragma once

#include <string_view>

#include "value/value.h"

// The entry of every picture operation: the initialisation check naming the operation (an
// empty name stands for "CheckPolyPic"), then ExpandPolyPic. An object that is already
// converted comes back as it is.
Value ConvertToPolyPic(const Value& picture, std::string_view name);
// VeriConPolypicFormat, then ExpandElements on the object's elements.
Value ExpandPolyPic(const Value& picture);
// Ends the program unless the value is a PolyPic; wraps a plain picture into a copy of
// BLANK_OBJECT and fills an empty drawing order with 1..n.
Value VeriConPolypicFormat(const Value& picture);
// Every CIRCLE, RECTANGLE and STAR element turned into a POLY element; other items unchanged.
Value ExpandElements(const Value& elements);
// One shape element turned into a POLY element of the same colour and fill. A parameter list
// of the wrong length or kinds, or a count of more than kMaxPoints points (checks.h), ends the
// program, naming the routine.
Value ExpandCircle(const Value& element);     // {steps, centre, radius or {rx, ry}}
Value ExpandRectangle(const Value& element);  // {diagonal [, angle]}
Value ExpandStar(const Value& element);       // {points, centre, radius [, angle]}
