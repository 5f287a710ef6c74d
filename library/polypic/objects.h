// Drawing objects: one call draws a picture as an object that steps along its track and carries a
// text annotation, and two bounding-box queries serve the step and the annotation.
//
// Every drawing goes to the nominated pixmap through the library's scale. The routines take the
// object they are given and return a new value; nothing is changed in place.
//
// Malformed parts of an object that passes the PolyPic test are tolerated, never fatal: an order
// index below 1 or above the element count is skipped; an item of O_ELEMENTS that is not an
// element is not drawn; items of a point list that are not points are ignored; a track that is
// not {count, mode, list} counts as an empty track, a negative count as 0; an O_TEXT that is not a
// list counts as no text.
#pragma once

#include "value/value.h"

// Converts the picture (under the name "S_DrawPolyPic"); an active object first takes one step
// along a non-empty track, then its annotation and its elements are drawn, clipped to the
// viewport when clip (cut toward zero) is non-zero. The annotation is never clipped. Returns the
// converted, moved object; an inactive one comes back unmoved and undrawn.
Value S_DrawPolyPic(const Value& picture, const Value& clip);

// One track step: the box centre is placed on the next track point. At the end of the track
// MODE_REVERSE reverses it and starts again, MODE_STOP empties it and leaves the object where
// it is, any other mode starts again at the first point.
Value StepObjAlongTrack(const Value& object);

// The annotation (when there is text), then the elements of O_ORDER in that order: POLY as a
// polygon, LINE as a thin polyline, any other type not at all.
void DrawObjElements(const Value& object, const Value& clip);
// The white leader line (width 3) from the box centre to the box's top-right corner, the box
// behind the text when O_TEXT_BACK is non-zero, and the text lines in black from that corner
// down, one text height apart, in Times New Roman 10 pt bold italic (left set on the pixmap).
void DrawObjText(const Value& object);
// The filled box, in pixels, with its top-left at (x, y): as wide as the widest line and as high
// as the lines times the height of the first.
void DrawTextBox(const Value& lines, const Value& colour, const Value& x, const Value& y);

// {centre, {found, diagonal}}: the middle of the bounding box. An object without elements, or
// one whose elements have no point, ends the program.
Value GetObjPosnDiag(const Value& picture);
// {1, {{xmin, ymin}, {xmax, ymax}}} over the points of all elements, seeded from the first
// point found; {0, {}} when no element has a point.
Value GetMaxMinPolyPic(const Value& picture);
