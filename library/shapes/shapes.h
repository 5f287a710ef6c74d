// The bustout family: shape generators that build polylines in world coordinates. They only
// compute; each returns a new list. Angles in radians from +x towards +y.
#pragma once

#include "library/types/value.h"

Value bustout_line(const Value& p1, const Value& p2, const Value& n);
Value bustout_jag_line(const Value& p1, const Value& p2, const Value& n, const Value& amp);
Value bustout_perturb(const Value& points, const Value& amount);
Value bustout_sincos(const Value& n, const Value& amplitude, const Value& x0, const Value& x1,
                     const Value& frequency, const Value& phase, const Value& useCosine);
// The five-argument form: frequency 1, phase 0.
Value bustout_sincos(const Value& n, const Value& amplitude, const Value& x0, const Value& x1,
                     const Value& useCosine);
Value bustout_rectangle(const Value& diagonal);
Value bustout_arc(const Value& n, const Value& r, const Value& sweep, const Value& start);
Value bustout_circle(const Value& n, const Value& centre, const Value& r);
Value bustout_annulus(const Value& n, const Value& radii);
Value bustout_arc_slice(const Value& n, const Value& r, const Value& centre, const Value& sweep,
                        const Value& start);
// {star polygon, {r, r/2.71828}}
Value bustout_star(const Value& r, const Value& centre, const Value& k);
Value bustout_rock(const Value& n, const Value& centre, const Value& r);
Value bustout_lisajoux(const Value& a, const Value& b);
Value bustout_can_xhair(const Value& r);
Value get_centre_poly(const Value& points);
