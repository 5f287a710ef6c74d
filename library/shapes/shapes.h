// The bustout family: shape generators that build polylines in world coordinates. They only
// compute; each returns a new list. Angles in radians from +x towards +y; 2·PI is PI + PI, with
// the library's PI of the moment (libstate.h).
//
// Counts marked integer are cut toward zero. Angles, and the x of a wave, advance by repeated
// addition of the step and stop once past the end, so a full turn of n steps gives n+1 points or,
// when rounding overshoots the end, n. A step that does not advance (a zero sweep, x0 = x1)
// gives the start point once; a count below 1 gives an empty polyline. A call that would make
// more than kMaxPoints points (checks.h) ends the program, naming the generator, before any
// point is made.
#pragma once

#include "value/value.h"

// n+1 points from p1 to p2 (n integer).
Value bustout_line(const Value& p1, const Value& p2, const Value& n);
// The line's points with every second one pushed sideways by amp. Below 3 steps: a console
// message and an empty list.
Value bustout_jag_line(const Value& p1, const Value& p2, const Value& n, const Value& amp);
// amount or 0, drawn at random, added to each coordinate of each point; fewer than two points
// are returned unchanged, as are items that are not points.
Value bustout_perturb(const Value& points, const Value& amount);
// The wave {x, amplitude·sin(frequency·x + phase)} (cos when useCosine is non-zero) for x from
// min(x0, x1) to max(x0, x1) in n steps; empty when n <= 2.
Value bustout_sincos(const Value& n, const Value& amplitude, const Value& x0, const Value& x1,
                     const Value& frequency, const Value& phase, const Value& useCosine);
// The five-argument form: frequency 1, phase 0.
Value bustout_sincos(const Value& n, const Value& amplitude, const Value& x0, const Value& x1,
                     const Value& useCosine);
// {x1,y1}, {x1,y2}, {x2,y2}, {x2,y1}, {x1,y1} of the diagonal {{x1,y1},{x2,y2}}.
Value bustout_rectangle(const Value& diagonal);

// r is a number or {rx, ry}. Another list prints a warning on the console; its first two
// numbers are used (one number serves both axes), and without a number the result is empty.
// n, the number of steps, is used as given.
Value bustout_arc(const Value& n, const Value& r, const Value& sweep, const Value& start);
// bustout_arc(n, r, 2·PI, 0) about the centre (n integer).
Value bustout_circle(const Value& n, const Value& centre, const Value& r);
// Closed ring between the circles of radii {r1, r2} (n integer).
Value bustout_annulus(const Value& n, const Value& radii);
// The arc about the centre, with the centre before and after it.
Value bustout_arc_slice(const Value& n, const Value& r, const Value& centre, const Value& sweep,
                        const Value& start);
// {star polygon, {r, r/2.71828}}: k tips (integer), the first point on the inner radius at
// angle 0, the first point repeated at the end.
Value bustout_star(const Value& r, const Value& centre, const Value& k);
// Closed irregular polygon: each radius r·(1 ± k/100), k from 1 to 35, drawn from wk::rand.
Value bustout_rock(const Value& n, const Value& centre, const Value& r);
// Lissajous figure in the unit square: t from 0 to 100 (a or b above 1) or 1000 by 0.05.
Value bustout_lisajoux(const Value& a, const Value& b);
// Four tick segments from 2 to r+3 on the axes, then a 50-step circle of radius r (integer).
Value bustout_can_xhair(const Value& r);
// The mean point; {0,0} for an empty list.
Value get_centre_poly(const Value& points);
