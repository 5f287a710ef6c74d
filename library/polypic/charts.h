// Three simple charts drawn on the nominated pixmap, then copied whole into the display window
// at its top-left corner. None clears the pixmap first.
//
// A chart record is {title, data, legend labels, line widths}. The data is a list of series
// (polylines in world units) for the graph and a list of numbers for the bar and pie charts.
// Label i is written in the colour of data item i; item i takes colour ((i - 1) mod 10) + 1 of
// CHART_COLORS. A font is {face, point size, attributes}, as setFont takes it: the font of the
// legend and the title.
//
// Each chart ends the program with the not-initialised error, naming itself, before
// InitializePixDraw. The bar and pie charts set the scale to pixels (world window = viewport)
// and leave it so. After any chart the pixmap's text colour is BLACK and its pen width 1.
#pragma once

#include "value/value.h"

// Every series as a polyline in its colour and width (field 4: one number for all, or one per
// series; a missing width counts as 0), with a filled circle on each point when markers is
// non-zero; then the legend, the axes through the world origin and, when labels is non-zero,
// the tick labels. Uses the scale as it is.
void SimpleGrapher(const Value& chart, const Value& font, const Value& markers, const Value& labels);
// Bars side by side from a third of the viewport's right edge to 98 % of it, standing on the
// bottom; the largest value is 0.6 of the viewport's bottom edge high. No values: legend and
// title only; a largest value of 0: bars of height 0. A value that is not a finite number
// counts as 0.
void SimpleHisto(const Value& chart, const Value& font);
// A black shadow disc, then one slice per value, counter-clockwise on the screen from the
// 3 o'clock direction. A total of 0 or less draws the shadow, legend and title only; a value of
// 0 or less draws no slice but takes its colour. A value that is not a finite number counts as
// 0. Slices that would make more than kMaxPoints points in all end the program.
void SimplePie(const Value& chart, const Value& font);

// ---- inner routines ----
// A filled circle of 10 steps in world units, of radius 1/200 of the world window's smaller
// extent, about each point.
void PlotMarkers(const Value& colour, const Value& points);
// The tick labels, "%g" of every tenth of the world window from 0 outwards and strictly inside
// it: x labels on the viewport's bottom edge, y labels against its right edge, in CHART_FONT.
void LabelAxes();
// Each label in its colour from pixel (20, 25) down, a line of 1.1 character heights apart,
// then the title in BLACK at pixel (10, 2).
void DrawLegend(const Value& labels, const Value& title);
