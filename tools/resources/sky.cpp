/*
 * Paints the sky layer. It lays down a vertical gradient of one-unit rows from zenith blue to
 * horizon white. Five fixed clouds follow, each a heap of puffs whose count, sizes and heights
 * come from kit::noise under that cloud's own seed.
 */
#include <cmath>
#include <vector>

#include "band.h"
#include "band_kit.h"
#include "band_parts.h"

namespace resources::parts {

namespace {

const QRgb kZenith = qRgb(104, 152, 208), kHorizon = qRgb(206, 222, 236);
const QRgb kCloudShade = qRgb(196, 208, 224), kCloud = qRgb(232, 237, 244), kCloudLit = qRgb(248, 249, 252);

// A heap of puffs, highest in the middle: the shaded underside first, the lit tops last.
void cloud(Scene& s, double cx, double cy, double width, int seed) {
    // Count, radius and height offset each read kit::noise under a separate index range of the
    // seed (1, 10+i, 30+i).
    const int puffs = 6 + static_cast<int>(kit::noise(seed, 1) * 4);
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> heap;
    for (int i = 0; i < puffs; ++i) {
        const double u = (i + 0.5) / puffs - 0.5;  // -0.5 .. 0.5 across
        // The (1.25 - 2.2u²) term shrinks puffs towards the ends: 1.25 at the centre, 0.7 at u =
        // ±0.5. Larger puffs also sit higher, through cy - 0.55r.
        const double r = width * (0.09 + 0.07 * kit::noise(seed, 10 + i)) * (1.25 - 2.2 * u * u);
        heap.push_back({cx + u * width * 0.82, cy - r * 0.55 + kit::noise(seed, 30 + i) * 2, r});
    }
    const double under = width * 0.07;
    for (const Puff& p : heap) fillEllipse(s, p.x + 1.5, p.y + 2, p.r * 1.2, p.r * 0.8, kCloudShade);
    fillEllipse(s, cx, cy + under * 0.2, width * 0.48, under, kCloudShade);
    for (const Puff& p : heap) fillEllipse(s, p.x, p.y, p.r * 1.15, p.r * 0.74, kCloud);
    for (const Puff& p : heap) fillEllipse(s, p.x - p.r * 0.25, p.y - p.r * 0.22, p.r * 0.7, p.r * 0.42, kCloudLit);
}

}  // namespace

void sky(Scene& s) {
    for (int y = 0; y < 170; ++y) {
        // Rows from 150 down are pure horizon. Row 75 gets t = 0.5^0.85 ≈ 0.55, so the exponent
        // below 1 lightens the top rows faster than a linear ramp would.
        const double t = std::pow(std::min(1.0, y / 150.0), 0.85);
        fillRect(s, 0, y, kBandPeriod, 1, mix(kZenith, kHorizon, t));
    }
    const struct {
        double x, y, width;
    } clouds[] = {{120, 34, 150}, {470, 18, 90}, {760, 40, 120}, {1150, 26, 170}, {1500, 44, 110}};
    int seed = 1;
    for (auto c : clouds) cloud(s, c.x, c.y, c.width, seed++);
}

}  // namespace resources::parts
