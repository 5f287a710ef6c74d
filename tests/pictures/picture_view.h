// Plain views of picture values for the tests: elements by their 1-based number, points as
// structs, boxes.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "library/types/records.h"
#include "value/value.h"

// Coordinates compare exactly through the defaulted ==, with no tolerance.
struct P {
    double x, y;
    bool operator==(const P&) const = default;
};

// Fields run x1, x2, y1, y2, min and max per axis, so braced literals in the tests follow that
// order.
struct Box {
    double x1, x2, y1, y2;
    bool operator==(const Box&) const = default;
};

// Converts the tests' 1-based numbering: k = 1 reads pic[0].
inline Value elementOf(const Value& pic, int k) { return pic[static_cast<std::size_t>(k - 1)]; }
inline int typeOf(const Value& e) { return static_cast<int>(field(e, el_type).num()); }
inline int colourOf(const Value& e) { return static_cast<int>(field(e, el_color).num()); }
inline int fillOf(const Value& e) { return static_cast<int>(field(e, el_fill).num()); }

// Reads each entry of the element's el_struct field as one point, keeping their order.
inline std::vector<P> pointsOf(const Value& e) {
    std::vector<P> out;
    for (Value p : field(e, el_struct)) out.push_back({p.x(), p.y()});
    return out;
}

inline Box boxOf(const std::vector<P>& pts) {
    // Seeds all four bounds from the first point, so the input must hold at least one point.
    Box b{pts[0].x, pts[0].x, pts[0].y, pts[0].y};
    for (P p : pts) {
        b.x1 = std::min(b.x1, p.x);
        b.x2 = std::max(b.x2, p.x);
        b.y1 = std::min(b.y1, p.y);
        b.y2 = std::max(b.y2, p.y);
    }
    return b;
}
inline Box boxOf(const Value& e) { return boxOf(pointsOf(e)); }

// Pools the points of elements first..last inclusive, so the box spans the whole group.
inline Box boxOfRange(const Value& pic, int first, int last) {
    std::vector<P> all;
    for (int k = first; k <= last; ++k)
        for (P p : pointsOf(elementOf(pic, k))) all.push_back(p);
    return boxOf(all);
}

// The nearest double to a number of at most three decimals.
inline bool threeDecimals(double v) { return std::round(v * 1000.0) / 1000.0 == v; }

// Packs red into the low byte and blue into the high one: rgb(0, 0, 102) is 6684672, while rgb(51,
// 0, 0) is just 51, the value structure_test counts as dark red.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
