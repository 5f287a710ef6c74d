/*
 * Turns point lists into picture elements: a list of kind (POLY or LINE), colour, a fill flag of 1
 * or 0, and the points as pairs. Rectangles and ellipses are computed here, their coordinates
 * going through round3.
 */
#include "forms.h"

#include <cmath>
#include <numbers>

#include "library/types/records.h"

namespace tram_pictures {
namespace {

Value points(const std::vector<Pt>& pts) {
    std::vector<Value> items;
    items.reserve(pts.size());
    for (Pt p : pts) items.push_back(Value::pair(p.x, p.y));
    return Value::list(std::move(items));
}

Value filled(int colour, const std::vector<Pt>& pts) { return L(POLY, colour, 1, points(pts)); }
Value open(int colour, const std::vector<Pt>& pts) { return L(LINE, colour, 0, points(pts)); }

// For a = (0,0) and b = (2,1) the points are (0,0), (0,1), (2,1), (2,0), (0,0), (0,0).
std::vector<Pt> rectPoints(Pt a, Pt b) { return {a, {a.x, b.y}, b, {b.x, a.y}, a, a}; }

std::vector<Pt> ellipsePoints(Pt c, double rx, double ry, bool fromLeft) {
    std::vector<Pt> pts;
    pts.reserve(42);
    for (int k = 0; k < 40; ++k) {
        // Forty 9-degree steps cover 0 to 351 degrees. The closing point is added after the loop,
        // and disc adds one more to make 42.
        double deg = fromLeft ? 180.0 + 9.0 * k : -9.0 * k;
        double a = deg * std::numbers::pi / 180.0;
        pts.push_back({round3(c.x + rx * std::cos(a)), round3(c.y + ry * std::sin(a))});
    }
    pts.push_back(pts.front());
    return pts;
}

}  // namespace

double round3(double v) {
    // For 0.0625, 62.5 + 0.5 floors to 63, giving 0.063. The 1e-7 keeps a product stored just
    // below the half from rounding down.
    double thousandths = std::floor(std::fabs(v) * 1000.0 + 0.5 + 1e-7);
    return std::copysign(thousandths, v) / 1000.0 + 0.0;  // + 0.0: no negative zero
}

Value rect(int colour, Pt a, Pt b) { return filled(colour, rectPoints(a, b)); }
Value rectLine(Pt a, Pt b) { return open(kBlack, rectPoints(a, b)); }
Value stroke(int colour, Pt a, Pt b) { return filled(colour, {a, b, a}); }

Value disc(int colour, Pt centre, double rx, double ry, bool fromLeft) {
    std::vector<Pt> pts = ellipsePoints(centre, rx, ry, fromLeft);
    pts.push_back(pts.front());
    return filled(colour, pts);
}

Value ring(Pt centre, double r) { return open(kBlack, ellipsePoints(centre, r, r, false)); }

Value outline(int colour, const std::vector<Pt>& pts) { return filled(colour, pts); }
Value line(int colour, const std::vector<Pt>& pts) { return open(colour, pts); }

}  // namespace tram_pictures
