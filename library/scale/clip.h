// Clipping of pixel polygons to the viewport (Sutherland-Hodgman, edge by edge). The clip region
// is the open rectangle vx1 < x < vx2, vy1 < y < vy2: a point on the border is outside.
#pragma once

#include "value/value.h"

// The part of the polygon inside the viewport, or the empty list when nothing is left. Points
// that pass unchanged keep their items; crossing points are new {x, y}, not rounded. Items that
// are not points are ignored. The result is as long as the clipping makes it.
Value w_clippoly(const Value& points);

// Edges: 1 bottom (y < vy2), 2 right (x < vx2), 3 top (y > vy1), 4 left (x > vx1).
int ClipEdgeInside(int edge, const Value& point);
// Where the segment {s, p} crosses the edge's line; s and p lie on opposite sides of it.
Value ClipEdgeIntersect(int edge, const Value& segment);
