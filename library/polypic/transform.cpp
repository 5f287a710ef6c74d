/*
 * Pure geometric transforms on point lists and drawing objects. The polyline forms go through
 * mapPoints, which rebuilds a list of the same length, applying a point function (Rotation, Shear
 * or a lambda) to each pair item. The PolyPic forms go through mapElements, which converts the
 * picture with ConvertToPolyPic and rewrites each element's el_struct with the matching polyline
 * form. listOf builds every result list. InterpolatePolylinePoints raises the point count by
 * repeated midpoint passes.
 */
#include "transform.h"

#include <algorithm>
#include <cmath>

#include "convert.h"
#include "library/types/checks.h"
#include "library/types/records.h"
#include "library/types/typetests.h"

namespace {
// A list of n items, item(i) for each, in one heap block.
template <class Item>
Value listOf(std::size_t n, Item item) {
    if (n == 2) return Value::list({item(0), item(1)});  // reserve(2) keeps room for an inline pair only
    Value out = Value::list();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(item(i));
    return out;
}

// A new list of the same length: every point replaced by f(x, y), every other item kept.
template <class F>
Value mapPoints(const Value& points, F f) {
    const Value* items = points.listData();
    if (!items) return points;  // a number, the empty list, or a pair (its items are no points)
    return listOf(points.size(), [&](std::size_t i) {
        const Value& p = items[i];
        // Items that are not pairs are copied as they are, so numbers and longer lists keep their
        // place and value.
        return p.isPair() ? f(p.x(), p.y()) : p;
    });
}

// The picture converted, with form(points) in place of the points of every element.
template <class Form>
Value mapElements(const Value& picture, std::string_view name, Form form) {
    Value object = ConvertToPolyPic(picture, name);
    Value elements = field(object, O_ELEMENTS);
    const Value* items = elements.listData();
    if (!items) return object;  // no elements, or two numbers that are none
    return withField(object, O_ELEMENTS, listOf(elements.size(), [&](std::size_t i) {
        const Value& e = items[i];
        // Only el_struct is replaced. Other fields of the element, items that fail polypic_element
        // and the object's other fields, such as O_TRACK, come back unchanged.
        return polypic_element(e) ? withField(e, el_struct, form(field(e, el_struct))) : e;
    }));
}

enum class Axis { X, Y, Bad };
Axis axisOf(const Value& axis) {
    // The value is cut toward zero before the comparison, so a character code with a fraction
    // still selects its axis.
    switch (cutInt(axis)) {
    case 'X': case 'x': return Axis::X;
    case 'Y': case 'y': return Axis::Y;
    default: return Axis::Bad;
    }
}

// Lets ShearPolyline end the program for a bad axis only when the list actually holds a point to
// shear.
bool hasPoint(const Value& points) {
    for (std::size_t i = 0, n = points.size(); i < n; ++i)
        if (points[i].isPair()) return true;
    return false;
}

[[noreturn]] void badShearAxis() { FatalError("Bad value for axis in ShearPoint()"); }

// Cosine and sine are computed once per polyline. Each point is moved to the centre, rotated, then
// moved back. Example: (1,0) about (0,0) by pi/2 gives about (0,1).
struct Rotation {
    double cx, cy, c, s;
    Rotation(const Value& centre, const Value& angle)
        : cx(centre.x()), cy(centre.y()), c(std::cos(angle.num())), s(std::sin(angle.num())) {}
    Value operator()(double x, double y) const {
        double dx = x - cx, dy = y - cy;
        return Value::pair(dx * c - dy * s + cx, dx * s + dy * c + cy);
    }
};

// Example: axis X, origin (0,0), factor 2 and point (1,3) give dx = 1 + 2*3 = 7, so the result is
// (7,3).
struct Shear {
    double ox, oy, f;
    Axis axis;
    Value operator()(double x, double y) const {
        double dx = x - ox, dy = y - oy;
        // The else branch means axis Y, because every caller rejects Axis::Bad before applying a
        // Shear.
        if (axis == Axis::X) dx += f * dy;
        else dy += f * dx;
        return Value::pair(dx + ox, dy + oy);
    }
};

// n points become 2n - 1, with originals at even indices and midpoints at odd ones. Example:
// {(0,0),(4,2)} becomes {(0,0),(2,1),(4,2)}.
Value midpointPass(const Value& points) {
    const Value* p = points.listData();
    return listOf(2 * points.size() - 1, [&](std::size_t i) {
        if (i % 2 == 0) return p[i / 2];
        const Value &a = p[i / 2], &b = p[i / 2 + 1];
        return Value::pair((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    });
}
}  // namespace

Value TranslatePolyline(const Value& points, const Value& offset) {
    double dx = offset.x(), dy = offset.y();
    return mapPoints(points, [=](double x, double y) { return Value::pair(x + dx, y + dy); });
}

Value TranslatePolyPic(const Value& picture, const Value& offset) {
    return mapElements(picture, "TranslatePolyPic", [&](const Value& p) { return TranslatePolyline(p, offset); });
}

Value FlipPolylineAcrossAxis(const Value& points, const Value& axis) {
    switch (axisOf(axis)) {
    case Axis::X: return mapPoints(points, [](double x, double y) { return Value::pair(x, -y); });
    case Axis::Y: return mapPoints(points, [](double x, double y) { return Value::pair(-x, y); });
    default: FatalError("Bad axis param in function FlipPolylineAcrossAxis().");
    }
}

Value FlipPolyPicAcrossAxis(const Value& picture, const Value& axis) {
    return mapElements(picture, "FlipPolyPicAcrossAxis",
                       [&](const Value& p) { return FlipPolylineAcrossAxis(p, axis); });
}

Value RotatePoint(const Value& point, const Value& centre, const Value& angle) {
    // RotatePoint returns a non-point argument unchanged.
    if (!point.isPair()) return point;
    return Rotation(centre, angle)(point.x(), point.y());
}

Value RotatePolyline(const Value& points, const Value& centre, const Value& angle) {
    return mapPoints(points, Rotation(centre, angle));
}

Value RotatePolyPic(const Value& picture, const Value& centre, const Value& angle) {
    return mapElements(picture, "RotatePolyPic", [&](const Value& p) { return RotatePolyline(p, centre, angle); });
}

Value ShearPoint(const Value& point, const Value& origin, const Value& factor, const Value& axis) {
    Shear shear{origin.x(), origin.y(), factor.num(), axisOf(axis)};
    // The axis is checked before the point, so a bad axis ends the program even when the argument
    // is not a point.
    if (shear.axis == Axis::Bad) badShearAxis();
    if (!point.isPair()) return point;
    return shear(point.x(), point.y());
}

Value ShearPolyline(const Value& points, const Value& origin, const Value& factor, const Value& axis) {
    Shear shear{origin.x(), origin.y(), factor.num(), axisOf(axis)};
    // A bad axis with no pair in the list, including the empty list, returns the list unchanged.
    if (shear.axis == Axis::Bad) {
        if (hasPoint(points)) badShearAxis();
        return points;
    }
    return mapPoints(points, shear);
}

Value ShearPolyPic(const Value& picture, const Value& origin, const Value& factor, const Value& axis) {
    return mapElements(picture, "ShearPolyPic",
                       [&](const Value& p) { return ShearPolyline(p, origin, factor, axis); });
}

Value ResizePolyline(const Value& points, const Value& factors) {
    double fx = factors.x(), fy = factors.y();
    if (fx == 0 || fy == 0) FatalError("Error in ResizePolyline(), a resize factor may not be zero.");
    return mapPoints(points, [=](double x, double y) { return Value::pair(x * fx, y * fy); });
}

Value ResizePolyPic(const Value& picture, const Value& factors) {
    return mapElements(picture, "ResizePolyPic", [&](const Value& p) { return ResizePolyline(p, factors); });
}

Value InterpolatePolylinePoints(const Value& points, const Value& n) {
    if (points.size() < 2 || !polyline(points)) return points;
    // cutInt truncates n, and a negative n becomes 0.
    std::size_t wanted = static_cast<std::size_t>(std::max(cutInt(n), 0));
    // The count check runs only when more points are wanted than the list already holds.
    if (wanted > points.size()) CheckPointCount(static_cast<double>(wanted), "InterpolatePolylinePoints");
    Value result = points;
    while (result.size() < wanted) result = midpointPass(result);
    return result;
}
