#include "icon.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scene.h"

namespace resources {

namespace {

constexpr double kUnits = 48;  // the design is drawn on a 48 x 48 grid
constexpr int kOversampling = 8;
const QRgb kNavy = qRgb(30, 44, 128), kYellow = qRgb(252, 212, 56), kInk = qRgb(18, 20, 40);
const QRgb kWood = qRgb(150, 92, 44);

QPainterPath stroked(const QPainterPath& p, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(p).simplified();
}

// The canopy: a dome over a scalloped edge, four tips at the rib ends.
QPainterPath canopy(const double tips[5], double edge) {
    QPainterPath p;
    p.moveTo(tips[0], edge);
    p.cubicTo(tips[0], 4, tips[4], 4, tips[4], edge);  // the dome, over the top to the right tip
    for (int i = 4; i > 0; --i) {
        const double a = tips[i], b = tips[i - 1], mid = (a + b) / 2;
        p.quadTo(mid, edge - 5.5, b, edge);
    }
    p.closeSubpath();
    return p;
}

Scene umbrella(int size) {
    const double px = kUnits / size;  // design units per output pixel
    const double line = std::max(1.6, 1.15 * px);
    const double tips[5] = {3, 13.5, 24, 34.5, 45};
    const double edge = 27, apexY = 7;
    Scene s;
    // Shaft and crook handle, drawn first so the canopy's outline overlaps the shaft's top.
    QPainterPath handle;
    handle.moveTo(24, 20);
    handle.lineTo(24, 38);
    handle.cubicTo(24, 45.5, 15.5, 45.5, 15.5, 39.5);
    fillPath(s, stroked(handle, std::max(4.2, 2.6 * px) + line), kInk);
    fillPath(s, stroked(handle, std::max(4.2, 2.6 * px) - line * 0.6), kWood);

    const QPainterPath cover = canopy(tips, edge);
    fillPath(s, stroked(cover, 2 * line), kInk);
    // Panels: wedges from the apex to neighbouring tips, clipped to the canopy, alternating colours.
    for (int i = 0; i < 4; ++i) {
        QPainterPath wedge;
        wedge.addPolygon(QPolygonF({QPointF(24, apexY - 8), QPointF(tips[i] + (tips[i] - 24) * 0.4, edge + 2),
                                    QPointF(tips[i + 1] + (tips[i + 1] - 24) * 0.4, edge + 2)}));
        wedge.closeSubpath();
        fillPath(s, cover.intersected(wedge), i % 2 ? kYellow : kNavy);
    }
    // Ribs between the panels, and a highlight on the dome.
    for (int i = 1; i < 4; ++i) {
        QPainterPath rib;
        rib.moveTo(24, apexY + 2);
        rib.quadTo(24 + (tips[i] - 24) * 0.75, 11, tips[i], edge - 0.5);
        fillPath(s, stroked(rib, line * 0.8), kInk);
    }
    if (size >= 32) fillEllipse(s, 13, 17, 3.2, 1.8, qRgb(110, 130, 206));
    // Ferrule on top.
    QPainterPath ferrule;
    ferrule.moveTo(24, apexY + 2);
    ferrule.lineTo(24, 2.5);
    fillPath(s, stroked(ferrule, std::max(2.5, 1.5 * px)), kInk);
    return s;
}

void put16(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>((v >> 8) & 0xff));
}
void put32(QByteArray& b, std::uint32_t v) {
    put16(b, static_cast<int>(v & 0xffff));
    put16(b, static_cast<int>(v >> 16));
}

// One entry's image: BITMAPINFOHEADER (height doubled for the mask), BGRA rows bottom-up, then
// the AND mask, one bit a pixel, rows padded to four bytes, set where the pixel is transparent.
QByteArray dib(const QImage& image) {
    const QImage im = image.convertToFormat(QImage::Format_ARGB32);
    const int w = im.width(), h = im.height(), maskRow = (w + 31) / 32 * 4;
    QByteArray b;
    put32(b, 40);
    put32(b, w);
    put32(b, 2 * h);
    put16(b, 1);
    put16(b, 32);
    put32(b, 0);
    put32(b, w * h * 4 + maskRow * h);
    for (int i = 0; i < 4; ++i) put32(b, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) put32(b, im.pixel(x, y));
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(im.pixel(x, y)) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        b.append(row);
    }
    return b;
}

}  // namespace

std::vector<QImage> iconImages() {
    std::vector<QImage> images;
    for (int size : {32, 16, 48}) images.push_back(renderTransparent(umbrella(size), size, kUnits, kOversampling));
    return images;
}

QByteArray icoFile(const std::vector<QImage>& images) {
    QByteArray head, body;
    put16(head, 0);
    put16(head, 1);
    put16(head, static_cast<int>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const QImage& im : images) {
        const QByteArray data = dib(im);
        head.append(static_cast<char>(im.width() >= 256 ? 0 : im.width()));
        head.append(static_cast<char>(im.height() >= 256 ? 0 : im.height()));
        head.append('\0');  // no palette
        head.append('\0');
        put16(head, 1);   // planes
        put16(head, 32);  // bits per pixel
        put32(head, static_cast<std::uint32_t>(data.size()));
        put32(head, offset);
        offset += static_cast<std::uint32_t>(data.size());
        body.append(data);
    }
    return head + body;
}

}  // namespace resources
