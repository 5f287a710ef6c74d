// Pens and the drawing primitives, on pixmaps and on windows' client surfaces.
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "registry.h"
#include "winkit.h"

namespace wk {
using detail::Surface;

namespace {

// Coordinates beyond this overflow the raster engine's fixed-point arithmetic; polygons that
// reach that far are first clipped to a guard frame around the pixmap, which leaves every
// pixel inside the pixmap as it would be.
constexpr double kSafe = 1 << 22;
// Margin kept around the image when far coordinates are clipped, so the cut edges lie outside the
// image's pixels.
constexpr double kGuard = 64;

int cut(double d) { return cutInt(d); }

// Edges of the clip frame in image coordinates, with x0, y0 the top left and x1, y1 the bottom
// right; points on an edge count as inside.
struct GuardBox {
    double x0, y0, x1, y1;
};

// Sutherland-Hodgman against one side of the guard box.
template <class Inside, class Cross>
void clipSide(std::vector<QPointF>& pts, Inside inside, Cross cross) {
    std::vector<QPointF> out;
    out.reserve(pts.size() + 4);
    // For each edge from the previous point s to p: keep p when it is inside, first adding the
    // crossing when the edge enters; add only the crossing when the edge leaves. If every point is
    // outside, the list ends up empty.
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        QPointF s = pts[(i + n - 1) % n], p = pts[i];
        bool pin = inside(p), sin = inside(s);
        if (pin) {
            if (!sin) out.push_back(cross(s, p));
            out.push_back(p);
        } else if (sin) {
            out.push_back(cross(s, p));
        }
    }
    pts.swap(out);
}

void clipToGuard(std::vector<QPointF>& pts, const GuardBox& g) {
    auto atX = [](QPointF s, QPointF p, double x) {
        // Only called for an edge that crosses the line, so s and p differ in x and the division
        // is defined.
        return QPointF(x, s.y() + (p.y() - s.y()) * (x - s.x()) / (p.x() - s.x()));
    };
    auto atY = [](QPointF s, QPointF p, double y) {
        return QPointF(s.x() + (p.x() - s.x()) * (y - s.y()) / (p.y() - s.y()), y);
    };
    clipSide(pts, [&](QPointF p) { return p.x() >= g.x0; }, [&](QPointF s, QPointF p) { return atX(s, p, g.x0); });
    clipSide(pts, [&](QPointF p) { return p.x() <= g.x1; }, [&](QPointF s, QPointF p) { return atX(s, p, g.x1); });
    clipSide(pts, [&](QPointF p) { return p.y() >= g.y0; }, [&](QPointF s, QPointF p) { return atY(s, p, g.y0); });
    clipSide(pts, [&](QPointF p) { return p.y() <= g.y1; }, [&](QPointF s, QPointF p) { return atY(s, p, g.y1); });
}

// Written as a negated range test so that NaN also counts as far out.
bool farOut(double v) { return !(v > -kSafe && v < kSafe); }
// Both the start of a span and its far end must be in range.
bool spanSafe(int at, int size) { return !farOut(at) && !farOut(double(at) + size); }

// A surface with pixels to draw on; null for an unknown id or an empty pixmap.
Surface* drawable(int id) {
    Surface* s = detail::surfaceOf(id);
    return s && !s->image.isNull() ? s : nullptr;
}

// Pixmaps skip this; only a window surface records the changed area.
void touchedAll(Surface& s) {
    if (s.window) s.touched(s.image.rect());
}

// Draws the polygon whose whole-pixel corners are given.
void paintPolygon(Surface& s, bool filled, const QPoint* pts, int n) {
    if (n <= 0) return;
    QPainter& p = s.painter();
    p.setBrush(filled ? s.brush() : QBrush(Qt::NoBrush));
    // The outline is stroked with the thin pen, and the wide pen is restored afterwards.
    if (s.penWidth > 1) p.setPen(s.thinPen());
    // a polygon of one point has no length to stroke, but shows as that pixel
    if (std::all_of(pts + 1, pts + n, [&](const QPoint& q) { return q == pts[0]; })) p.drawPoint(pts[0]);
    else p.drawPolygon(pts, n, Qt::OddEvenFill);
    if (s.penWidth > 1) p.setPen(s.widePen());
    touchedAll(s);
}

void polygonFrom(Surface& s, bool filled, const double* xy, std::size_t n) {
    // Reused from call to call so its storage is not allocated again.
    static std::vector<QPoint> pts;
    pts.clear();
    bool far = false;
    // A single far or NaN coordinate sends the whole polygon down the clipping path.
    for (std::size_t i = 0; i < n; ++i) far = far || farOut(xy[2 * i]) || farOut(xy[2 * i + 1]);
    if (!far) {
        for (std::size_t i = 0; i < n; ++i) pts.emplace_back(cut(xy[2 * i]), cut(xy[2 * i + 1]));
    } else {
        std::vector<QPointF> f;
        f.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            double x = xy[2 * i], y = xy[2 * i + 1];
            // A NaN coordinate drops the whole polygon.
            if (std::isnan(x) || std::isnan(y)) return;
            f.emplace_back(std::trunc(x), std::trunc(y));
        }
        // Clipping can leave no points, and paintPolygon then draws nothing.
        clipToGuard(f, {-kGuard, -kGuard, s.image.width() + kGuard, s.image.height() + kGuard});
        for (const QPointF& q : f) pts.emplace_back(cut(q.x()), cut(q.y()));
    }
    paintPolygon(s, filled, pts.data(), static_cast<int>(pts.size()));
}

// Liang-Barsky clip of a segment to the guard frame; false when nothing is left.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, const GuardBox& g) {
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    // For each side, p gives the direction of travel and q the distance to the side, and t0 and t1
    // shrink to the part inside. Example: (-10000000, 5) to (10, 5) against x0 = -64 moves the
    // start to x = -64.
    const double q[4] = {x1 - g.x0, g.x1 - x1, y1 - g.y0, g.y1 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to a side and outside it, so nothing is left.
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The new start is held aside because the new end is still computed from the old x1 and y1.
    double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

void paintLine(Surface& s, int x1, int y1, int x2, int y2) {
    if (farOut(x1) || farOut(y1) || farOut(x2) || farOut(y2)) {
        double a = x1, b = y1, c = x2, d = y2;
        if (!clipSegment(a, b, c, d, {-kGuard, -kGuard, s.image.width() + kGuard, s.image.height() + kGuard}))
            return;
        x1 = cut(a), y1 = cut(b), x2 = cut(c), y2 = cut(d);
    }
    if (s.penWidth > 1) {
        // through the pixel centres, so that a wide line and its round ends lie evenly about
        // the pixels of the thin line
        s.painter().drawLine(QLineF(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5));
    } else {
        s.painter().drawLine(x1, y1, x2, y2);
    }
    touchedAll(s);
}

// Clips one axis of a copy of n pixels from s to d to both images; false when nothing is left.
bool clipAxis(std::int64_t& d, std::int64_t& s, std::int64_t& n, int srcSize, int dstSize) {
    // Example: s = -3, d = 10, n = 20 becomes s = 0, d = 13, n = 17, and n is then cut to what
    // fits in both images.
    if (s < 0) d -= s, n += s, s = 0;
    if (d < 0) s -= d, n += d, d = 0;
    n = std::min({n, srcSize - s, dstSize - d});
    return n > 0;
}

// The row pointers are taken once: each scanLine() call would check for sharing again.
void copyRows(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
    const qsizetype to = dst.bytesPerLine(), from = src.bytesPerLine();
    // Assumes four bytes per pixel in both images.
    uchar* d = dst.bits() + dy * to + 4 * qsizetype{dx};
    const uchar* s = src.constBits() + sy * from + 4 * qsizetype{sx};
    for (int row = 0; row < h; ++row, d += to, s += from) std::memcpy(d, s, static_cast<std::size_t>(w) * 4);
}

}  // namespace

void detail::blit(Surface& to, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
    QImage& dst = to.raw();
    // Widened so that adding offsets and sizes near the int limits cannot overflow.
    std::int64_t x = dx, y = dy, u = sx, v = sy, cw = w, ch = h;  // no overflow at the far ends
    if (!clipAxis(x, u, cw, src.width(), dst.width()) || !clipAxis(y, v, ch, src.height(), dst.height())) return;
    dx = static_cast<int>(x), dy = static_cast<int>(y), sx = static_cast<int>(u), sy = static_cast<int>(v);
    w = static_cast<int>(cw), h = static_cast<int>(ch);
    // A copy within one image could overlap itself, so the source part is copied out first.
    if (&dst == &src) {
        QImage copy = src.copy(sx, sy, w, h);
        blit(to, dx, dy, copy, 0, 0, w, h);
        return;
    }
    QRect area(dx, dy, w, h);
    // An empty clip means no clipping; otherwise only the parts of the area inside the clip's
    // rectangles are copied.
    if (to.clip().isEmpty()) {
        copyRows(dst, dx, dy, src, sx, sy, w, h);
    } else {
        for (const QRect& r : to.clip() & area)
            copyRows(dst, r.x(), r.y(), src, sx + r.x() - dx, sy + r.y() - dy, r.width(), r.height());
    }
    // The whole area is reported as touched, even where the clip left pixels unchanged.
    to.touched(area);
}

void setPenColor(int id, int colour) {
    if (Surface* s = detail::surfaceOf(id)) {
        s->penColour = colour;
        // The text colour follows the pen colour.
        s->textColour = colour;
    }
}

void setPenWidth(int id, int width) {
    // Widths below 1 become 1.
    if (Surface* s = detail::surfaceOf(id)) s->penWidth = width < 1 ? 1 : width;
}

int getPenWidth(int id) {
    Surface* s = detail::surfaceOf(id);
    return s ? s->penWidth : 0;
}

void drawLine(int id, int x1, int y1, int x2, int y2) {
    if (Surface* s = drawable(id)) paintLine(*s, x1, y1, x2, y2);
}

void drawLines(int id, int colour, int x1, int y1, int x2, int y2) {
    if (Surface* s = drawable(id)) {
        s->penColour = colour;
        s->textColour = colour;
        int width = s->penWidth;
        // Drawn at width 1. The colour change stays and only the width is restored.
        s->penWidth = 1;
        paintLine(*s, x1, y1, x2, y2);
        s->penWidth = width;
    }
}

void drawPolygon(int id, bool filled, std::span<const double> flat) {
    if (Surface* s = drawable(id)) polygonFrom(*s, filled, flat.data(), flat.size() / 2);
}

void drawPolygon(int id, bool filled, const Value& points) {
    Surface* s = drawable(id);
    if (!s || !points.isList()) return;
    static std::vector<double> flat;
    flat.clear();
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        // Numbers and pairs may be mixed, and other items are skipped. Example: [1, 2, (3,4), 5]
        // gives 1,2,3,4,5, read as two points with the last number unused.
        Value item = points[i];
        if (item.isNum()) {
            flat.push_back(item.num());
        } else if (item.isPair()) {
            flat.push_back(item.x());
            flat.push_back(item.y());
        }
    }
    polygonFrom(*s, filled, flat.data(), flat.size() / 2);
}

int getPixel(int id, int x, int y) {
    Surface* s = detail::surfaceOf(id);
    if (!s) return 0;
    QImage& img = s->raw();
    // A point outside the image reads as 0.
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
    return detail::fromRgb(img.pixel(x, y));
}

void setPixel(int id, int x, int y, int colour) {
    Surface* s = detail::surfaceOf(id);
    if (!s) return;
    QImage& img = s->raw();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    // A non-empty clip also limits single pixels.
    if (!s->clip().isEmpty() && !s->clip().contains(QPoint(x, y))) return;
    img.setPixel(x, y, detail::toRgb(colour));
    s->touched(QRect(x, y, 1, 1));
}

void copyBlt(int dest, int x, int y, int src) {
    Surface* from = detail::surfaceOf(src);
    Surface* to = detail::surfaceOf(dest);
    if (!from || !to) return;
    const QImage& s = from->raw();
    // Copies the whole source at its own size.
    detail::blit(*to, x, y, s, 0, 0, s.width(), s.height());
}

void stretchBlt(int dest, int dx, int dy, int dw, int dh, int src, int sx, int sy, int sw, int sh,
                std::uint32_t rop) {
    (void)rop;  // every copy is SRCCOPY
    Surface* from = detail::surfaceOf(src);
    Surface* to = detail::surfaceOf(dest);
    if (!from || !to) return;
    const QImage& s = from->raw();
    // An equal size goes through blit, which clips and handles copies within one image. Scaling
    // needs positive sizes and spans inside the safe range, and otherwise draws nothing.
    if (dw == sw && dh == sh) {
        detail::blit(*to, dx, dy, s, sx, sy, sw, sh);
    } else if (!to->image.isNull() && dw > 0 && dh > 0 && sw > 0 && sh > 0 && spanSafe(dx, dw) && spanSafe(dy, dh) &&
               spanSafe(sx, sw) && spanSafe(sy, sh)) {
        QImage part = s.copy(sx, sy, sw, sh);
        to->painter().drawImage(QRect(dx, dy, dw, dh), part);
        to->touched(QRect(dx, dy, dw, dh));
    }
}

}  // namespace wk
