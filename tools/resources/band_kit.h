// Building parts for the band, drawn into a scene in picture pixels (y down). Light falls from
// the upper left: projections are lit on their upper faces and cast a shadow below and to the
// right; openings show a shadowed reveal at the top and left.
#pragma once

#include <cstdint>

#include "scene.h"

namespace resources::kit {

// The tones of one material.
struct Tones {
    QRgb lit, face, shade, deep;
};
extern const Tones kStone, kGranite, kBrick, kSlate;

// A deterministic value in [0, 1) for a pair of integers.
double noise(std::int64_t a, std::int64_t b);

// A horizontal moulding from x0 to x1: its bands from the top, then its shadow on the wall below.
struct Band {
    double height;
    QRgb colour;
};
void moulding(Scene& s, double x0, double x1, double top, std::initializer_list<Band> bands, double shadow,
              QRgb wall);

// A sash window in an opening: glazing bars, meeting rail, glass, and a blind or curtains chosen by
// `seed`; `arched` gives the opening a half-round head (the top is the crown of the arch).
void window(Scene& s, double x, double y, double w, double h, int seed, bool arched = false, int panesAcross = 3);
// A stone frame of width `band` round an opening, with its cast shadow.
void architrave(Scene& s, double x, double y, double w, double h, double band, const Tones& t, bool arched = false);
// Heads over an opening of width w whose top is y.
void triangularPediment(Scene& s, double x, double y, double w, const Tones& t);
void segmentalPediment(Scene& s, double x, double y, double w, const Tones& t);
void corniceHead(Scene& s, double x, double y, double w, const Tones& t);
// A panelled door with a fanlight in an arched opening.
void door(Scene& s, double x, double y, double w, double h, QRgb paint, bool arched);

// A flat pilaster from top to bottom with capital and base.
void pilaster(Scene& s, double cx, double top, double bottom, double w, const Tones& t);
// A round column from top to bottom, shaded across its shaft, with an Ionic capital and a base.
void column(Scene& s, double cx, double top, double bottom, double d, const Tones& t);
// Alternating long and short corner stones on the edge at x, running left or right of it.
void quoins(Scene& s, double x, double top, double bottom, bool rightwards, const Tones& t);
// Channelled stone courses over a rectangle.
void rustication(Scene& s, double x0, double x1, double top, double bottom, const Tones& t);
// A balustrade from x0 to x1 between top and bottom, `behind` showing through its gaps.
void balustrade(Scene& s, double x0, double x1, double top, double bottom, const Tones& t, QRgb behind);
// A stack of chimney flues with pots.
void chimney(Scene& s, double x, double top, double bottom, double w, const Tones& t, int pots);
// An urn on a small pedestal standing on y.
void urn(Scene& s, double cx, double y, double size, const Tones& t);

}  // namespace resources::kit
