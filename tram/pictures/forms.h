// The point forms the pictures are made of, as elements ready for a picture's list. Every
// coordinate a form computes is taken to three decimals; literal points are stored as given.
#pragma once

#include <vector>

#include "library/types/records.h"
#include "value/value.h"

namespace tram_pictures {

struct Pt {
    double x, y;
};

using Elements = std::vector<Value>;
inline void append(Elements& out, const Elements& more) { out.insert(out.end(), more.begin(), more.end()); }

constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int kBlack = 0;

// To the nearest thousandth, halves away from zero. A value a rounding error off a half still
// counts as the half.
double round3(double v);

// Rectangle from the start corner a to the opposite corner b, first move vertical:
// a, (a.x, b.y), b, (b.x, a.y), a, a. As a filled POLY, or as a black LINE.
Value rect(int colour, Pt a, Pt b);
Value rectLine(Pt a, Pt b);

// Stroke a, b, a: a filled POLY without area, which shows as its one-pixel outline.
Value stroke(int colour, Pt a, Pt b);

// Disc: a filled POLY of 42 points, 40 on the ellipse at 9-degree steps, then the first twice.
// It starts at the rightmost point and runs clockwise, or with fromLeft at the leftmost point
// and runs counter-clockwise.
Value disc(int colour, Pt centre, double rx, double ry, bool fromLeft = false);
inline Value disc(int colour, Pt centre, double r) { return disc(colour, centre, r, r); }

// Ring: the 40 points of the disc, then the first once more, as a black LINE.
Value ring(Pt centre, double r);

// An outline given point by point, closing point(s) included: a filled POLY, or a LINE.
Value outline(int colour, const std::vector<Pt>& points);
Value line(int colour, const std::vector<Pt>& points);

// The same element with every x replaced by f(x), taken to three decimals.
template <class F>
Value mapX(const Value& element, F f) {
    const Value points = field(element, el_struct);
    std::vector<Value> moved;
    moved.reserve(points.size());
    for (Value p : points) moved.push_back(Value::pair(round3(f(p.x())), p.y()));
    return withField(element, el_struct, Value::list(std::move(moved)));
}

}  // namespace tram_pictures
