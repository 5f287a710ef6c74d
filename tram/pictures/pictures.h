// The three fixed pictures of the tram program, as plain PolyPics: lists of elements
// {type, colour, fill, points} in drawing order, in picture units (x to the right, y up), every
// coordinate a number of at most three decimals. The origin of each picture is the point about
// which the program scales it and which it places at the picture's position.
//
// The routines read and write no state and need no initialisation of the library. Every call
// returns an equal, independent value, owned by the caller.
#pragma once

#include "value/value.h"

// The open-top double-deck tram drawn for travel to the left: 277 elements, 1,941 points,
// x -0.477..0.506, y -0.220..0.342. Its trolley pole, rope and rear platform are on the right.
Value QuirnTram1();

// The same tram drawn for travel to the right: QuirnTram1 reflected about x = -0.008, except the
// side badge, which is moved 0.113 to the right so that its monogram still reads left to right.
// x -0.522..0.461, y -0.220..0.342.
Value QuirnTram2();

// A tramway standard with its bracket, a strip of ground and a length of overhead line:
// 7 elements, 38 points, x -4.791..4.812, y -0.493..0.308; the origin on the upright's axis.
Value TramStandard();
