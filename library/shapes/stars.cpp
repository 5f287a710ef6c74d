/*
 * Builds the star and the rock, two closed polygons about a centre, with the shared angle loop.
 * The star alternates inner and outer radii at half-tip steps, and the rock draws each radius at
 * random around r.
 */
#include <cmath>
#include <utility>

#include "library/types/checks.h"
#include "library/types/libstate.h"
#include "platform/winkit.h"
#include "shapes.h"
#include "stepping.h"

Value bustout_star(const Value& r, const Value& centre, const Value& k) {
    const double outer = r.num(), inner = outer / 2.71828;
    const Value radii = Value::pair(outer, inner);
    const int tips = cutInt(k);
    if (tips < 1) return L(Value::list(), radii);
    // Half a tip per step. Example: 5 tips give a step of PI/5 and eleven angles from 0 to 2·PI,
    // so the last angle falls on the inner radius. The first point appended after the loop makes
    // twelve, hence the +1 in the count check.
    const double step = PI / tips;
    CheckPointCount(shapes::stepCount(0, step, PI + PI) + 1, "bustout_star");
    const double cx = centre.x(), cy = centre.y();
    std::vector<Value> points = shapes::pointBuffer(2.0 * tips + 2);
    bool onInner = true;
    shapes::stepAngles(0, step, PI + PI, [&](double a) {
        const double rad = onInner ? inner : outer;
        points.push_back(Value::pair(rad * std::cos(a) + cx, rad * std::sin(a) + cy));
        onInner = !onInner;
    });
    if (!points.empty()) points.push_back(points.front());
    return L(Value::list(std::move(points)), radii);
}

Value bustout_rock(const Value& n, const Value& centre, const Value& r) {
    const int steps = cutInt(n);
    if (steps < 1) return Value::list();
    const double step = (PI + PI) / steps;
    CheckPointCount(shapes::stepCount(0, step, PI + PI), "bustout_rock");
    const double radius = r.num(), cx = centre.x(), cy = centre.y();
    std::vector<Value> points = shapes::pointBuffer(steps + 1.0);
    shapes::stepAngles(0, step, PI + PI, [&](double a) {
        const bool in = wk::rand(2) == 1;
        const double k = wk::rand(35) / 100.0;
        const double rad = radius * (in ? 1 - k : 1 + k);
        points.push_back(Value::pair(rad * std::cos(a) + cx, rad * std::sin(a) + cy));
    });
    // The point at the last angle is overwritten by the first one, so the outline closes exactly
    // despite its random radius. No point is added, so the count check has no +1.
    if (!points.empty()) points.back() = points.front();
    return Value::list(std::move(points));
}
