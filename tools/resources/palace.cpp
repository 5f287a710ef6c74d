// The large building: two end pavilions, two wings of five bays and a portico of six columns
// under a pediment with a clock, over a channelled ground floor.
#include <cmath>

#include "band.h"
#include "band_kit.h"
#include "band_parts.h"

namespace resources::parts {

using namespace kit;

namespace {

// The range 208..1471 splits into a pavilion of 150, a wing of 310, the portico, a wing and a
// pavilion. The portico takes what is left: 1263 − 920 = 343, from 668 to 1011. Each wing has five
// bays of 62.
constexpr double kLeft = 208, kRight = 1471, kPavilion = 150, kWing = 310;
constexpr double kPorticoLeft = kLeft + kPavilion + kWing, kPorticoRight = kRight - kPavilion - kWing;
constexpr double kBay = kWing / 5;

// Rows, from the top.
constexpr double kRoofRidge = 62, kParapet = 80, kAtticTop = 98, kAttic = 104, kCornice = 136, kFrieze = 150,
                 kArchitrave = 160, kOrderTop = 166, kBandCourse = 214, kStringCourse = 292, kGroundFloor = 302,
                 kPlinth = 366;

// Draws everything above the parapet first, so the walls and balustrades cover its foot. The main
// slate roof is a trapezoid from the ridge at 62 down to 84, 40 narrower at each end, with courses
// every 4.5 rows. Each pavilion then gets a hipped roof with a lit left slope and a shaded right
// slope.
void roofs(Scene& s) {
    fillPolygon(s, QPolygonF({QPointF(kLeft + 40, kRoofRidge), QPointF(kRight - 40, kRoofRidge), QPointF(kRight, kParapet + 4),
                              QPointF(kLeft, kParapet + 4)}),
                kSlate.face);
    fillRect(s, kLeft + 40, kRoofRidge, kRight - kLeft - 80, 1.5, kSlate.lit);
    for (double y = kRoofRidge + 5; y < kParapet; y += 4.5) fillRect(s, kLeft + 20, y, kRight - kLeft - 40, 0.8, kSlate.shade);
    // The four chimneys stand 205 and 420 in from each end, from row 40 down to row 70 behind the
    // slates.
    for (double x : {kLeft + 205, kLeft + 420, kRight - 420, kRight - 205}) chimney(s, x, 40, kRoofRidge + 8, 16, kStone, 4);
    for (double x0 : {kLeft, kRight - kPavilion}) {
        const double x1 = x0 + kPavilion;
        fillPolygon(s, QPolygonF({QPointF(x0 + 34, 46), QPointF(x1 - 34, 46), QPointF(x1 - 4, 76), QPointF(x0 + 4, 76)}), kSlate.face);
        fillPolygon(s, QPolygonF({QPointF(x0 + 34, 46), QPointF(x0 + 42, 46), QPointF(x0 + 16, 76), QPointF(x0 + 4, 76)}), kSlate.lit);
        fillPolygon(s, QPolygonF({QPointF(x1 - 42, 46), QPointF(x1 - 34, 46), QPointF(x1 - 4, 76), QPointF(x1 - 16, 76)}), kSlate.shade);
        fillRect(s, x0 + 32, 43.5, kPavilion - 64, 2.5, kStone.shade);
        fillRect(s, x0 + kPavilion / 2 - 1, 30, 2, 14, kSlate.deep);  // flagpole
        fillEllipse(s, x0 + kPavilion / 2, 30, 1.6, 1.6, qRgb(200, 170, 80));
    }
}

// Fills the plain stone from the attic at 104 to the ground floor at 302, rusticates the ground
// floor down to the plinth at 366, then adds granite down to the pavement line at 380. Everything
// else on the facade paints over these fills, so walls must come before horizontals and the bays.
void walls(Scene& s) {
    fillRect(s, kLeft, kAttic, kRight - kLeft, kGroundFloor - kAttic, kStone.face);
    rustication(s, kLeft, kRight, kGroundFloor, kPlinth, kStone);
    fillRect(s, kLeft, kPlinth, kRight - kLeft, kFacadeFoot - kPlinth, kGranite.face);
    fillRect(s, kLeft, kPlinth, kRight - kLeft, 1.2, kGranite.lit);
    fillRect(s, kLeft, kPlinth + 1.2, kRight - kLeft, 1.6, kGranite.deep);
    // The portico's back wall lies in the shade of its columns and entablature.
    fillRect(s, kPorticoLeft, kOrderTop, kPorticoRight - kPorticoLeft, kStringCourse - kOrderTop, kStone.shade);
}

// The mouldings run across the full width, drawn from the lowest upward: string course, band
// course, entablature, cornice, attic top.
void horizontals(Scene& s) {
    const double l = kLeft, r = kRight;
    moulding(s, l, r, kStringCourse, {{1.5, kStone.lit}, {5, kStone.face}, {2, kStone.shade}, {1.5, kStone.face}}, 2.5,
             kStone.face);
    moulding(s, l, r, kBandCourse, {{1.2, kStone.lit}, {3.5, kStone.face}, {1.3, kStone.shade}}, 1.5, kStone.face);
    // Entablature: architrave, frieze, and the main cornice with its dentils.
    fillRect(s, l, kArchitrave, r - l, kOrderTop - kArchitrave, kStone.face);
    fillRect(s, l, kArchitrave, r - l, 1, kStone.lit);
    fillRect(s, l, kArchitrave + 3, r - l, 0.8, kStone.shade);
    fillRect(s, l, kOrderTop - 0.8, r - l, 0.8, kStone.shade);
    fillRect(s, l, kFrieze, r - l, kArchitrave - kFrieze, kStone.face);
    fillRect(s, l, kFrieze, r - l, 3, scaled(kStone.face, 0.8));  // the cornice's shadow
    // The cornice's five bands total 14 rows, from 136 to 150, ending exactly on the frieze. It
    // overhangs the wall by 3 at each end.
    moulding(s, l - 3, r + 3, kCornice, {{1.5, kStone.lit}, {3, kStone.face}, {2.5, kStone.lit}, {3.5, kStone.face}, {3.5, kStone.deep}},
             0, kStone.face);
    // Dentils every 3.6 pixels, 2 wide, cover rows 146.5 to 150, the cornice's deep band.
    for (double x = l; x < r - 1; x += 3.6) fillRect(s, x, kCornice + 10.5, 2, 3.5, kStone.face);
    moulding(s, l - 2, r + 2, kAtticTop, {{1.2, kStone.lit}, {3, kStone.face}, {1.8, kStone.shade}}, 1.5, kStone.face);
}

// Draws one bay's four storeys: the arched ground-floor window at 316, the first floor at 238
// under a pediment over a balconette, the second floor at 176 under a cornice head, and the attic
// window at 113. Each window follows its architrave so the opening covers the frame's centre, and
// each gets its own seed from seed to seed + 3.
void wingBay(Scene& s, double x, int seed, bool pedimentTriangle) {
    const double cx = x + kBay / 2;
    // Ground floor: an arched window with a keystone.
    architrave(s, cx - 11, 316, 22, 44, 3, kStone, true);
    window(s, cx - 11, 316, 22, 44, seed, true);
    fillPolygon(s, QPolygonF({QPointF(cx - 3, 311), QPointF(cx + 3, 311), QPointF(cx + 2, 318), QPointF(cx - 2, 318)}), kStone.lit);
    fillRect(s, cx - 14, 360, 28, 2.5, kStone.lit);
    // First floor: a tall window under a pediment, over a balconette.
    architrave(s, cx - 12, 238, 24, 46, 3, kStone);
    window(s, cx - 12, 238, 24, 46, seed + 1);
    if (pedimentTriangle) triangularPediment(s, cx - 15, 234, 30, kStone);
    else segmentalPediment(s, cx - 15, 234, 30, kStone);
    // The balconette spans rows 283 to 292 and sits on the string course, with kStone.deep showing
    // between the balusters.
    balustrade(s, cx - 16, cx + 16, 283, 292, kStone, kStone.deep);
    // Second floor and attic.
    architrave(s, cx - 11, 176, 22, 34, 2.5, kStone);
    window(s, cx - 11, 176, 22, 34, seed + 2);
    corniceHead(s, cx - 11, 173, 22, kStone);
    fillRect(s, cx - 13, 210, 26, 2.5, kStone.lit);
    architrave(s, cx - 10, 113, 20, 17, 2, kStone);
    window(s, cx - 10, 113, 20, 17, seed + 3, false, 3);
}

void wing(Scene& s, double x0, int seed) {
    // Bay seeds step by 10, so a bay's four seeds never meet the next bay's. Pediments alternate
    // triangle, segment, triangle, segment, triangle.
    for (int b = 0; b < 5; ++b) wingBay(s, x0 + b * kBay, seed + 10 * b, b % 2 == 0);
    // Six bay lines lie 62 apart. A line on a pavilion edge gets no pilaster: 358 in the left wing
    // and 1321 in the right wing. That leaves five each. The exact comparison works because every
    // bay line is a whole number.
    for (int b = 0; b <= 5; ++b) {
        const double x = x0 + b * kBay;
        if (x != kLeft + kPavilion && x != kRight - kPavilion) pilaster(s, x, kOrderTop, kStringCourse, 8, kStone);
    }
    balustrade(s, x0, x0 + kWing, kParapet, kAtticTop, kStone, kSlate.face);
}

// Three bays at a 45 pitch put their centres at x0 + 30, 75 and 120. The middle bay gets the
// arched door, a wider four-pane window under a segmental pediment, and a balcony. The outer bays
// get cornice heads. The seed offsets 0–2, 5, 7, 10–12 and 20–22 are all distinct.
void pavilion(Scene& s, double x0, int seed) {
    const double x1 = x0 + kPavilion, mid = x0 + kPavilion / 2;
    // A solid parapet with a sunk panel and urns.
    fillRect(s, x0, 74, kPavilion, kAtticTop - 74, kStone.face);
    fillRect(s, x0, 74, kPavilion, 1.5, kStone.lit);
    fillRect(s, x0 + 20, 80, kPavilion - 40, 13, kStone.shade);
    fillRect(s, x0 + 21.5, 81.5, kPavilion - 43, 11.5, kStone.face);
    for (double ux : {x0 + 8, x1 - 8}) urn(s, ux, 74, 8, kStone);
    for (int b = 0; b < 3; ++b) {
        const double cx = x0 + 30 + 45 * b;
        const bool centre = b == 1;
        if (centre) {
            architrave(s, cx - 16, 312, 32, 68, 3, kStone, true);
            door(s, cx - 16, 312, 32, 68, qRgb(34, 66, 52), true);
            architrave(s, cx - 14, 234, 28, 50, 3, kStone);
            window(s, cx - 14, 234, 28, 50, seed + b, false, 4);
            segmentalPediment(s, cx - 17, 230, 34, kStone);
            balustrade(s, cx - 22, cx + 22, 282, 293, kStone, kStone.deep);
        } else {
            architrave(s, cx - 11, 316, 22, 44, 3, kStone, true);
            window(s, cx - 11, 316, 22, 44, seed + b + 5, true);
            architrave(s, cx - 11, 238, 22, 46, 3, kStone);
            window(s, cx - 11, 238, 22, 46, seed + b);
            corniceHead(s, cx - 11, 235, 22, kStone);
            fillRect(s, cx - 14, 284, 28, 3, kStone.lit);
        }
        architrave(s, cx - 11, 176, 22, 34, 2.5, kStone);
        window(s, cx - 11, 176, 22, 34, seed + b + 10);
        fillRect(s, cx - 13, 210, 26, 2.5, kStone.lit);
        architrave(s, cx - 9, 113, 18, 17, 2, kStone);
        window(s, cx - 9, 113, 18, 17, seed + b + 20);
    }
    // The two pilasters at mid ± 22.5 fall halfway between the bay centres.
    for (double px : {mid - 22.5, mid + 22.5}) pilaster(s, px, kOrderTop, kStringCourse, 9, kStone);
    // Quoins run rightwards from the left edge and leftwards from the right edge, so both stay
    // inside the pavilion. From 104 to 302 they make exactly 22 courses.
    quoins(s, x0, kAttic, kGroundFloor, true, kStone);
    quoins(s, x1, kAttic, kGroundFloor, false, kStone);
}

// A clock face in the tympanum.
void clock(Scene& s, double cx, double cy, double r) {
    // A dark disc offset 1 down and right makes the shadow, then come a gilt ring 2 wide and the
    // white face.
    fillEllipse(s, cx + 1, cy + 1, r + 2, r + 2, kStone.deep);
    fillEllipse(s, cx, cy, r + 2, r + 2, qRgb(196, 166, 84));
    fillEllipse(s, cx, cy, r, r, qRgb(244, 240, 226));
    // Twelve hour dots sit at 80% of the radius, every 30°.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6, c = std::cos(a), sn = std::sin(a);
        fillEllipse(s, cx + c * r * 0.8, cy + sn * r * 0.8, 0.7, 0.7, qRgb(40, 40, 44));
    }
    // Each hand is a thin kite: from one side of the centre out to the tip, back to the other
    // side, then to a tail 1.5 behind the centre. Because y points down, angles grow clockwise on
    // screen and −π/2 is twelve o'clock.
    auto hand = [&](double angle, double length, double width) {
        const double c = std::cos(angle), sn = std::sin(angle), px = -sn * width / 2, py = c * width / 2;
        fillPolygon(s, QPolygonF({QPointF(cx + px, cy + py), QPointF(cx + c * length, cy + sn * length),
                                  QPointF(cx - px, cy - py), QPointF(cx - c * 1.5, cy - sn * 1.5)}),
                    qRgb(30, 30, 34));
    };
    // The hour hand is 10.1/12 of a turn past twelve, just beyond the 10. The minute hand is 10/60
    // of a turn, at the 2.
    hand(-M_PI / 2 + 2 * M_PI * 10.1 / 12, r * 0.5, 1.6);  // ten past ten
    hand(-M_PI / 2 + 2 * M_PI * 10 / 60, r * 0.78, 1.1);
}

// Order matters. The shadow on the right wing comes first, then the openings, the steps, the
// columns in front of them, and the pediment over the cornice, so each later part covers the ones
// behind it.
void portico(Scene& s) {
    const double l = kPorticoLeft, r = kPorticoRight, w = r - l;
    // The projection's cast shadow on the wing to its right.
    fillRect(s, r, kCornice, 5, kGroundFloor - kCornice, scaled(kStone.face, 0.8));
    for (int i = 0; i < 5; ++i) {
        // Bay centres fall at the even twelfths of the width and the columns at the odd twelfths,
        // so each opening sits between two columns. With w 343, the first bay centre is at about
        // 725.2.
        const double cx = l + w * (2 * i + 2) / 12;
        // The three middle bays are doorways. The centre door has its own paint, and the other two
        // share the pavilion doors' paint.
        const bool doorway = i >= 1 && i <= 3;
        if (doorway) {
            architrave(s, cx - 15, 314, 30, 60, 3, kStone, true);
            door(s, cx - 15, 314, 30, 60, i == 2 ? qRgb(92, 30, 34) : qRgb(34, 66, 52), true);
        } else {
            architrave(s, cx - 11, 316, 22, 44, 3, kStone, true);
            // The seeds 500 to 524 lie clear of the wings' (100–143, 200–243) and the pavilions'
            // (300–322, 400–422), so no two windows share a seed.
            window(s, cx - 11, 316, 22, 44, 500 + i, true);
        }
        window(s, cx - 12, 238, 24, 46, 510 + i);
        corniceHead(s, cx - 12, 235, 24, kStone);
        window(s, cx - 11, 178, 22, 32, 520 + i);
    }
    // Steps before the doors.
    for (int k = 0; k < 3; ++k) {
        // Three steps 2.6 high end on the pavement at 380. k 0 is the top step at 372.2 and k 2
        // the bottom one at 377.4. Each step is 8 wider than the one above.
        const double y = kFacadeFoot - 2.6 * (3 - k);
        fillRect(s, l + 50 - 4 * k, y, w - 100 + 8 * k, 2.6, k == 2 ? kGranite.face : kGranite.lit);
        fillRect(s, l + 50 - 4 * k, y, w - 100 + 8 * k, 0.8, kGranite.lit);
        fillRect(s, l + 50 - 4 * k, y + 2, w - 100 + 8 * k, 0.6, kGranite.shade);
    }
    // Six columns 17 across stand from the order top at 166 down to the ground floor at 302.
    for (int i = 0; i < 6; ++i) column(s, l + w * (2 * i + 1) / 12, kOrderTop, kGroundFloor, 17, kStone);
    // The pediment over the main cornice: raking cornices round a sunk tympanum.
    const double apex = 86, cx = (l + r) / 2, over = 8;
    fillPolygon(s, QPolygonF({QPointF(l - over, kCornice + 1), QPointF(cx, apex), QPointF(r + over, kCornice + 1)}), kStone.lit);
    fillPolygon(s, QPolygonF({QPointF(l - over + 5, kCornice - 0.5), QPointF(cx, apex + 3), QPointF(r + over - 5, kCornice - 0.5)}),
                kStone.face);
    fillPolygon(s, QPolygonF({QPointF(l - over + 7.5, kCornice - 0.5), QPointF(cx, apex + 4.6), QPointF(r + over - 7.5, kCornice - 0.5)}),
                kStone.shade);
    fillPolygon(s, QPolygonF({QPointF(l + 8, kCornice - 1), QPointF(cx, apex + 9), QPointF(r - 8, kCornice - 1)}), kStone.face);
    fillRect(s, l - over, kCornice - 1.5, w + 2 * over, 2.5, kStone.lit);
    // The clock is centred at row 117 and spans 104 to 130 with its ring, inside the tympanum.
    clock(s, cx, 117, 11);
    urn(s, cx, apex + 1, 9, kStone);
    urn(s, l - 2, kCornice - 1, 9, kStone);
    urn(s, r + 2, kCornice - 1, 9, kStone);
}

}  // namespace

// Draws roofs, walls and horizontals first, then the wings, the balustrade between them, the
// pavilions and the pavilion shadow. The portico comes last, so its columns and pediment overlap
// everything else. The seeds 100 to 400 keep each group's windows apart.
void palace(Scene& s) {
    roofs(s);
    walls(s);
    horizontals(s);
    wing(s, kLeft + kPavilion, 100);
    wing(s, kPorticoRight, 200);
    // The balustrade runs on behind the pediment.
    balustrade(s, kPorticoLeft, kPorticoRight, kParapet, kAtticTop, kStone, kSlate.face);
    pavilion(s, kLeft, 300);
    pavilion(s, kRight - kPavilion, 400);
    // The left pavilion's shadow on its wing.
    fillRect(s, kLeft + kPavilion, 80, 4.5, kGroundFloor - 80, scaled(kStone.face, 0.8));
    portico(s);
}

}  // namespace resources::parts
