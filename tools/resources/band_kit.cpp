/*
 * Draws the reusable building parts of the band into a Scene through fillRect, fillPath,
 * fillPolygon and fillEllipse, with each later shape painting over earlier ones. Most routines
 * therefore lay down shadows and dark grounds first and highlights last. Colours come from
 * four-step Tones sets and from scaled and mix. noise gives repeatable per-seed choices such as a
 * window's blind or curtains. openingPath is shared by windows, doors and architraves, so a frame,
 * its sash and its glass keep the same square or round-headed outline at shrinking insets.
 */
#include "band_kit.h"

#include <algorithm>
#include <cmath>

namespace resources::kit {

// Each set runs from lightest to darkest in the Tones field order: lit, face, shade, deep.
const Tones kStone{qRgb(238, 229, 209), qRgb(221, 208, 183), qRgb(176, 163, 141), qRgb(118, 108, 94)};
const Tones kGranite{qRgb(196, 192, 184), qRgb(172, 167, 158), qRgb(140, 135, 128), qRgb(98, 94, 90)};
const Tones kBrick{qRgb(178, 98, 74), qRgb(152, 76, 56), qRgb(118, 58, 44), qRgb(80, 40, 32)};
const Tones kSlate{qRgb(120, 126, 136), qRgb(88, 94, 104), qRgb(68, 72, 80), qRgb(48, 50, 56)};

namespace {
const QRgb kSash = qRgb(234, 230, 218);
const QRgb kGlassHigh = qRgb(96, 116, 134), kGlassLow = qRgb(44, 52, 62);
const QRgb kBlind = qRgb(222, 206, 164);
// Three curtain colours; window indexes them with noise * 3, which stays within 0..2 because noise
// is below 1.
const QRgb kCurtains[] = {qRgb(122, 40, 44), qRgb(52, 86, 62), qRgb(150, 116, 60)};

// A square head gives a plain rectangle. For an arched head, the sides rise from the foot to y +
// w/2 and a half circle of radius w/2 joins them, with its crown at y. Example: x 0, y 0, w 22, h
// 44 gives straight sides from row 44 up to row 11 and an arch topping out at row 0. The arched
// shape assumes h is at least w/2.
QPainterPath openingPath(double x, double y, double w, double h, bool arched) {
    QPainterPath p;
    if (!arched) {
        p.addRect(QRectF(x, y, w, h));
        return p;
    }
    const double r = w / 2;
    p.moveTo(x, y + h);
    p.lineTo(x, y + r);
    // The arc starts at the left end (180°) and sweeps −180°, which runs over the top on screen to
    // the right end at x + w, y + r.
    p.arcTo(QRectF(x, y, w, w), 180, -180);
    p.lineTo(x + w, y + h);
    p.closeSubpath();
    return p;
}
}  // namespace

// Mixes both integers into one 64-bit value, then scrambles it with shift-xor and multiply rounds
// so that neighbouring inputs give unrelated outputs. The top 53 bits are divided by 2^53, so the
// result lies in [0, 1). Negative inputs wrap through the unsigned cast. The same pair gives the
// same value on every call.
double noise(std::int64_t a, std::int64_t b) {
    std::uint64_t h = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<double>(h >> 11) / 9007199254740992.0;
}

// Stacks the bands downward from top, each spanning x0..x1. It then lays a strip of the wall
// colour at 78% just under the last band, shifted right by half its height to follow the light
// from the upper left. Example: bands of 1.2, 3.5 and 1.3 from row 214 end at 220, and a shadow of
// 1.5 covers rows 220 to 221.5 starting at x0 + 0.75.
void moulding(Scene& s, double x0, double x1, double top, std::initializer_list<Band> bands, double shadow,
              QRgb wall) {
    double y = top;
    for (const Band& b : bands) {
        fillRect(s, x0, y, x1 - x0, b.height, b.colour);
        y += b.height;
    }
    fillRect(s, x0 + shadow * 0.5, y, x1 - x0, shadow, scaled(wall, 0.78));
}

// Paints from the outside in: the dark opening, the recessed sash, the glass, the blind or
// curtains, and last the glazing bars, so each layer covers the one before. Every inner outline
// reuses openingPath with the same arched flag, so round heads stay concentric.
void window(Scene& s, double x, double y, double w, double h, int seed, bool arched, int panesAcross) {
    fillPath(s, openingPath(x, y, w, h, arched), kStone.deep);
    // The sash sits back: the reveal shows at the top and left.
    const double rx = x + std::max(1.5, w * 0.09), ry = y + std::max(2.0, h * 0.06);
    const double rw = x + w - 0.8 - rx, rh = y + h - ry;
    fillPath(s, openingPath(rx, ry, rw, rh, arched), kSash);
    // f is the sash frame width: 8% of the sash width, with a floor of 1.2. The glass is inset by
    // f on all four sides. With rw 19.22, f is about 1.54 and the glass is about 16.1 wide.
    const double f = std::max(1.2, rw * 0.08);
    const double gx = rx + f, gy = ry + f, gw = rw - 2 * f, gh = rh - 2 * f;
    fillPath(s, openingPath(gx, gy, gw, gh, arched), kGlassHigh);
    // The glass darkens downward in three steps: the high tone, a 60% blend from 32% of the
    // height, and the low tone from 55%. Each rectangle overpaints the lower part of the previous
    // one.
    fillRect(s, gx, gy + gh * 0.32, gw, gh * 0.68, mix(kGlassHigh, kGlassLow, 0.6));
    fillRect(s, gx, gy + gh * 0.55, gw, gh * 0.45, kGlassLow);
    // kind takes a value from 0 to 9 from the seed. Values 0 to 2 draw a blind, 3 and 4 draw
    // curtains, and 5 to 9 leave the glass bare. The second arguments 7, 8 and 9 give separate
    // draws from the same seed.
    const int kind = static_cast<int>(noise(seed, 7) * 10);
    if (kind < 3) {
        // The blind hangs from the glass top. In an arched window it hangs from the springing line
        // gw/2 below the top, so it stays under the round head. It covers 18% to 48% of the glass
        // height.
        fillRect(s, gx, gy + (arched ? gw * 0.5 : 0), gw, gh * (0.18 + 0.3 * noise(seed, 8)), kBlind);
    } else if (kind < 5) {
        const QRgb c = kCurtains[static_cast<int>(noise(seed, 9) * 3)];
        // The two curtains each cover 22% of the width, one at either side, from 20% of the height
        // down to the glass bottom.
        fillRect(s, gx, gy + gh * 0.2, gw * 0.22, gh * 0.8, c);
        fillRect(s, gx + gw * 0.78, gy + gh * 0.2, gw * 0.22, gh * 0.8, c);
    }
    // Glazing bars: panesAcross x 2 in each sash, a heavier meeting rail between the sashes.
    const double bar = std::max(0.9, rw * 0.045);
    // Draws panesAcross − 1 vertical bars, each centred on an equal division of the glass width. A
    // panesAcross of 1 or less draws none.
    for (int i = 1; i < panesAcross; ++i) fillRect(s, gx + gw * i / panesAcross - bar / 2, gy, bar, gh, kSash);
    // Three horizontal bars at the quarters give four rows of panes, two per sash. The middle bar,
    // at j 2, is the meeting rail and is 1.8 times as thick.
    for (int j = 1; j < 4; ++j) {
        const double t = j == 2 ? bar * 1.8 : bar;
        fillRect(s, gx, gy + gh * j / 4 - t / 2, gw, t, kSash);
    }
}

void architrave(Scene& s, double x, double y, double w, double h, double band, const Tones& t, bool arched) {
    fillPath(s, openingPath(x - band + 1.2, y - band + 1.2, w + 2 * band, h + band, arched), scaled(t.face, 0.82));
    fillPath(s, openingPath(x - band, y - band, w + 2 * band, h + band, arched), t.lit);
    fillPath(s, openingPath(x - band * 0.45, y - band * 0.45, w + band * 0.9, h + band * 0.45, arched), t.face);
}

// Overhangs the opening by 4 on each side and rises 28% of w to a centre apex. The layers are a
// shadow triangle offset 1.5 down and right, the lit raking triangle, an inset shade triangle,
// then a lit strip above y and a shade strip below it. Example: w 30 gives a 38-wide base and a
// rise of 8.4.
void triangularPediment(Scene& s, double x, double y, double w, const Tones& t) {
    const double over = 4, rise = w * 0.28;
    const double x0 = x - over, x1 = x + w + over, cx = x + w / 2;
    fillPolygon(s, QPolygonF({QPointF(x0 + 1.5, y + 1.5), QPointF(cx + 1.5, y - rise + 1.5), QPointF(x1 + 1.5, y + 1.5)}),
                scaled(t.face, 0.8));
    fillPolygon(s, QPolygonF({QPointF(x0, y), QPointF(cx, y - rise), QPointF(x1, y)}), t.lit);
    fillPolygon(s, QPolygonF({QPointF(x0 + 4, y - 1.5), QPointF(cx, y - rise + 2.4), QPointF(x1 - 4, y - 1.5)}), t.shade);
    fillRect(s, x0, y - 1.6, x1 - x0, 1.6, t.lit);
    fillRect(s, x0 + 1, y, x1 - x0, 1.2, t.shade);
}

// Uses the same layering as triangularPediment, but the head is a circular segment. r is the
// radius of the circle through both base ends and the crown, found from the chord span and the
// rise. Example: w 30 gives span 38 and rise 7.8, so r = (361 + 60.84) / 15.6 ≈ 27.0.
void segmentalPediment(Scene& s, double x, double y, double w, const Tones& t) {
    const double over = 4, rise = w * 0.26;
    const double x0 = x - over, x1 = x + w + over, span = x1 - x0;
    auto segment = [&](double dx, double dy, double inset) {
        QPainterPath p;
        const double r = (span * span / 4 + rise * rise) / (2 * rise);
        // a is the arc's half-angle from the vertical, about 44.6° in the example above. The arc
        // starts at 90 + a, left of the crown, and sweeps −2a to the right end. With an inset, the
        // chord shortens at each end and the circle drops, which gives the smaller shaded field.
        const double a = std::asin((span / 2 - inset) / r) * 180 / M_PI;
        const QRectF circle(x0 + span / 2 - r + dx, y - rise + dy + inset, 2 * r, 2 * r);
        p.moveTo(x0 + inset + dx, y + dy - (inset > 0 ? 1.5 : 0));
        p.arcTo(circle, 90 + a, -2 * a);
        p.closeSubpath();
        return p;
    };
    fillPath(s, segment(1.5, 1.5, 0), scaled(t.face, 0.8));
    fillPath(s, segment(0, 0, 0), t.lit);
    fillPath(s, segment(0, 0, 2.5), t.shade);
    fillRect(s, x0, y - 1.6, span, 1.6, t.lit);
    fillRect(s, x0 + 1, y, span, 1.2, t.shade);
}

// Three strips at the opening's top narrow downward, with overhangs of 3, 2 and 1 on the left. The
// last strip is in a shadow tone and reaches one pixel further right, following the light from the
// upper left.
void corniceHead(Scene& s, double x, double y, double w, const Tones& t) {
    fillRect(s, x - 3, y - 5, w + 6, 2, t.lit);
    fillRect(s, x - 2, y - 3, w + 4, 3, t.face);
    fillRect(s, x - 1, y, w + 4, 1.4, scaled(t.face, 0.8));
}

// Paints the dark opening first. An arched door then gets a glazed fanlight in its half-round
// head, and the painted leaves start below the fanlight's springing line at y + w/2.
void door(Scene& s, double x, double y, double w, double h, QRgb paint, bool arched) {
    fillPath(s, openingPath(x, y, w, h, arched), kStone.deep);
    const double top = arched ? y + w / 2 : y;
    if (arched) {
        // Fanlight: a half-round of glass with radiating bars.
        fillPath(s, openingPath(x + 1.5, y + 1.5, w - 3, w / 2 + 2, true), kSash);
        fillPath(s, openingPath(x + 2.7, y + 2.7, w - 5.4, w / 2 + 1, true), kGlassHigh);
        const double cx = x + w / 2, cy = top + 1.5;
        // Five rays at 30° steps fan upward from the centre of the fanlight's base. Each ray is a
        // quad 0.8 wide reaching radius w/2 − 2. The minus on the cosine makes i 1 the ray leaning
        // left.
        for (int i = 1; i < 6; ++i) {
            const double a = M_PI * i / 6, r = w / 2 - 2;
            QPolygonF ray({QPointF(cx - 0.4, cy), QPointF(cx - r * std::cos(a) - 0.4, cy - r * std::sin(a)),
                           QPointF(cx - r * std::cos(a) + 0.4, cy - r * std::sin(a)), QPointF(cx + 0.4, cy)});
            fillPolygon(s, ray, kSash);
        }
        fillRect(s, x + 1.5, cy, w - 3, 1.5, kSash);
    }
    // The leaves are inset 2 from the left and 1.2 from the right. They start 3 below the
    // springing line (2 for a square head) and reach the opening's foot.
    const double dx = x + 2, dy = top + (arched ? 3 : 2), dw = w - 3.2, dh = y + h - dy;
    fillRect(s, dx, dy, dw, dh, paint);
    fillRect(s, dx, dy, 1.2, dh, scaled(paint, 0.55));  // the reveal's shadow
    // Two leaves of three panels each.
    const double pw = (dw - 5) / 2;
    for (int leaf = 0; leaf < 2; ++leaf) {
        const double px = dx + 2 + leaf * (pw + 1.5);
        const double heights[] = {0.22, 0.42, 0.24};
        double py = dy + 2;
        for (double ph : heights) {
            const double hh = (dh - 6) * ph;
            // Each panel is a darker rectangle with a lighter one set 0.8 in from its top and
            // left, so the lower and right rim stays dark.
            fillRect(s, px, py, pw, hh, scaled(paint, 0.78));
            fillRect(s, px + 0.8, py + 0.8, pw - 0.8, hh - 0.8, scaled(paint, 1.12));
            py += hh + 1.2;
        }
    }
    fillRect(s, x + w / 2 + 1.5, dy + dh * 0.52, 1.4, 1.4, qRgb(214, 178, 88));  // knob
}

// cx is the centre line. The wall shadow goes first, 2.2 wide on the right and starting 4 below
// the top, under the capital. Then come the face with a lit left edge and a shaded right edge, and
// last the capital and base blocks projecting up to 2 on each side.
void pilaster(Scene& s, double cx, double top, double bottom, double w, const Tones& t) {
    const double x = cx - w / 2;
    fillRect(s, x + w, top + 4, 2.2, bottom - top - 4, scaled(kStone.face, 0.8));
    fillRect(s, x, top, w, bottom - top, t.face);
    fillRect(s, x, top, 1.2, bottom - top, t.lit);
    fillRect(s, x + w - 1, top, 1, bottom - top, t.shade);
    // Capital and base: projecting blocks.
    fillRect(s, x - 2, top, w + 4, 2, t.lit);
    fillRect(s, x - 1.5, top + 2, w + 3, 3, t.face);
    fillRect(s, x - 1, top + 5, w + 2, 1.2, t.shade);
    fillRect(s, x - 2, bottom - 4, w + 4, 4, t.face);
    fillRect(s, x - 2, bottom - 4, w + 4, 1, t.lit);
}

void column(Scene& s, double cx, double top, double bottom, double d, const Tones& t) {
    // The shaft runs from 7 below top to 5 above bottom; the capital fills the gap above it and
    // the base the gap below. The 4-wide shadow lies just right of the shaft.
    const double x = cx - d / 2, shaftTop = top + 7, shaftBottom = bottom - 5;
    fillRect(s, x + d, shaftTop, 4, shaftBottom - shaftTop, t.deep);  // shadow on the wall behind
    const int strips = 12;
    // The shaft is cut into 12 vertical trapezoids, each narrowing by 4% of d per side toward the
    // top, so the column tapers.
    for (int i = 0; i < strips; ++i) {
        const double u = (i + 0.5) / strips;            // across the shaft, 0 at the left
        const double light = std::cos((u - 0.32) * M_PI * 0.95);  // brightest left of centre
        // Above 0.5 the strip blends face toward lit; below 0.5 it blends deep toward face, with
        // negative light clamped to a weight of zero. Example: strip 0 has light ≈ 0.67 and weight
        // 0.35 toward lit, strip 6 has light ≈ 0.79 and weight 0.58, and strip 11 has light ≈
        // −0.33 and weight 0.
        const QRgb c = light > 0.5 ? mix(t.face, t.lit, (light - 0.5) * 2) : mix(t.deep, t.face, std::max(0.0, light) * 2);
        const double taper = 0.04 * d;
        fillPolygon(s, QPolygonF({QPointF(x + d * i / strips, shaftBottom), QPointF(x + d * (i + 1) / strips, shaftBottom),
                                  QPointF(x + taper + (d - 2 * taper) * (i + 1) / strips, shaftTop),
                                  QPointF(x + taper + (d - 2 * taper) * i / strips, shaftTop)}),
                    c);
    }
    // Ionic capital: abacus, echinus and two volutes.
    fillRect(s, x - 3, top, d + 6, 2.2, t.lit);
    fillRect(s, x - 1, top + 2.2, d + 2, 3.5, t.face);
    fillEllipse(s, x - 0.5, top + 4.5, 3, 3, t.shade);
    fillEllipse(s, x - 0.5, top + 4.5, 1.6, 1.6, t.lit);
    fillEllipse(s, x + d + 0.5, top + 4.5, 3, 3, t.shade);
    fillEllipse(s, x + d + 0.5, top + 4.5, 1.6, 1.6, t.face);
    fillRect(s, x, top + 5.7, d, 1.3, t.shade);
    // Attic base: two tori on a plinth.
    fillRect(s, x - 1, shaftBottom, d + 2, 1.6, t.lit);
    fillRect(s, x - 2, shaftBottom + 1.6, d + 4, 1.6, t.face);
    fillRect(s, x - 3, bottom - 1.8, d + 6, 1.8, t.shade);
}

// Courses are 9 high and run down from top. Even courses are 15 long and odd ones 9. The last
// course is cut to the rows left before bottom. Stones run right from x or end at x. The vertical
// edge away from the corner is shaded when it faces right and lit when it faces left.
void quoins(Scene& s, double x, double top, double bottom, bool rightwards, const Tones& t) {
    const double course = 9;
    int i = 0;
    for (double y = top; y < bottom - 0.5; y += course, ++i) {
        const double len = i % 2 ? 9 : 15, h = std::min(course, bottom - y);
        const double x0 = rightwards ? x : x - len;
        fillRect(s, x0, y, len, h, t.face);
        fillRect(s, x0, y, len, 1, t.lit);
        fillRect(s, x0, y + h - 1, len, 1, t.shade);
        if (rightwards) fillRect(s, x0 + len - 1, y, 1, h, t.shade);
        else fillRect(s, x0, y, 1, h, t.lit);
    }
}

// Fills the whole area, then draws the horizontal joints: a deep groove 1.4 above each course line
// and a lit line on it. The joints start one course down, so there is none at the top edge. A
// second pass adds vertical joints every 28 pixels, offset by 14 on alternate courses to stagger
// the blocks. A joint landing exactly on x0 is skipped.
void rustication(Scene& s, double x0, double x1, double top, double bottom, const Tones& t) {
    fillRect(s, x0, top, x1 - x0, bottom - top, t.face);
    const double course = 9;
    int row = 0;
    for (double y = top + course; y < bottom - 0.5; y += course, ++row) {
        fillRect(s, x0, y - 1.4, x1 - x0, 1.4, t.deep);
        fillRect(s, x0, y, x1 - x0, 1, t.lit);
    }
    row = 0;
    for (double y = top; y < bottom - 0.5; y += course, ++row) {
        const double h = std::min(course, bottom - y) - 1.4;
        for (double x = x0 + (row % 2 ? 14 : 0); x < x1; x += 28) {
            if (x <= x0) continue;
            fillRect(s, x, y, 1, h, t.shade);
        }
    }
}

// behind fills the whole box first and shows between the balusters. Balusters are 4.2 wide at a
// 6.2 pitch. n is how many fit in the width less 2, with at least one, and the leftover is split
// evenly. Example: a width of 32 gives n 4 and start x0 + 3.6. The rails are drawn last and cover
// the balusters' ends.
void balustrade(Scene& s, double x0, double x1, double top, double bottom, const Tones& t, QRgb behind) {
    const double rail = 3, plinth = 4;
    fillRect(s, x0, top, x1 - x0, bottom - top, behind);
    const double pitch = 6.2, w = 4.2, y0 = top + rail, y1 = bottom - plinth, h = y1 - y0;
    const int n = std::max(1, static_cast<int>((x1 - x0 - 2) / pitch));
    const double start = x0 + (x1 - x0 - n * pitch) / 2;
    for (int i = 0; i < n; ++i) {
        const double cx = start + pitch * (i + 0.5);
        // A vase shape: narrow neck above, full belly below.
        QPolygonF b({QPointF(cx - w * 0.30, y0), QPointF(cx + w * 0.30, y0), QPointF(cx + w * 0.18, y0 + h * 0.25),
                     QPointF(cx + w * 0.5, y0 + h * 0.62), QPointF(cx + w * 0.36, y1), QPointF(cx - w * 0.36, y1),
                     QPointF(cx - w * 0.5, y0 + h * 0.62), QPointF(cx - w * 0.18, y0 + h * 0.25)});
        // The shade copy, shifted 0.9 right, shows as a shadow along each baluster's right side.
        fillPolygon(s, b.translated(0.9, 0), t.shade);
        fillPolygon(s, b, t.face);
        fillRect(s, cx - w * 0.3, y0 + h * 0.45, w * 0.25, h * 0.3, t.lit);
    }
    fillRect(s, x0 - 1, top, x1 - x0 + 2, rail, t.face);
    fillRect(s, x0 - 1, top, x1 - x0 + 2, 1, t.lit);
    fillRect(s, x0, y0, x1 - x0, 0.8, t.shade);
    fillRect(s, x0, y1, x1 - x0, plinth, t.face);
    fillRect(s, x0, y1, x1 - x0, 1, t.lit);
}

// The stack starts 4 below top, under a cap that projects 1.5 on each side. Pots are centred at
// (w/pots)·(i + 0.5) and stand up to 4 above top. Example: w 16 with 4 pots puts them at x + 2, 6,
// 10 and 14. A pots value of 0 draws none.
void chimney(Scene& s, double x, double top, double bottom, double w, const Tones& t, int pots) {
    fillRect(s, x, top + 4, w, bottom - top - 4, t.face);
    fillRect(s, x, top + 4, 1.5, bottom - top - 4, t.lit);
    fillRect(s, x + w - 2, top + 4, 2, bottom - top - 4, t.shade);
    fillRect(s, x - 1.5, top + 1.5, w + 3, 2.5, t.lit);
    fillRect(s, x - 1.5, top + 4, w + 3, 1.2, t.shade);
    const QRgb clay = qRgb(170, 96, 64);
    for (int i = 0; i < pots; ++i) {
        const double px = x + (w / pots) * (i + 0.5);
        fillRect(s, px - 1.4, top - 3.5, 2.8, 5, clay);
        fillRect(s, px - 1.8, top - 4, 3.6, 1, scaled(clay, 1.15));
        fillRect(s, px + 0.4, top - 3, 1, 4.5, scaled(clay, 0.75));
    }
}

// Builds upward from y as the foot, with total height 1.6·size. The parts are a pedestal over the
// lowest quarter, an oval body about 55% up with a lit spot left of centre, a neck, and a lit knob
// at the top.
void urn(Scene& s, double cx, double y, double size, const Tones& t) {
    const double w = size, h = size * 1.6;
    fillRect(s, cx - w * 0.45, y - h * 0.25, w * 0.9, h * 0.25, t.face);
    fillRect(s, cx - w * 0.45, y - h * 0.25, w * 0.9, 1, t.lit);
    fillEllipse(s, cx, y - h * 0.55, w * 0.45, h * 0.25, t.face);
    fillEllipse(s, cx - w * 0.12, y - h * 0.6, w * 0.2, h * 0.15, t.lit);
    fillRect(s, cx - w * 0.15, y - h * 0.92, w * 0.3, h * 0.2, t.face);
    fillEllipse(s, cx, y - h * 0.95, w * 0.12, w * 0.12, t.lit);
}

}  // namespace resources::kit
