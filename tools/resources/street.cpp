// The pavement, the kerb and the roadway of granite setts with two grooved tram tracks. Rows get
// deeper towards the viewer.
#include <algorithm>
#include <cmath>

#include "band.h"
#include "band_kit.h"
#include "band_parts.h"

namespace resources::parts {

using namespace kit;

namespace {

const QRgb kFlag = qRgb(182, 180, 172), kFlagJoint = qRgb(138, 136, 130);
const QRgb kSett = qRgb(118, 112, 106), kSettJoint = qRgb(72, 68, 64);
const QRgb kSteel = qRgb(178, 180, 184), kGroove = qRgb(34, 34, 36);
constexpr double kFarTrack[] = {411, 419}, kNearTrack[] = {432, kNearRail};

void pavement(Scene& s) {
    fillRect(s, 0, kFacadeFoot, kBandPeriod, kKerb - kFacadeFoot, kFlag);
    const double rows[] = {kFacadeFoot, 385, kKerb};
    for (int r = 0; r < 2; ++r) {
        const double y0 = rows[r], y1 = rows[r + 1], length = 17.0 + 4 * r;
        fillRect(s, 0, y1 - 0.8, kBandPeriod, 0.8, kFlagJoint);
        const int n = static_cast<int>(std::round(kBandPeriod / length));
        const double step = static_cast<double>(kBandPeriod) / n;
        for (int i = 0; i < n; ++i) {
            const double x = r * step / 2 + i * step;
            fillRect(s, x, y0, 0.8, y1 - y0, kFlagJoint);
            fillRect(s, x + 0.8, y0, step - 0.8, y1 - y0 - 0.8, mix(kFlag, qRgb(160, 158, 150), noise(r, i) * 0.6));
        }
    }
    // Kerb: a lit top edge, its face, and the gutter.
    fillRect(s, 0, kKerb, kBandPeriod, 1.6, qRgb(204, 202, 196));
    fillRect(s, 0, kKerb + 1.6, kBandPeriod, 2.4, qRgb(134, 132, 128));
    fillRect(s, 0, kKerb + 4, kBandPeriod, kRoad - kKerb - 4, qRgb(84, 82, 80));
}

// Courses of setts from the gutter to the bottom, each deeper than the last.
void setts(Scene& s) {
    fillRect(s, 0, kRoad, kBandPeriod, kBandHeight - kRoad, kSettJoint);
    double y = kRoad;
    for (int course = 0; y < kBandHeight; ++course) {
        const double h = 2.2 + (y - kRoad) * 0.075, length = h * 2.3;
        // A whole number of setts per period keeps the joints where they are across the seam.
        const int n = static_cast<int>(std::round(kBandPeriod / length));
        const double step = static_cast<double>(kBandPeriod) / n, shift = course % 2 ? step / 2 : 0;
        for (int i = 0; i < n; ++i) {
            const double v = noise(course + 50, i);
            const QRgb c = mix(kSett, v < 0.5 ? qRgb(138, 132, 124) : qRgb(96, 92, 90), std::fabs(v - 0.5) * 1.4);
            const double gap = std::max(0.7, h * 0.16);
            fillRect(s, shift + i * step + gap / 2, y + gap / 2, step - gap, h - gap, c);
            fillRect(s, shift + i * step + gap / 2, y + gap / 2, step - gap, std::max(0.6, h * 0.15), mix(c, qRgb(176, 172, 164), 0.4));
        }
        y += h;
    }
}

// A grooved rail set in the setts: a band of worn stone, the polished head and the groove.
void rail(Scene& s, double y, double scale) {
    fillRect(s, 0, y - 2 * scale, kBandPeriod, 5 * scale, qRgb(92, 88, 84));
    fillRect(s, 0, y, kBandPeriod, 1.3 * scale, kSteel);
    fillRect(s, 0, y + 1.3 * scale, kBandPeriod, 0.9 * scale, qRgb(120, 120, 124));
    fillRect(s, 0, y + 2.2 * scale, kBandPeriod, 1.1 * scale, kGroove);
}

}  // namespace

void street(Scene& s) {
    pavement(s);
    setts(s);
    for (double y : kFarTrack) rail(s, y, 0.75);
    for (double y : kNearTrack) rail(s, y, 1.0);
}

}  // namespace resources::parts
