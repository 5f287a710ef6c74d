#include "band.h"

#include <cstdint>

#include "band_kit.h"
#include "band_parts.h"

namespace resources {

namespace {
constexpr int kOversampling = 4;

// A faint grain on every pixel, the same in every period, so that wide areas are not flat.
QRgb grained(QRgb c, int x, int y) {
    const int d = static_cast<int>(kit::noise(x + 11, y + 5) * 5) - 2;
    auto ch = [d](int v) { return v + d < 0 ? 0 : v + d > 255 ? 255 : v + d; };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}
}  // namespace

QImage bandImage() {
    Scene scene;
    parts::sky(scene);
    parts::palace(scene);
    parts::terrace(scene);
    parts::street(scene);
    const QImage period = renderPeriodic(scene, kBandPeriod, kBandHeight, kOversampling);
    QImage band(kBandWidth, kBandHeight, QImage::Format_RGB32);
    for (int y = 0; y < kBandHeight; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(period.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(band.scanLine(y));
        for (int x = 0; x < kBandWidth; ++x) dst[x] = grained(src[x % kBandPeriod], x % kBandPeriod, y);
    }
    return band;
}

}  // namespace resources
