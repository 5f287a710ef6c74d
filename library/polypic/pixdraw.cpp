/*
 * Draws world-unit point lists on the pixmap that InitializePixDraw records in the library state,
 * together with the scale it sets. The plain routines map points with the current scale into flat
 * coordinate lists held in reused buffers, then hand them to the platform drawing calls. The
 * clipped routines map with ScalePoly, floor the result, cut it to the viewport with w_clippoly
 * and draw polygons. The XOR routines work in pixels on any target, inverting pixels one at a
 * time. S_DrawPolygon, S_DrawPolyline and the two clipped routines first call CheckPixDrawInit
 * under their own names, so InitializePixDraw must run before them.
 */
#include "pixdraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "library/scale/clip.h"
#include "library/scale/scale.h"
#include "library/types/checks.h"
#include "library/types/libstate.h"
#include "platform/winkit.h"

namespace {

// Reused between calls: the per-frame drawing allocates nothing once they have grown.
std::vector<double>& realBuffer() {
    static std::vector<double> b;
    return b;
}
std::vector<int>& wholeBuffer() {
    static std::vector<int> b;
    return b;
}

// The flat pixel coordinates of the points, as ScalePoly maps them (unscaled after its report
// when there is no scale yet).
template <class Out>
void scaleFlat(const Value& points, Out out) {
    const LibraryState& s = Lib();
    if (CheckScaleFactors("ScalePoly"))
        ForEachPoint(points, [&](double x, double y) { out(MapX(s, x), MapY(s, y)); });
    else
        ForEachPoint(points, out);
}

// Floors before cutting, so -0.5 becomes -1 rather than 0.
int whole(double d) { return cutInt(std::floor(d)); }

Value floored(const Value& points) {
    std::vector<Value> out;
    out.reserve(points.size());
    double x, y;
    for (Value item : points)
        out.push_back(PointXY(item, x, y) ? Value::pair(std::floor(x), std::floor(y)) : item);
    return Value::list(std::move(out));
}

Value onlyPoints(const Value& points) {
    std::vector<Value> out;
    out.reserve(points.size());
    double x, y;
    for (Value item : points)
        if (PointXY(item, x, y)) out.push_back(item);
    return Value::list(std::move(out));
}

// No pixmap of the library is this wide or high: columns and rows beyond cannot change a pixel,
// and skipping them keeps a far-out segment from running for ever.
constexpr double kPixelLimit = 1 << 16;

// The steps k = 0, 1, ... with from + k <= to that can land on a pixel: -1 < from + k < limit.
struct Steps {
    double first = 0;
    long long count = 0;
};
Steps pixelSteps(double from, double to) {
    // An infinite or NaN end gives no steps. The later test also rejects NaN, since any comparison
    // with NaN is false.
    if (!std::isfinite(from) || !std::isfinite(to)) return {};
    // first is the smallest k with from + k > -1: from = -3.5 gives 3, landing on -0.5.
    double first = std::max(0.0, std::floor(-1.0 - from) + 1.0);
    // last is the largest k with from + k <= to and from + k < kPixelLimit, and the count is
    // capped at kPixelLimit + 1. From 2.5 to 5 gives first 0 and last 2, so the steps land on 2.5,
    // 3.5 and 4.5.
    double last = std::min(std::floor(to - from), std::ceil(kPixelLimit - from) - 1.0);
    if (!(first <= last)) return {};
    return {first, static_cast<long long>(std::min(last - first, kPixelLimit)) + 1};
}

void invert(int target, double x, double y, int colour) {
    int px = cutInt(x), py = cutInt(y);
    // XOR with the current pixel, so inverting the same pixel twice with the same colour restores
    // it. Coordinates are cut toward zero.
    wk::setPixel(target, px, py, colour ^ wk::getPixel(target, px, py));
}

}  // namespace

void InitializePixDraw(int pixmap, const Value& backColour, int window, const Value& position,
                       const Value& viewport, const Value& worldWindow) {
    int colour = cutInt(backColour);
    // The scale is set before the pixmap and colours are recorded; the back colour is then applied
    // from the stored state.
    SetScale(viewport, worldWindow);
    LibraryState& s = Lib();
    s.DisplayWindow = window;
    s.NominatedPixmap = pixmap;
    s.PixmapBackColor = colour;
    s.PixmapPosition = position;
    wk::setBackColor(s.NominatedPixmap, s.PixmapBackColor);
}

// Uses the back colour stored by InitializePixDraw.
void ClearPixmap() { wk::setWindowBackColor(Lib().NominatedPixmap, Lib().PixmapBackColor); }

Value WorldMousePosition(double x, double y) {
    CheckPixDrawInit("WorldMousePosition");
    // One pixel position maps back to one world point through BackScalePoly.
    return BackScalePoly(L(Value::pair(x, y)))[0];
}

Value FlattenPolyline(const Value& points) {
    std::vector<Value> flat;
    flat.reserve(2 * points.size());
    // {{1, 2}, {3, 4}} becomes {1, 2, 3, 4}.
    ForEachPoint(points, [&](double x, double y) {
        flat.emplace_back(x);
        flat.emplace_back(y);
    });
    return Value::list(std::move(flat));
}

void S_DrawPolygon(const Value& colour, const Value& fill, const Value& points) {
    CheckPixDrawInit("S_DrawPolygon");
    std::vector<double>& flat = realBuffer();
    // The shared buffer is emptied on each call, and the coordinates stay unrounded.
    flat.clear();
    scaleFlat(points, [&](double x, double y) {
        flat.push_back(x);
        flat.push_back(y);
    });
    int pixmap = Lib().NominatedPixmap;
    wk::setPenColor(pixmap, cutInt(colour));
    // fill is tested as a number without cutting, so 0.5 fills here.
    wk::drawPolygon(pixmap, fill.num() != 0, flat);
}

void S_DrawPolyline(const Value& colour, const Value& points, const Value& width) {
    // The width is cut before the test, and any width from 1 up takes the wide path.
    int w = cutInt(width);
    CheckPixDrawInit("S_DrawPolyline");
    std::vector<int>& q = wholeBuffer();
    q.clear();
    scaleFlat(points, [&](double x, double y) {
        q.push_back(whole(x));
        q.push_back(whole(y));
    });
    int pixmap = Lib().NominatedPixmap, c = cutInt(colour);
    wk::setPenColor(pixmap, c);
    if (w >= 1) {
        DrawWidePolyline(q, w, c);
        return;
    }
    // Consecutive point pairs make the segments, so a single point draws nothing.
    for (std::size_t i = 0; i + 3 < q.size(); i += 2) wk::drawLines(pixmap, c, q[i], q[i + 1], q[i + 2], q[i + 3]);
}

void DrawWidePolyline(std::span<const int> flat, int width, int colour) {
    int pixmap = Lib().NominatedPixmap;
    // The previous pen width is put back afterwards, so later drawing on the pixmap is not
    // widened.
    int previous = wk::getPenWidth(pixmap);
    wk::setPenColor(pixmap, colour);
    wk::setPenWidth(pixmap, width);
    for (std::size_t i = 0; i + 3 < flat.size(); i += 2)
        wk::drawLine(pixmap, flat[i], flat[i + 1], flat[i + 2], flat[i + 3]);
    wk::setPenWidth(pixmap, previous);
}

void S_DrawPolygonClip(const Value& colour, const Value& fill, const Value& points) {
    CheckPixDrawInit("S_DrawPolygonClip");
    int c = cutInt(colour);
    // Unlike S_DrawPolygon, the fill flag is cut toward zero here.
    bool filled = cutInt(fill) != 0;
    if (points.size() == 0) return;
    // Points are scaled and floored before clipping, so the clipper works on whole pixels. A
    // polygon wholly outside the viewport comes back empty and draws nothing.
    Value clipped = w_clippoly(floored(ScalePoly(points)));
    if (clipped.size() == 0) return;
    // Closes the clipped outline by repeating its first point when the clipper left it open.
    if (!(clipped.back() == clipped.front())) clipped.push_back(clipped.front());
    std::vector<double> flat;
    flat.reserve(2 * clipped.size());
    ForEachPoint(clipped, [&](double x, double y) {
        flat.push_back(x);
        flat.push_back(y);
    });
    int pixmap = Lib().NominatedPixmap;
    wk::setPenColor(pixmap, c);
    wk::drawPolygon(pixmap, filled, flat);
}

void S_DrawPolylineClip(const Value& colour, const Value& points) {
    CheckPixDrawInit("S_DrawPolylineClip");
    Value c = cutInt(colour);
    Value p = onlyPoints(points);
    // Each segment becomes an unfilled polygon {p, q, p}, so it passes through the polygon clipper
    // on its own; non-points are dropped first.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) S_DrawPolygonClip(c, 0, L(p[i], p[i + 1], p[i]));
}

void S_DrawSequenceXor(int target, const Value& points, const Value& colour) {
    int c = cutInt(colour);
    Value p = onlyPoints(points);
    // A lone point is doubled into a zero-length segment, which still inverts one pixel.
    if (p.size() == 1) p = L(p[0], p[0]);
    for (std::size_t i = 1; i < p.size(); ++i) XorSegment(target, L(p[i - 1], p[i]), c);
}

void XorSegment(int target, const Value& segment, int colour) {
    double ax, ay, bx, by;
    if (!PointXY(segment[0], ax, ay) || !PointXY(segment[1], bx, by)) return;
    // The ends are ordered left to right, so the column steps run upward in x.
    if (ax > bx) std::swap(ax, bx), std::swap(ay, by);
    if (ax != bx) {
        // Not vertical: one pixel per column on y = c·x + e. From (0.5, 0) to (3.5, 3), c = 1 and
        // e = -0.5, giving the pixels (0, 0), (1, 1), (2, 2) and (3, 3).
        double c = (by - ay) / (bx - ax), e = ay - ax * c;
        Steps k = pixelSteps(ax, bx);
        for (long long i = 0; i < k.count; ++i) {
            double x = ax + (k.first + static_cast<double>(i));
            invert(target, x, std::floor(c * x + e), colour);
        }
        return;
    }
    if (by < ay) std::swap(ay, by);
    // Vertical: x is cut toward zero and the rows step up from the lower end.
    double x = std::trunc(ax);
    Steps k = pixelSteps(ay, by);
    for (long long i = 0; i < k.count; ++i) invert(target, x, ay + (k.first + static_cast<double>(i)), colour);
}

Value SubdivideLine(const Value& line, const Value& n) {
    Value p1 = line[0], p2 = line[1];
    double x = p1.x(), y = p1.y();
    int count = cutInt(n);
    // A count of n gives n + 1 points and is checked before building; a count below 1 returns the
    // start point alone.
    CheckPointCount(count + 1.0, "SubdivideLine");
    std::vector<Value> out{Value::pair(x, y)};
    if (count < 1) return Value::list(std::move(out));
    double dx = (p2.x() - x) / count, dy = (p2.y() - y) / count;
    out.reserve(static_cast<std::size_t>(count) + 1);
    // Points come by repeated addition: (0, 0) to (4, 2) with n = 2 gives (0, 0), (2, 1), (4, 2).
    // The last point may differ from p2 by rounding.
    for (int i = 0; i < count; ++i) out.push_back(Value::pair(x += dx, y += dy));
    return Value::list(std::move(out));
}
