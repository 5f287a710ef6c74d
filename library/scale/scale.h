// World-window-to-viewport scaling. One scale per program, kept in Lib(): the viewport (pixels,
// y down), the world window (world units, y up) and the factors sx, sy between them.
//
//   x' = vx1 + (x - wx1)·sx
//   y' = FlipY(vy1 + (y - wy1)·sy)
//
// Nothing here rounds. Scaling faults are not fatal: they are reported on the console, followed
// by the pause and one more key, and the operation goes on as each routine below says.
#pragma once

#include <cstddef>
#include <string_view>

#include "library/types/libstate.h"
#include "value/value.h"

// Installs the viewport and the world window when both are rising diagonals; otherwise reports
// the first bad one and keeps the scale as it was.
void SetScale(const Value& viewport, const Value& worldWindow);

// World points to pixels, a new list of the same length. Only items 1 and 2 of a point are mapped;
// further items, and items that are not points, are carried over unchanged. With zero factors
// (no SetScale yet) the report is made and the points come back unscaled.
Value ScalePoly(const Value& points);
// Pixels back to world points; the same rules.
Value BackScalePoly(const Value& points);
// The whole pixel of a world point: {X, Y}, both rounded down.
Value AskMachineCoord(const Value& point);
// A pixel row mirrored inside the viewport: vy1 + (vy2 - y).
double FlipY(double y);

// {viewport, world window}: 1 when both are rising diagonals, else the console report for the
// first that is not ("Viewport" or "Window"), the pause, and 0. A diagonal must be two points of
// numbers with both extents greater than 0 and finite.
int CheckScaleDiags(const Value& diagonals, std::string_view caller);
// 1 when neither factor is 0, else the console report, the pause, and 0.
int CheckScaleFactors(std::string_view caller);

// ---- the same mapping on plain numbers, for paths that scale into buffers of their own ----

inline double MapX(const LibraryState& s, double x) { return s.vx1 + (x - s.wx1) * s.sx; }
inline double MapY(const LibraryState& s, double y) {
    double t = s.vy1 + (y - s.wy1) * s.sy;
    return s.vy1 + (s.vy2 - t);
}

// x and y of a point: a list whose first two items are numbers. False for anything else.
bool PointXYGeneral(const Value& v, double& x, double& y);
inline bool PointXY(const Value& v, double& x, double& y) {
    if (v.isPair()) {
        x = v.x();
        y = v.y();
        return true;
    }
    return PointXYGeneral(v, x, y);
}

// Calls f(x, y) for every item of the list that is a point, in order.
template <class F>
void ForEachPoint(const Value& points, F&& f) {
    const Value* items = points.listData();
    double x, y;
    for (std::size_t i = 0, n = points.size(); i < n; ++i)
        if (items ? PointXY(items[i], x, y) : PointXY(points[i], x, y)) f(x, y);
}
