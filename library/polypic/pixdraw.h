// Drawing into the nominated pixmap. Points are given in world units and mapped with the
// current scale; every drawing goes to the one pixmap InitializePixDraw nominated.
//
// Rounding: S_DrawPolygon hands the toolkit real pixel coordinates; S_DrawPolyline and the
// clipped variants round every scaled coordinate down first. Items of a point list that are not
// points are ignored. Colours and flags with a fraction are cut toward zero.
//
// The drawing operations end the program with the not-initialised error when no SetScale has
// succeeded yet.
#pragma once

#include <span>

#include "value/value.h"

// Nominates the pixmap, records the window that shows it, its background colour and its position
// there, and sets the scale. An invalid diagonal is reported by SetScale and leaves the scale
// as it was; the rest is stored all the same. The pixmap is not cleared.
void InitializePixDraw(int pixmap, const Value& backColour, int window, const Value& position,
                       const Value& viewport, const Value& worldWindow);
// Fills the nominated pixmap with its background colour.
void ClearPixmap();
// A pixel position in the nominated pixmap, in world units; not rounded.
Value WorldMousePosition(double x, double y);

// A closed polygon, filled when fill is non-zero, its outline always in the colour.
void S_DrawPolygon(const Value& colour, const Value& fill, const Value& points);
// An open polyline, one segment per pair of neighbouring points. A width below 1 draws 1-px
// lines; a width of 1 or more draws with a pen of that width, then restores the pen width.
void S_DrawPolyline(const Value& colour, const Value& points, const Value& width);
// The same clipped to the viewport: nothing at all (not even the pen colour) when nothing of
// the polygon lies inside.
void S_DrawPolygonClip(const Value& colour, const Value& fill, const Value& points);
void S_DrawPolylineClip(const Value& colour, const Value& points);

// Inverts (XOR with the colour) the pixels of a polyline given in whole pixels, on any window or
// pixmap, without scaling. A single point inverts one pixel; drawing the same sequence twice
// restores the target.
void S_DrawSequenceXor(int target, const Value& points, const Value& colour);

// {x1, y1, x2, y2, ...} of the points.
Value FlattenPolyline(const Value& points);
// n + 1 points from p1 to p2 by repeated addition of (p2 - p1) / n; n below 1 gives {p1}. More
// than kMaxPoints points (checks.h) end the program.
Value SubdivideLine(const Value& line, const Value& n);

// ---- inner routines ----
// Pixel points as a flat list, drawn in the colour with a pen of the width; the pixmap keeps its
// pen width.
void DrawWidePolyline(std::span<const int> flat, int width, int colour);
// Inverts one pixel per column from a to b (per row for a vertical segment).
void XorSegment(int target, const Value& segment, int colour);
