// A picture as an ordered list of filled shapes, and its rendering. Shapes are painted without
// smoothing at a multiple of the output size and then averaged down, so edges are smoothed by
// the averaging alone and the same list gives the same bytes on every machine (no blending,
// no gradients, no text).
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QRgb>

#include <vector>

namespace resources {

struct Shape {
    QPainterPath path;  // in picture units
    QRgb colour;        // opaque
};

struct Scene {
    std::vector<Shape> shapes;  // in painting order
};

void fillRect(Scene& scene, double x, double y, double w, double h, QRgb colour);
void fillPolygon(Scene& scene, const QPolygonF& points, QRgb colour);
void fillEllipse(Scene& scene, double cx, double cy, double rx, double ry, QRgb colour);
void fillPath(Scene& scene, const QPainterPath& path, QRgb colour);

// The scene as a picture that repeats across every `period` units (1 unit = 1 pixel): columns
// 0..period-1 of a period x height RGB picture, each shape painted at every whole period that
// reaches them, the background black. `factor` is the oversampling per axis.
QImage renderPeriodic(const Scene& scene, int period, int height, int factor);

// The scene on a transparent size x size picture, `units` scene units across; alpha comes from
// the shapes' coverage. Non-premultiplied ARGB.
QImage renderTransparent(const Scene& scene, int size, double units, int factor);

// Colour arithmetic, rounded half away from zero.
QRgb mix(QRgb a, QRgb b, double t);  // a at t = 0, b at t = 1
QRgb scaled(QRgb c, double f);       // every channel times f, clamped

}  // namespace resources
