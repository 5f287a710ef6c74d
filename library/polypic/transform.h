// Transforms of polylines and pictures in world coordinates. All are pure: they return new
// values and never change their arguments.
//
// The polyline forms work on any list and need no initialisation; items that are not points are
// kept as they are. The PolyPic forms convert the picture first (ConvertToPolyPic, under their
// own names), apply the polyline form to the points of every element in list order and return
// the DrawingObject; everything else in it, the track included, stays unchanged.
//
// Angles are radians, counter-clockwise with y up. An axis is a character code: 'X' or 'x',
// 'Y' or 'y' (a fraction is cut toward zero).
#pragma once

#include "value/value.h"

Value TranslatePolyline(const Value& points, const Value& offset);
Value TranslatePolyPic(const Value& picture, const Value& offset);

// Mirror about the world origin: in the x axis (y negated) or in the y axis (x negated).
// Any other axis ends the program.
Value FlipPolylineAcrossAxis(const Value& points, const Value& axis);
Value FlipPolyPicAcrossAxis(const Value& picture, const Value& axis);

Value RotatePoint(const Value& point, const Value& centre, const Value& angle);
Value RotatePolyline(const Value& points, const Value& centre, const Value& angle);
Value RotatePolyPic(const Value& picture, const Value& centre, const Value& angle);

// Axis 'X' moves x by factor * (y - origin y); axis 'Y' moves y by factor * (x - origin x).
// Any other axis ends the program at the first point.
Value ShearPoint(const Value& point, const Value& origin, const Value& factor, const Value& axis);
Value ShearPolyline(const Value& points, const Value& origin, const Value& factor, const Value& axis);
Value ShearPolyPic(const Value& picture, const Value& origin, const Value& factor, const Value& axis);

// Scaling about the world origin by {fx, fy}; a zero factor ends the program (checked before
// any point, so also for an empty polyline).
Value ResizePolyline(const Value& points, const Value& factors);
Value ResizePolyPic(const Value& picture, const Value& factors);

// Inserts the midpoint between every two neighbours, pass after pass, until the polyline has at
// least n points. A polyline of fewer than two points, or a list that is not a polyline, comes
// back unchanged. An n above kMaxPoints (checks.h) ends the program.
Value InterpolatePolylinePoints(const Value& points, const Value& n);
