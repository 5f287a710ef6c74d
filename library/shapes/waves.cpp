/*
 * Builds sampled waves and a Lissajous figure as point lists. Both bustout_sincos forms hand
 * wave() a function of x. wave() cuts the count, checks the point count, then walks x from the
 * lower bound to the upper one.
 */
#include <cmath>
#include <utility>

#include "library/types/checks.h"
#include "shapes.h"
#include "stepping.h"

namespace {

// x runs from x0 to x1 (swapped when falling) by repeated addition; each x gives {x, y(x)}.
template <class Y>
Value wave(const Value& n, const Value& x0v, const Value& x1v, Y&& y) {
    const int steps = cutInt(n);
    double x0 = x0v.num(), x1 = x1v.num();
    if (x0 > x1) std::swap(x0, x1);
    // Example: n 4 with x from 0 to PI gives a step of PI/4 and x = 0, PI/4, PI/2, 3·PI/4 and PI,
    // five points, unless rounding pushes the last x past PI.
    if (steps <= 2) return Value::list();
    const double step = (x1 - x0) / steps;
    CheckPointCount(shapes::stepCount(x0, step, x1), "bustout_sincos");
    std::vector<Value> points = shapes::pointBuffer(steps + 1.0);
    for (double x = x0; x <= x1;) {
        points.push_back(Value::pair(x, y(x)));
        const double next = x + step;
        if (!(next > x)) break;  // x0 = x1, or a step lost to rounding: x would stand still
        x = next;
    }
    return Value::list(std::move(points));
}

}  // namespace

Value bustout_sincos(const Value& n, const Value& amplitude, const Value& x0, const Value& x1,
                     const Value& frequency, const Value& phase, const Value& useCosine) {
    const double a = amplitude.num(), f = frequency.num(), ph = phase.num();
    // useCosine is cut toward zero, so 0.5 still selects the sine.
    if (cutInt(useCosine) != 0)
        return wave(n, x0, x1, [=](double x) { return a * std::cos(f * x + ph); });
    return wave(n, x0, x1, [=](double x) { return a * std::sin(f * x + ph); });
}

Value bustout_sincos(const Value& n, const Value& amplitude, const Value& x0, const Value& x1,
                     const Value& useCosine) {
    const double a = amplitude.num();
    if (cutInt(useCosine) != 0) return wave(n, x0, x1, [=](double x) { return a * std::cos(x); });
    return wave(n, x0, x1, [=](double x) { return a * std::sin(x); });
}

Value bustout_lisajoux(const Value& a, const Value& b) {
    const double fa = a.num(), fb = b.num();
    // The count is fixed by T and the 0.05 step, about 2001 or 20001 points, so no count check is
    // made. Halving each sine and adding 0.5 maps -1..1 into 0..1.
    const double T = (fa > 1 || fb > 1) ? 100 : 1000;
    std::vector<Value> points = shapes::pointBuffer(T * 20 + 1);
    for (double t = 0; t <= T; t += 0.05)
        points.push_back(Value::pair(0.5 * std::sin(fa * t) + 0.5, 0.5 * std::cos(fb * t) + 0.5));
    return Value::list(std::move(points));
}
