/*
 * Builds straight-line shapes and a few helpers on point lists: evenly spaced points on a segment,
 * a zigzag made from them, random jitter, a closed rectangle and the mean point. The plain and
 * jagged lines share linePoints, which checks the count before making points. The jagged line then
 * moves every second point sideways, by an offset found from the first step.
 */
#include <cmath>
#include <string_view>
#include <utility>

#include "library/types/checks.h"
#include "platform/winkit.h"
#include "shapes.h"
#include "stepping.h"

namespace {

std::vector<Value> linePoints(const Value& p1, const Value& p2, long long n, std::string_view name) {
    CheckPointCount(static_cast<double>(n) + 1, name);
    std::vector<Value> points = shapes::pointBuffer(static_cast<double>(n) + 1);
    if (n < 1) return points;
    // Points come from adding dx and dy repeatedly, so the last one can differ from p2 by
    // rounding. Example: {0,0} to {10,5} with n 5 gives steps of 2 and 1 and six points.
    const double dx = (p2.x() - p1.x()) / static_cast<double>(n);
    const double dy = (p2.y() - p1.y()) / static_cast<double>(n);
    double x = p1.x(), y = p1.y();
    for (long long i = 0; i <= n; ++i, x += dx, y += dy) points.push_back(Value::pair(x, y));
    return points;
}

// Every second point of a jagged line moves by this: sideways, a distance amp off the line.
std::pair<double, double> jagOffset(double dx, double dy, double amp) {
    // A flat step gets a vertical offset and an upright step a horizontal one. Otherwise the
    // offset is the unit normal of the slope angle, so for dx = dy the point moves amp·0.707 left
    // and amp·0.707 up.
    if (dy == 0) return {0, amp};
    if (dx == 0) return {amp, 0};
    const double b = std::atan(dy / dx);
    return {-amp * std::sin(b), amp * std::cos(b)};
}

}  // namespace

Value bustout_line(const Value& p1, const Value& p2, const Value& n) {
    return Value::list(linePoints(p1, p2, cutInt(n), "bustout_line"));
}

Value bustout_jag_line(const Value& p1, const Value& p2, const Value& n, const Value& amp) {
    const int steps = cutInt(n);
    if (steps < 3) {
        wk::consoleWrite("bustout_jag_line requires you nominate at least 3 points\n\n.");
        return Value::list();
    }
    std::vector<Value> points = linePoints(p1, p2, steps, "bustout_jag_line");
    const double dx = points[1].x() - points[0].x();
    const double dy = points[1].y() - points[0].y();
    const auto [mx, my] = jagOffset(dx, dy, amp.num());
    // Indices 1, 3, 5 and so on move. With 4 steps, points 1 and 3 move and both ends stay; an odd
    // step count also moves the last point.
    for (std::size_t i = 1; i < points.size(); i += 2)
        points[i] = Value::pair(points[i].x() + mx, points[i].y() + my);
    return Value::list(std::move(points));
}

Value bustout_perturb(const Value& points, const Value& amount) {
    if (points.size() < 2) return points;
    const double a = amount.num();
    std::vector<Value> out;
    out.reserve(points.size());
    for (Value p : points) {
        if (p.isPair()) {
            const double x = p.x() + a * (wk::rand(2) - 1);
            const double y = p.y() + a * (wk::rand(2) - 1);
            p = Value::pair(x, y);
        }
        out.push_back(std::move(p));
    }
    return Value::list(std::move(out));
}

Value bustout_rectangle(const Value& diagonal) {
    const Value a = diagonal[0], b = diagonal[1];
    const double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    return L(Value::pair(x1, y1), Value::pair(x1, y2), Value::pair(x2, y2), Value::pair(x2, y1),
             Value::pair(x1, y1));
}

Value get_centre_poly(const Value& points) {
    const std::size_t n = points.size();
    if (n == 0) return Value::pair(0, 0);
    double sx = 0, sy = 0;
    for (const Value p : points) sx += p.x(), sy += p.y();
    return Value::pair(sx / static_cast<double>(n), sy / static_cast<double>(n));
}
