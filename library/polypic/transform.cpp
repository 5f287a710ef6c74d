#include "transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "convert.h"
#include "library/types/checks.h"
#include "library/types/records.h"
#include "library/types/typetests.h"

namespace {
// A new list of the same length: every point replaced by f(x, y), every other item kept.
template <class F>
Value mapPoints(const Value& points, F f) {
    const Value* items = points.listData();
    if (!items) return points;  // a number, the empty list, or a pair (its items are no points)
    std::size_t n = points.size();
    std::vector<Value> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Value& p = items[i];
        out.push_back(p.isPair() ? f(p.x(), p.y()) : p);
    }
    return Value::list(std::move(out));
}

// The picture converted, with form(points) in place of the points of every element.
template <class Form>
Value mapElements(const Value& picture, std::string_view name, Form form) {
    Value object = ConvertToPolyPic(picture, name);
    Value elements = field(object, O_ELEMENTS);
    const Value* items = elements.listData();
    if (!items) return object;  // no elements, or two numbers that are none
    std::size_t n = elements.size();
    std::vector<Value> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Value& e = items[i];
        out.push_back(polypic_element(e) ? withField(e, el_struct, form(field(e, el_struct))) : e);
    }
    return withField(object, O_ELEMENTS, Value::list(std::move(out)));
}

enum class Axis { X, Y, Bad };
Axis axisOf(const Value& axis) {
    switch (cutInt(axis)) {
    case 'X': case 'x': return Axis::X;
    case 'Y': case 'y': return Axis::Y;
    default: return Axis::Bad;
    }
}

bool hasPoint(const Value& points) {
    for (std::size_t i = 0, n = points.size(); i < n; ++i)
        if (points[i].isPair()) return true;
    return false;
}

[[noreturn]] void badShearAxis() { FatalError("Bad value for axis in ShearPoint()"); }

struct Rotation {
    double cx, cy, c, s;
    Rotation(const Value& centre, const Value& angle)
        : cx(centre.x()), cy(centre.y()), c(std::cos(angle.num())), s(std::sin(angle.num())) {}
    Value operator()(double x, double y) const {
        double dx = x - cx, dy = y - cy;
        return Value::pair(dx * c - dy * s + cx, dx * s + dy * c + cy);
    }
};

struct Shear {
    double ox, oy, f;
    Axis axis;
    Value operator()(double x, double y) const {
        double dx = x - ox, dy = y - oy;
        if (axis == Axis::X) dx += f * dy;
        else dy += f * dx;
        return Value::pair(dx + ox, dy + oy);
    }
};

Value midpointPass(const Value& points) {
    const Value* p = points.listData();
    std::size_t k = points.size();
    std::vector<Value> out;
    out.reserve(2 * k - 1);
    out.push_back(p[0]);
    for (std::size_t i = 1; i < k; ++i) {
        out.push_back(Value::pair((p[i - 1].x() + p[i].x()) / 2, (p[i - 1].y() + p[i].y()) / 2));
        out.push_back(p[i]);
    }
    return Value::list(std::move(out));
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
    if (shear.axis == Axis::Bad) badShearAxis();
    if (!point.isPair()) return point;
    return shear(point.x(), point.y());
}

Value ShearPolyline(const Value& points, const Value& origin, const Value& factor, const Value& axis) {
    Shear shear{origin.x(), origin.y(), factor.num(), axisOf(axis)};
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
    std::size_t wanted = static_cast<std::size_t>(std::max(cutInt(n), 0));
    Value result = points;
    while (result.size() < wanted) result = midpointPass(result);
    return result;
}
