// A lower brick terrace of four storeys beside the large building, with two shops on its ground
// floor. It runs on past the period's right end to the building's left end.
#include <cmath>

#include "band.h"
#include "band_kit.h"
#include "band_parts.h"

namespace resources::parts {

using namespace kit;

namespace {

// The terrace spans 416 units, exactly eight bays of kBay = 52, which the sashBay loop in
// terrace() fills.
constexpr double kLeft = 1471, kRight = 1887, kBay = 52;
constexpr double kEaves = 122, kParapetFoot = 134, kShopTop = 300;
const QRgb kIron = qRgb(36, 38, 40);

// The slope runs from y 98, inset 6 units, down to the eaves. The ridge highlight, slate lines
// every 4 units, two dormers and three chimneys are then painted over it in that order.
void roof(Scene& s) {
    fillPolygon(s, QPolygonF({QPointF(kLeft + 6, 98), QPointF(kRight - 6, 98), QPointF(kRight, kEaves), QPointF(kLeft, kEaves)}),
                kSlate.face);
    fillRect(s, kLeft + 6, 97, kRight - kLeft - 12, 1.6, kSlate.lit);
    for (double y = 102; y < kEaves; y += 4) fillRect(s, kLeft + 4, y, kRight - kLeft - 8, 0.8, kSlate.shade);
    // Dormers are centred over the third and sixth bays.
    for (double cx : {kLeft + 2.5 * kBay, kLeft + 5.5 * kBay}) {
        // A dormer with a small pediment.
        fillPolygon(s, QPolygonF({QPointF(cx - 12, 104), QPointF(cx, 97), QPointF(cx + 12, 104)}), kStone.lit);
        fillRect(s, cx - 10, 104, 20, 16, kStone.face);
        // The dormer's centre x serves as the window's seed.
        window(s, cx - 7, 106, 14, 13, static_cast<int>(cx), false, 2);
    }
    for (double x : {kLeft + 6, 1670.0, kRight - 24}) chimney(s, x, 78, 100, 18, kBrick, 3);
}

void brickwork(Scene& s) {
    // The whole wall is first laid in the base brick colour, and single bricks are tinted over it.
    fillRect(s, kLeft, kParapetFoot, kRight - kLeft, kShopTop - kParapetFoot, kBrick.face);
    int course = 0;
    // Courses are 2 units tall, 83 of them between the parapet foot and the shop top. Every other
    // course is shifted half a brick (2.2).
    for (double y = kParapetFoot; y < kShopTop; y += 2, ++course) {
        const double shift = course % 2 ? 2.2 : 0;
        int i = 0;
        for (double x = kLeft - shift; x < kRight; x += 4.4, ++i) {
            const double n = noise(course, i);
            // Bricks with noise below 0.45 stay the base colour. The rest take lit, shaded or
            // darker tints by noise band, each pulled only 45% of the way from the base.
            if (n < 0.45) continue;
            const QRgb c = n < 0.7 ? kBrick.lit : n < 0.9 ? kBrick.shade : mix(kBrick.face, qRgb(120, 90, 80), 0.5);
            // The start is held at kLeft and the width cut at kRight, so no brick paints outside
            // the terrace's ends.
            fillRect(s, std::max(kLeft, x), y, std::min(4.0, kRight - x), 1.6, mix(kBrick.face, c, 0.45));
        }
    }
}

void parapet(Scene& s) {
    moulding(s, kLeft, kRight, kEaves, {{1.5, kStone.lit}, {6, kStone.face}, {2, kStone.shade}, {2.5, kStone.face}}, 2,
             kBrick.face);
}

// Three storeys of windows for one bay centred on cx, seeded seed, seed+1 and seed+2. terrace()
// passes seeds 10 apart, so no two bays share a window seed.
void sashBay(Scene& s, double cx, int seed) {
    // Third floor: small windows under flat brick arches.
    fillRect(s, cx - 11, 142, 22, 4, kBrick.lit);
    window(s, cx - 9, 146, 18, 28, seed);
    fillRect(s, cx - 11, 174, 22, 2.5, kStone.lit);
    fillRect(s, cx - 11, 176.5, 22, 1, kBrick.deep);
    // Second floor.
    fillRect(s, cx - 12, 184, 24, 4, kBrick.lit);
    window(s, cx - 10, 188, 20, 40, seed + 1);
    fillRect(s, cx - 12, 228, 24, 2.5, kStone.lit);
    fillRect(s, cx - 12, 230.5, 24, 1, kBrick.deep);
    // First floor: the tallest windows, with iron balconies.
    fillRect(s, cx - 13, 236, 26, 4, kBrick.lit);
    window(s, cx - 11, 240, 22, 50, seed + 2);
    fillRect(s, cx - 14, 291, 28, 2, kStone.face);
    fillRect(s, cx - 14, 283, 28, 1.4, kIron);
    // Balusters every 2.25 units from cx-13.5 while below cx+14, which makes 13 bars.
    for (double x = cx - 13.5; x < cx + 14; x += 2.25) fillRect(s, x, 283, 0.7, 8, kIron);
    fillEllipse(s, cx - 7, 287, 2.2, 2.2, kIron);
    fillEllipse(s, cx + 7, 287, 2.2, 2.2, kIron);
    // The smaller brick-coloured discs over the iron ones leave two rings.
    fillEllipse(s, cx - 7, 287, 1.2, 1.2, kBrick.face);
    fillEllipse(s, cx + 7, 287, 1.2, 1.2, kBrick.face);
}

void goods(Scene& s, double x0, double x1, int seed) {
    const QRgb colours[] = {qRgb(170, 60, 50), qRgb(210, 180, 90), qRgb(70, 110, 150), qRgb(220, 214, 200), qRgb(90, 130, 80)};
    int i = 0;
    // Items every 5 units, stopping 4 units short of the window's end. Each is 4 units tall plus
    // up to 8 times its noise, standing on the shelf at y 364.
    for (double x = x0 + 2; x < x1 - 4; x += 5, ++i) {
        const double h = 4 + 8 * noise(seed, i);
        fillRect(s, x, 364 - h, 3.5, h, colours[static_cast<int>(noise(seed + 1, i) * 5)]);
    }
    fillRect(s, x0, 364, x1 - x0, 2, qRgb(120, 96, 70));  // the display shelf
}

void shop(Scene& s, double x0, double x1, QRgb paint, int seed) {
    // The door opening, doorX..doorX+24, is centred on the shop. For the left shop (1476..1674)
    // doorX is 1563.
    const double w = x1 - x0, doorX = x0 + w / 2 - 12;
    fillRect(s, x0, kShopTop, w, kFacadeFoot - kShopTop, paint);
    // Fascia under a small cornice, with gilt edges.
    fillRect(s, x0, kShopTop, w, 2.5, kStone.lit);
    fillRect(s, x0, kShopTop + 2.5, w, 14, paint);
    fillRect(s, x0 + 8, kShopTop + 4.5, w - 16, 0.9, qRgb(206, 176, 96));
    fillRect(s, x0 + 8, kShopTop + 13.5, w - 16, 0.9, qRgb(206, 176, 96));
    fillRect(s, x0, kShopTop + 16.5, w, 1.5, scaled(paint, 0.6));
    // Windows either side of a recessed door.
    for (auto [a, b] : {std::pair{x0 + 10, doorX - 3}, std::pair{doorX + 27, x1 - 10}}) {
        fillRect(s, a - 2, 319, b - a + 4, 61, paint);
        fillRect(s, a, 321, b - a, 45, qRgb(64, 72, 82));
        fillRect(s, a, 321, b - a, 12, qRgb(98, 114, 130));
        // Adding a to the seed gives each window its own seed.
        goods(s, a, b, seed + static_cast<int>(a));
        // A streak of reflected sky across the glass.
        for (double rx : {a + 8, a + 14}) {
            fillPolygon(s, QPolygonF({QPointF(rx, 363), QPointF(rx + 22, 321), QPointF(rx + 25, 321), QPointF(rx + 3, 363)}),
                        qRgb(128, 142, 156));
        }
        fillRect(s, a, 332.5, b - a, 1.5, paint);
        // One mullion for each full 22 units of width, spaced evenly: a 74-unit window gets 3, at
        // its quarter points.
        const int mullions = static_cast<int>((b - a) / 22);
        for (int m = 1; m <= mullions; ++m) fillRect(s, a + (b - a) * m / (mullions + 1) - 0.7, 321, 1.4, 45, paint);
        fillRect(s, a, 367, b - a, 11, scaled(paint, 0.8));
        fillRect(s, a + 2, 369, b - a - 4, 7, paint);
    }
    // Painted after both windows, so the recess covers the 2 units of each window surround that
    // reach into it.
    fillRect(s, doorX - 3, 319, 30, 61, scaled(paint, 0.45));  // the recess
    door(s, doorX + 1, 322, 22, 58, scaled(paint, 1.2), false);
    fillRect(s, doorX + 3, 326, 18, 14, qRgb(70, 82, 94));      // glazed upper panel
}

void shopPilaster(Scene& s, double cx) {
    fillRect(s, cx - 5, kShopTop - 2, 10, kFacadeFoot - kShopTop + 2, kStone.face);
    fillRect(s, cx - 5, kShopTop - 2, 1.3, kFacadeFoot - kShopTop + 2, kStone.lit);
    fillRect(s, cx + 3.8, kShopTop - 2, 1.2, kFacadeFoot - kShopTop + 2, kStone.shade);
    // A console bracket at the fascia.
    fillRect(s, cx - 6, kShopTop - 1, 12, 19, kStone.face);
    fillRect(s, cx - 6, kShopTop - 1, 12, 1.5, kStone.lit);
    fillEllipse(s, cx, kShopTop + 15, 3.5, 3.5, kStone.shade);
    fillEllipse(s, cx, kShopTop + 15, 2, 2, kStone.face);
    fillRect(s, cx - 6, kFacadeFoot - 8, 12, 8, kGranite.face);
}

}  // namespace

void terrace(Scene& s) {
    roof(s);
    brickwork(s);
    parapet(s);
    // Bay centres fall at kLeft + 26, +78, ... +390, with seeds 700, 710, ... 770.
    for (int b = 0; b < 8; ++b) sashBay(s, kLeft + kBay * (b + 0.5), 700 + 10 * b);
    fillRect(s, kLeft, 296, kRight - kLeft, 4, kStone.face);
    fillRect(s, kLeft, 296, kRight - kLeft, 1, kStone.lit);
    // middle is 1679. Each shop keeps 5 units clear of both ends and of the centre, where the
    // three pilasters stand.
    const double middle = (kLeft + kRight) / 2;
    shop(s, kLeft + 5, middle - 5, qRgb(38, 72, 56), 800);
    shop(s, middle + 5, kRight - 5, qRgb(104, 36, 42), 900);
    for (double x : {kLeft + 5, middle, kRight - 5}) shopPilaster(s, x);
    // The large building's end stands a little forward: its shadow falls on the terrace.
    fillRect(s, kLeft, kParapetFoot, 4, kShopTop - kParapetFoot, scaled(kBrick.face, 0.75));
}

}  // namespace resources::parts
