// Internal to the shape generators: the shared stepping loop and point buffers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "value/value.h"

namespace shapes {

// The angle loop of the arcs, rings, stars and rocks: a starts at start and grows by repeated
// addition of step; before each value the loop stops when step < 0 and a < end, or when step is
// not negative and a > end. A step that no longer moves a (zero, NaN, or lost to rounding)
// would repeat the same value for ever: that value is emitted once and the loop ends.
template <class Emit>
void stepAngles(double start, double step, double end, Emit&& emit) {
    const bool down = step < 0;
    for (double a = start;;) {
        if (down ? a < end : a > end) return;
        emit(a);
        const double next = a + step;
        if (!(down ? next < a : next > a)) return;
        a = next;
    }
}

// How many values stepAngles(start, step, end) emits, computed without walking: one when the
// step cannot move the start, else the whole steps from start to end and the start. Rounding
// on the way can end the walk sooner, never much later.
inline double stepCount(double start, double step, double end) {
    const bool down = step < 0;
    if (down ? start < end : start > end) return 0;
    const double next = start + step;
    if (!(down ? next < start : next > start)) return 1;
    return std::floor((end - start) / step) + 1;
}

// A buffer for about `expected` points; the reservation is bounded, the buffer still grows.
inline std::vector<Value> pointBuffer(double expected) {
    std::vector<Value> points;
    if (expected > 0) points.reserve(static_cast<std::size_t>(std::min(expected, 65536.0)));
    return points;
}

}  // namespace shapes
