/*
 * Builds the curved shapes (arcs, circles, pie slices, rings and a crosshair) as lists of world
 * points. arcRadii turns the radius argument into one radius per axis. arcPoints checks the point
 * count with CheckPointCount, then walks the angles with shapes::stepAngles and offsets each point
 * by the centre; the public generators wrap or frame that result. A radius with no usable number
 * gives an empty list before any count check.
 */
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "library/types/checks.h"
#include "library/types/libstate.h"
#include "platform/winkit.h"
#include "shapes.h"
#include "stepping.h"

namespace {

// One radius per axis: rx scales the cosine and ry the sine, so unequal radii give an ellipse.
struct Radii {
    double rx, ry;
};

// A number serves both axes, as does a list of one number; a list of other length than two
// is warned about. Without a usable number there is no arc.
std::optional<Radii> arcRadii(const Value& r) {
    if (r.isNum()) return Radii{r.num(), r.num()};
    if (r.isPair()) return Radii{r.x(), r.y()};
    wk::consoleWrite(
        "WARNING: Error in bustout_arc():\nr must be an atom or 2-element sequence {r1,r2}.");
    // Reached by anything that is neither a number nor a pair, a one-item list included, so the
    // warning shows even when a radius is then used; a longer list gives its first two items.
    const Value r1 = r[0], r2 = r.size() == 1 ? r1 : r[1];
    if (r.size() == 0 || !r1.isNum() || !r2.isNum()) return std::nullopt;
    return Radii{r1.num(), r2.num()};
}

// The arc's points, moved by {cx, cy}; none for a count below 1. extra: the points the caller
// adds, counted against the limit under the caller's name.
std::vector<Value> arcPoints(double n, const Radii& r, double sweep, double start, double cx,
                             double cy, std::string_view name, double extra = 0) {
    // The negated test also turns away a NaN count. Example: n 4, sweep 2·PI, start 0 gives a step
    // of PI/2 and the angles 0, PI/2, PI, 3·PI/2 and 2·PI, five points.
    if (!(n >= 1)) return {};
    const double step = sweep / n;
    CheckPointCount(shapes::stepCount(start, step, start + sweep) + extra, name);
    std::vector<Value> points = shapes::pointBuffer(n + 1);
    shapes::stepAngles(start, step, start + sweep, [&](double a) {
        points.push_back(Value::pair(r.rx * std::cos(a) + cx, r.ry * std::sin(a) + cy));
    });
    return points;
}

}  // namespace

Value bustout_arc(const Value& n, const Value& r, const Value& sweep, const Value& start) {
    const auto radii = arcRadii(r);
    if (!radii) return Value::list();
    // n is not cut here, so a count of 2.5 gives a step of sweep/2.5.
    return Value::list(arcPoints(n.num(), *radii, sweep.num(), start.num(), 0, 0, "bustout_arc"));
}

Value bustout_circle(const Value& n, const Value& centre, const Value& r) {
    const auto radii = arcRadii(r);
    if (!radii) return Value::list();
    return Value::list(arcPoints(cutInt(n), *radii, PI + PI, 0, centre.x(), centre.y(), "bustout_circle"));
}

Value bustout_arc_slice(const Value& n, const Value& r, const Value& centre, const Value& sweep,
                        const Value& start) {
    const auto radii = arcRadii(r);
    if (!radii) return Value::list();
    const double cx = centre.x(), cy = centre.y();
    std::vector<Value> arc = arcPoints(n.num(), *radii, sweep.num(), start.num(), cx, cy,
                                           "bustout_arc_slice", 2);
    // With no arc there is no slice, not even the centre.
    if (arc.empty()) return Value::list();
    std::vector<Value> points;
    points.reserve(arc.size() + 2);
    points.push_back(Value::pair(cx, cy));
    points.insert(points.end(), arc.begin(), arc.end());
    points.push_back(Value::pair(cx, cy));
    return Value::list(std::move(points));
}

// Backwards along the inner circle, across at angle 0, forwards along the outer one, and back.
Value bustout_annulus(const Value& n, const Value& radii) {
    const int steps = cutInt(n);
    if (steps < 1) return Value::list();
    const double step = (PI + PI) / steps;
    CheckPointCount(2 * shapes::stepCount(0, step, PI + PI) + 1, "bustout_annulus");
    const double r1 = radii.numAt(0), r2 = radii.numAt(1);
    std::vector<Value> inner = shapes::pointBuffer(steps + 1.0);
    std::vector<Value> outer = shapes::pointBuffer(steps + 1.0);
    shapes::stepAngles(0, step, PI + PI, [&](double a) {
        const double c = std::cos(a), s = std::sin(a);
        inner.push_back(Value::pair(r1 * c, r1 * s));
        outer.push_back(Value::pair(r2 * c, r2 * s));
    });
    if (inner.empty()) return Value::list();
    std::vector<Value> points;
    points.reserve(inner.size() + outer.size() + 1);
    // Example with 4 steps: the five inner points reversed, from angle 2·PI down to 0, then the
    // five outer points from 0 up to 2·PI, then the inner point at 2·PI again, which closes the
    // ring. That makes eleven points, the count checked above.
    points.insert(points.end(), inner.rbegin(), inner.rend());
    points.insert(points.end(), outer.begin(), outer.end());
    points.push_back(inner.back());
    return Value::list(std::move(points));
}

Value bustout_can_xhair(const Value& r) {
    const int radius = cutInt(r);
    const double s = radius + 3.0;
    return L(L(Value::pair(2, 0), Value::pair(s, 0)), L(Value::pair(-2, 0), Value::pair(-s, 0)),
             L(Value::pair(0, 2), Value::pair(0, s)), L(Value::pair(0, -2), Value::pair(0, -s)),
             bustout_circle(50, Value::pair(0, 0), radius));
}
