/*
 * Builds scenes by appending opaque filled shapes, and renders them by painting at `factor` times
 * the output size with antialiasing off, then averaging each factor x factor block into one pixel.
 * Every fill helper ends in fillPath, which forces full alpha. paint draws each shape at every
 * given horizontal offset, and downsample turns the oversized canvas into the result.
 * renderPeriodic and renderTransparent differ only in canvas format, scale and offsets. mix and
 * scaled are colour helpers for the picture parts.
 */
#include "scene.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace resources {

void fillPath(Scene& scene, const QPainterPath& path, QRgb colour) {
    // The alpha byte is forced to 255, so a translucent colour passed in still paints opaque, and
    // in a transparent render alpha comes only from coverage.
    scene.shapes.push_back({path, colour | 0xff000000u});
}

void fillRect(Scene& scene, double x, double y, double w, double h, QRgb colour) {
    // Zero or negative sizes add no shape at all.
    if (w <= 0 || h <= 0) return;
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    fillPath(scene, p, colour);
}

void fillPolygon(Scene& scene, const QPolygonF& points, QRgb colour) {
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    p.setFillRule(Qt::WindingFill);
    fillPath(scene, p, colour);
}

void fillEllipse(Scene& scene, double cx, double cy, double rx, double ry, QRgb colour) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    fillPath(scene, p, colour);
}

namespace {

// Rounds half away from zero, then clamps to a byte: 255.6 gives 255, -3 gives 0.
int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

void paint(QImage& canvas, const Scene& scene, double scale, const std::vector<double>& offsets) {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // The canvas measured in picture units; a shape copy whose shifted bounds miss it is skipped.
    const QRectF area(0, 0, canvas.width() / scale, canvas.height() / scale);
    for (const Shape& s : scene.shapes) {
        const QRectF box = s.path.boundingRect();
        for (double dx : offsets) {
            if (!box.translated(dx, 0).intersects(area)) continue;
            // Scale picture units to canvas pixels, then shift by dx units: with scale 4 and dx =
            // -period, a shape at x = period + 10 lands at canvas x 40.
            painter.setTransform(QTransform(scale, 0, 0, scale, dx * scale, 0));
            painter.fillPath(s.path, QColor::fromRgb(s.colour));
        }
    }
}

// Averages factor x factor blocks, weighting colour by coverage; alpha 255 where fully covered.
QImage downsample(const QImage& canvas, int factor, bool withAlpha) {
    const int w = canvas.width() / factor, h = canvas.height() / factor, n = factor * factor;
    QImage out(w, h, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int j = 0; j < factor; ++j) {
                const auto* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y * factor + j)) + x * factor;
                for (int i = 0; i < factor; ++i) {
                    const QRgb p = src[i];
                    const std::uint32_t pa = withAlpha ? qAlpha(p) : 255;
                    a += pa, r += qRed(p) * pa, g += qGreen(p) * pa, b += qBlue(p) * pa;
                }
            }
            // A block with no coverage is written as 0, fully transparent black.
            if (a == 0) {
                line[x] = 0;
                continue;
            }
            // Colour is the coverage-weighted mean rounded to nearest, and alpha is the mean
            // coverage. With factor 4, half the block opaque red and half empty: a = 8*255 = 2040,
            // red = 2040*255/2040 = 255, alpha = (2040 + 8) / 16 = 128. In RGB mode every pixel
            // counts 255, which gives a plain average and alpha 255.
            line[x] = qRgba((r + a / 2) / a, (g + a / 2) / a, (b + a / 2) / a, (a + n / 2) / n);
        }
    }
    return out;
}

}  // namespace

QImage renderPeriodic(const Scene& scene, int period, int height, int factor) {
    QImage canvas(period * factor, height * factor, QImage::Format_RGB32);
    canvas.fill(0xff000000u);
    // Copies two periods to either side catch shapes placed beyond the period that wrap back into
    // columns 0..period-1.
    paint(canvas, scene, factor, {-2.0 * period, -1.0 * period, 0.0, 1.0 * period, 2.0 * period});
    return downsample(canvas, factor, false);
}

QImage renderTransparent(const Scene& scene, int size, double units, int factor) {
    QImage canvas(size * factor, size * factor, QImage::Format_ARGB32);
    canvas.fill(0u);
    // This scale maps `units` scene units across the whole size*factor canvas.
    paint(canvas, scene, size * factor / units, {0.0});
    return downsample(canvas, factor, true);
}

QRgb mix(QRgb a, QRgb b, double t) {
    auto m = [t](int p, int q) { return channel(p + (q - p) * t); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

QRgb scaled(QRgb c, double f) { return qRgb(channel(qRed(c) * f), channel(qGreen(c) * f), channel(qBlue(c) * f)); }

}  // namespace resources
