/*
 * Keeps the world-to-pixel scale in shared library state. SetScale validates both diagonals
 * through CheckScaleDiags and only then stores corners, factors and diagonals. ScalePoly and
 * BackScalePoly check the factors first, then map every point item through MapX and MapY or their
 * inverse via mapPoints. Bad input is reported on the console and followed by pauses; the call
 * returns instead of ending the program. AskMachineCoord scales one point and rounds it down.
 */
#include "scale.h"

#include <cmath>
#include <string>
#include <vector>

#include "value/format.h"
#include "library/types/typetests.h"
#include "platform/winkit.h"

namespace {

// The command interpreter's "Pause", then one more key.
void pauseTwice() {
    wk::pause();
    wk::waitKey();
}

bool extentPositive(double from, double to) {
    double d = to - from;
    // isfinite rejects an infinite extent that overflowed the subtraction; a NaN extent already
    // fails d > 0.
    return d > 0 && std::isfinite(d);
}

bool risingDiagonal(const Value& d) {
    if (d.size() != 2 || !point(d[0]) || !point(d[1])) return false;
    Value a = d[0], b = d[1];
    return extentPositive(a.x(), b.x()) && extentPositive(a.y(), b.y());
}

// Maps items 1 and 2 of every point through fx and fy.
template <class FX, class FY>
Value mapPoints(const Value& points, FX fx, FY fy) {
    if (!points.isList()) return points;
    std::vector<Value> out;
    out.reserve(points.size());
    double x, y;
    // A point longer than two items keeps its extra items, because only items 1 and 2 are
    // overwritten. Items that are not points pass through unchanged.
    for (Value item : points) {
        if (!PointXY(item, x, y)) {
            out.push_back(std::move(item));
        } else if (item.isPair()) {
            out.push_back(Value::pair(fx(x), fy(y)));
        } else {
            item.set(0, fx(x));
            item.set(1, fy(y));
            out.push_back(std::move(item));
        }
    }
    return Value::list(std::move(out));
}

}  // namespace

bool PointXYGeneral(const Value& v, double& x, double& y) {
    if (!v.isList() || v.size() < 2) return false;
    // Extra items are ignored. On false, x and y are left untouched.
    Value a = v[0], b = v[1];
    if (!a.isNum() || !b.isNum()) return false;
    x = a.num();
    y = b.num();
    return true;
}

int CheckScaleDiags(const Value& diagonals, std::string_view caller) {
    static const char* const names[] = {"Viewport", "Window"};
    // The viewport is checked before the world window, and only the first failing diagonal is
    // reported.
    for (std::size_t i = 0; i < 2; ++i) {
        Value d = diagonals[i];
        if (risingDiagonal(d)) continue;
        std::string c(caller);
        wk::consoleWrite(cformat("SCALING ERROR: %s =\n", names[i]) + printed(d) + "\n" +
                         cformat("is not a rising diagonal, in %s().\n\n", c.c_str()));
        pauseTwice();
        return 0;
    }
    return 1;
}

int CheckScaleFactors(std::string_view caller) {
    const LibraryState& s = Lib();
    // If either factor is zero, ScalePoly and BackScalePoly report it and return their input
    // unchanged.
    if (s.sx != 0 && s.sy != 0) return 1;
    std::string c(caller);
    wk::consoleWrite("Error: Incorrect Scale Factors are set:\n" + printed(s.ScaleFactors) + "\n" +
                     cformat("Called from routine %s\n\n", c.c_str()));
    pauseTwice();
    return 0;
}

void SetScale(const Value& viewport, const Value& worldWindow) {
    // A failed check stores nothing, so the previous scale and diagonals stay in force.
    if (!CheckScaleDiags(L(viewport, worldWindow), "SetScale")) return;
    LibraryState& s = Lib();
    s.vx1 = viewport[0].x(), s.vy1 = viewport[0].y();
    s.vx2 = viewport[1].x(), s.vy2 = viewport[1].y();
    s.wx1 = worldWindow[0].x(), s.wy1 = worldWindow[0].y();
    s.wx2 = worldWindow[1].x(), s.wy2 = worldWindow[1].y();
    // Example: viewport {{0,0},{200,100}} and world {{-1,-1},{1,1}} give sx 100 and sy 50.
    s.sx = (s.vx2 - s.vx1) / (s.wx2 - s.wx1);
    s.sy = (s.vy2 - s.vy1) / (s.wy2 - s.wy1);
    s.ScaleFactors = L(s.sx, s.sy);
    s.Viewport = viewport;
    s.WorldWindow = worldWindow;
}

double FlipY(double y) {
    const LibraryState& s = Lib();
    // Mirrors y within the viewport. With vy1 0 and vy2 100, y 30 becomes 70, and vy1 maps to vy2.
    return s.vy1 + (s.vy2 - y);
}

Value ScalePoly(const Value& points) {
    if (!CheckScaleFactors("ScalePoly")) return points;
    const LibraryState& s = Lib();
    return mapPoints(points, [&](double x) { return MapX(s, x); }, [&](double y) { return MapY(s, y); });
}

Value BackScalePoly(const Value& points) {
    if (!CheckScaleFactors("BackScalePoly")) return points;
    const LibraryState& s = Lib();
    // Inverts the x mapping. With vx1 0, wx1 -1 and sx 100, pixel x 150 gives -1 + 150/100 = 0.5.
    // Pixel y is flipped before it is divided.
    return mapPoints(
        points, [&](double x) { return s.wx1 + (x - s.vx1) / s.sx; },
        [&](double y) { return s.wy1 + (FlipY(y) - s.vy1) / s.sy; });
}

Value AskMachineCoord(const Value& point) {
    // ScalePoly works on lists, so the point is wrapped in a two-item list and the first result is
    // taken.
    Value p = ScalePoly(L(point, point))[0];
    double x, y;
    if (!PointXY(p, x, y)) return p;
    // floor rounds toward negative infinity, so -0.5 becomes -1, not 0.
    return Value::pair(std::floor(x), std::floor(y));
}
