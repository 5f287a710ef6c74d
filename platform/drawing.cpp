// Pixmaps, pens and the drawing primitives.
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "registry.h"
#include "winkit.h"

namespace wk {
using detail::Pixmap;

namespace {

// Coordinates beyond this overflow the raster engine's fixed-point arithmetic; polygons that
// reach that far are first clipped to a guard frame around the pixmap, which leaves every
// pixel inside the pixmap as it would be.
constexpr double kSafe = 1 << 22;
constexpr double kGuard = 64;

int cut(double d) { return cutInt(d); }

struct GuardBox {
    double x0, y0, x1, y1;
};

// Sutherland-Hodgman against one side of the guard box.
template <class Inside, class Cross>
void clipSide(std::vector<QPointF>& pts, Inside inside, Cross cross) {
    std::vector<QPointF> out;
    out.reserve(pts.size() + 4);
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

bool farOut(double v) { return !(v > -kSafe && v < kSafe); }

// Draws the polygon whose whole-pixel corners are given.
void paintPolygon(Pixmap& pm, bool filled, const QPoint* pts, int n) {
    if (n <= 0) return;
    QPainter& p = pm.painter();
    p.setBrush(filled ? QBrush(detail::toQColor(pm.penColour)) : QBrush(Qt::NoBrush));
    QPen keep = p.pen();
    if (pm.penWidth > 1) p.setPen(QPen(detail::toQColor(pm.penColour), 0));
    if (n == 1) p.drawPoint(pts[0]);
    else p.drawPolygon(pts, n, Qt::OddEvenFill);
    if (pm.penWidth > 1) p.setPen(keep);
}

void polygonFrom(Pixmap& pm, bool filled, const double* xy, std::size_t n) {
    static std::vector<QPoint> pts;
    pts.clear();
    bool far = false;
    for (std::size_t i = 0; i < n; ++i) far = far || farOut(xy[2 * i]) || farOut(xy[2 * i + 1]);
    if (!far) {
        for (std::size_t i = 0; i < n; ++i) pts.emplace_back(cut(xy[2 * i]), cut(xy[2 * i + 1]));
    } else {
        std::vector<QPointF> f;
        f.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            double x = xy[2 * i], y = xy[2 * i + 1];
            if (std::isnan(x) || std::isnan(y)) return;
            f.emplace_back(std::trunc(x), std::trunc(y));
        }
        clipToGuard(f, {-kGuard, -kGuard, pm.image.width() + kGuard, pm.image.height() + kGuard});
        for (const QPointF& q : f) pts.emplace_back(cut(q.x()), cut(q.y()));
    }
    paintPolygon(pm, filled, pts.data(), static_cast<int>(pts.size()));
}

// Liang-Barsky clip of a segment to the guard frame; false when nothing is left.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, const GuardBox& g) {
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - g.x0, g.x1 - x1, y1 - g.y0, g.y1 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

void paintLine(Pixmap& pm, int x1, int y1, int x2, int y2) {
    if (farOut(x1) || farOut(y1) || farOut(x2) || farOut(y2)) {
        double a = x1, b = y1, c = x2, d = y2;
        if (!clipSegment(a, b, c, d, {-kGuard, -kGuard, pm.image.width() + kGuard, pm.image.height() + kGuard}))
            return;
        x1 = cut(a), y1 = cut(b), x2 = cut(c), y2 = cut(d);
    }
    pm.painter().drawLine(x1, y1, x2, y2);
}

// Copies a same-size rectangle of pixels, clipped to both images.
void blit(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    if (w <= 0 || h <= 0) return;
    if (&dst == &src) {
        QImage copy = src.copy(sx, sy, w, h);
        blit(dst, dx, dy, copy, 0, 0, w, h);
        return;
    }
    for (int row = 0; row < h; ++row)
        std::memcpy(dst.scanLine(dy + row) + 4 * dx, src.constScanLine(sy + row) + 4 * sx,
                    static_cast<std::size_t>(w) * 4);
}

}  // namespace

void setBackColor(int id, int colour) {
    if (auto* pm = detail::as<Pixmap>(id)) pm->backColour = colour;
}

void setWindowBackColor(int id, int colour) {
    if (auto* pm = detail::as<Pixmap>(id)) {
        pm->backColour = colour;
        pm->raw().fill(detail::toRgb(colour));
    }
}

void setPenColor(int id, int colour) {
    if (auto* pm = detail::as<Pixmap>(id)) {
        pm->penColour = colour;
        pm->textColour = colour;
    }
}

void setPenWidth(int id, int width) {
    if (auto* pm = detail::as<Pixmap>(id)) pm->penWidth = width < 1 ? 1 : width;
}

void drawLine(int id, int x1, int y1, int x2, int y2) {
    if (auto* pm = detail::as<Pixmap>(id)) paintLine(*pm, x1, y1, x2, y2);
}

void drawLines(int id, int colour, int x1, int y1, int x2, int y2) {
    if (auto* pm = detail::as<Pixmap>(id)) {
        pm->penColour = colour;
        pm->textColour = colour;
        int width = pm->penWidth;
        pm->penWidth = 1;
        paintLine(*pm, x1, y1, x2, y2);
        pm->penWidth = width;
    }
}

void drawPolygon(int id, bool filled, std::span<const double> flat) {
    if (auto* pm = detail::as<Pixmap>(id)) polygonFrom(*pm, filled, flat.data(), flat.size() / 2);
}

void drawPolygon(int id, bool filled, const Value& points) {
    auto* pm = detail::as<Pixmap>(id);
    if (!pm || !points.isList()) return;
    static std::vector<double> flat;
    flat.clear();
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        Value item = points[i];
        if (item.isNum()) {
            flat.push_back(item.num());
        } else if (item.isPair()) {
            flat.push_back(item.x());
            flat.push_back(item.y());
        }
    }
    polygonFrom(*pm, filled, flat.data(), flat.size() / 2);
}

int getPixel(int id, int x, int y) {
    auto* pm = detail::as<Pixmap>(id);
    if (!pm) return 0;
    QImage& img = pm->raw();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
    return detail::fromRgb(img.pixel(x, y));
}

void setPixel(int id, int x, int y, int colour) {
    auto* pm = detail::as<Pixmap>(id);
    if (!pm) return;
    QImage& img = pm->raw();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    img.setPixel(x, y, detail::toRgb(colour));
}

namespace detail {
// Hook for destinations other than pixmaps (windows); set by the window module.
void (*copyToWindow)(int dest, int x, int y, const QImage& src, int sx, int sy, int w, int h) = nullptr;
}  // namespace detail

void copyBlt(int dest, int x, int y, int src) {
    auto* from = detail::as<Pixmap>(src);
    if (!from) return;
    const QImage& s = from->raw();
    if (auto* to = detail::as<Pixmap>(dest)) blit(to->raw(), x, y, s, 0, 0, s.width(), s.height());
    else if (detail::copyToWindow) detail::copyToWindow(dest, x, y, s, 0, 0, s.width(), s.height());
}

void stretchBlt(int dest, int dx, int dy, int dw, int dh, int src, int sx, int sy, int sw, int sh,
                std::uint32_t rop) {
    (void)rop;  // only SRCCOPY is used
    auto* from = detail::as<Pixmap>(src);
    if (!from) return;
    const QImage& s = from->raw();
    if (dw == sw && dh == sh) {
        if (auto* to = detail::as<Pixmap>(dest)) blit(to->raw(), dx, dy, s, sx, sy, sw, sh);
        else if (detail::copyToWindow) detail::copyToWindow(dest, dx, dy, s, sx, sy, sw, sh);
        return;
    }
    if (auto* to = detail::as<Pixmap>(dest)) {
        QPainter& p = to->painter();
        p.drawImage(QRect(dx, dy, dw, dh), s, QRect(sx, sy, sw, sh));
    }
}

}  // namespace wk
