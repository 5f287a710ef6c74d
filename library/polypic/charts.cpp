/*
 * Draws simple line graphs, bar histograms and pie charts into the nominated pixmap, then copies
 * the result to the display window. Each chart reads its title, data, labels and widths from fixed
 * fields of a chart record. Colours come from a Palette that cycles through ten chart colours and
 * restarts in each loop, so the legend labels get the same colours as the series, bars or slices
 * drawn in the same order. The line grapher uses the current world scale; the histogram and pie
 * first switch to pixel units.
 */
#include "charts.h"

#include <cmath>
#include <string>

#include "library/scale/scale.h"
#include "library/shapes/shapes.h"
#include "library/types/checks.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "pixdraw.h"
#include "platform/winkit.h"
#include "transform.h"
#include "value/format.h"

namespace {

// Chart record fields.
constexpr int kTitle = 1;
constexpr int kData = 2;
constexpr int kLabels = 3;
constexpr int kWidths = 4;

// Each drawing loop walks the palette with a counter of its own, from the first colour.
class Palette {
public:
    Value next() {
        // Counts 1 to 10 and wraps, so the 11th call repeats the first colour.
        c_ = c_ % 10 + 1;
        return CHART_COLORS[static_cast<std::size_t>(c_ - 1)];
    }

private:
    int c_ = 0;
};

int pixmap() { return Lib().NominatedPixmap; }

void useFont(const Value& font) { wk::setFont(pixmap(), font[0], font[1].num(), cutInt(font[2])); }

// The caller's font, pen width 1, legend and title.
void legendInFont(const Value& chart, const Value& font) {
    useFont(font);
    wk::setPenWidth(pixmap(), 1);
    DrawLegend(field(chart, kLabels), field(chart, kTitle));
}

void showChart() { wk::copyBlt(Lib().DisplayWindow, 0, 0, pixmap()); }

// The world window becomes the viewport: world units are pixels, y mirrored.
void pixelScale() {
    const Value viewport = Lib().Viewport;
    SetScale(viewport, viewport);
}

// A bar or slice value: anything but a finite number counts as 0.
double amount(const Value& d) { return d.isNum() && std::isfinite(d.num()) ? d.num() : 0; }

// The tick label of v on axis k (0 x, 1 y).
void writeTick(int k, double v) {
    const LibraryState& s = Lib();
    // %g prints, for example, 2.5 as 2.5 and 1000000 as 1e+06.
    const Value text = Value::text(cformat("%g", v));
    const Value extent = wk::getTextExtent(pixmap(), text);
    // Both coordinates are v, so one call gives the pixel for either axis. x ticks sit at the
    // viewport's bottom, raised by the text height; y ticks sit at its right edge, moved in by the
    // text width.
    const Value at = AskMachineCoord(Value::pair(v, v));
    if (k == 0) wk::wPuts(L(pixmap(), at.x(), s.vy2 - extent.y()), text);
    else wk::wPuts(L(pixmap(), s.vx2 - extent.x(), at.y()), text);
}

// The points the slices of a pie make in all: each its arc's steps + 1 and the centre twice.
double slicePoints(const Value& values, double total) {
    double points = 0;
    for (const Value d : values) {
        const double f = amount(d) / total;
        // Each positive slice adds floor(1000 f) + 6 points; for example, f = 0.25 adds 256.
        if (f > 0) points += std::floor(1000 * f) + 6;
    }
    return points;
}

}  // namespace

void SimpleGrapher(const Value& chart, const Value& font, const Value& markers, const Value& labels) {
    CheckPixDrawInit("SimpleGrapher");
    const Value series = field(chart, kData), widths = field(chart, kWidths);
    Palette palette;
    for (std::size_t i = 0, n = series.size(); i < n; ++i) {
        const Value colour = palette.next();
        // widths is either one width for every series or a list with one width per series.
        S_DrawPolyline(colour, series[i], widths.isList() ? widths[i] : widths);
        if (cutInt(markers) != 0) PlotMarkers(colour, series[i]);
    }
    legendInFont(chart, font);
    const LibraryState& s = Lib();
    S_DrawPolyline(wk::BLACK, L(Value::pair(s.wx1, 0), Value::pair(s.wx2, 0)), 0);
    S_DrawPolyline(wk::BLACK, L(Value::pair(0, s.wy1), Value::pair(0, s.wy2)), 0);
    if (cutInt(labels) != 0) {
        wk::setPenWidth(pixmap(), 1);
        LabelAxes();
    }
    showChart();
}

void PlotMarkers(const Value& colour, const Value& points) {
    const LibraryState& s = Lib();
    // The marker radius is 1/200 of the smaller world extent; a 100 by 50 world gives 0.25.
    const double rx = (s.wx2 - s.wx1) / 200, ry = (s.wy2 - s.wy1) / 200;
    const Value marker = bustout_circle(10, Value::pair(0, 0), ry < rx ? ry : rx);
    ForEachPoint(points, [&](double x, double y) {
        S_DrawPolygon(colour, 1, TranslatePolyline(marker, Value::pair(x, y)));
    });
}

void LabelAxes() {
    const LibraryState& s = Lib();
    double step[2] = {(s.wx2 - s.wx1) / 10, (s.wy2 - s.wy1) / 10};
    const double lower[2] = {s.wx1, s.wy1}, upper[2] = {s.wx2, s.wy2};
    useFont(CHART_FONT);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) step[0] = -step[0], step[1] = -step[1];
        for (int k = 0; k < 2; ++k) {
            // Ticks start at 0 and are written only while v lies strictly between the bounds. So
            // an axis with a bound at 0, or whose window excludes 0, gets no ticks.
            for (double v = 0; v < upper[k] && v > lower[k];) {
                writeTick(k, v);
                const double next = v + step[k];
                if (next == v) break;  // a step lost to rounding would write one label for ever
                v = next;
            }
        }
    }
}

void DrawLegend(const Value& labels, const Value& title) {
    const int pm = pixmap();
    // Legend lines are spaced 1.1 times the character extent's second value, floored; for example,
    // 16 gives 17.
    const double step = std::floor(1.1 * wk::getCharExtent(pm).numAt(1));
    Palette palette;
    double y = 25;
    for (const Value label : labels) {
        wk::setTextColor(pm, cutInt(palette.next()));
        wk::wPuts(L(pm, 20, y), label);
        y += step;
    }
    wk::setTextColor(pm, wk::BLACK);
    wk::wPuts(L(pm, 10, 2), title);
}

void SimpleHisto(const Value& chart, const Value& font) {
    CheckPixDrawInit("SimpleHisto");
    pixelScale();
    const LibraryState& s = Lib();
    const Value values = field(chart, kData);
    // Bars span from a third of the viewport width to 98% of it, and the tallest bar reaches 60%
    // of its height. For vx2 = 485, the bars start near 161.7 and share about 313.6 pixels.
    const double x0 = s.vx2 / 3, xr = 0.98 * s.vx2, H = 0.6 * s.vy2;
    const double bw = (xr - x0) / static_cast<double>(values.size());
    // values[0] seeds the maximum. If every value is 0 or not finite, top stays 0 and every bar is
    // drawn with height 0.
    double top = amount(values[0]);
    for (const Value d : values) top = amount(d) > top ? amount(d) : top;
    Palette palette;
    double x = x0;
    for (const Value d : values) {
        const double h = top == 0 ? 0 : (H * amount(d)) / top;
        const Value bar = bustout_rectangle(L(Value::pair(x, 0), Value::pair(x + bw, h)));
        S_DrawPolygon(palette.next(), 1, bar);
        S_DrawPolygon(wk::BLACK, 0, bar);
        x += bw;
    }
    legendInFont(chart, font);
    showChart();
}

void SimplePie(const Value& chart, const Value& font) {
    CheckPixDrawInit("SimplePie");
    pixelScale();
    const LibraryState& s = Lib();
    const Value values = field(chart, kData);
    // The pie sits in the histogram's horizontal band, with a margin of 2% of the viewport height
    // above and below. Its radius is the smaller half-extent.
    const double left = s.vx2 / 3, right = 0.98 * s.vx2, m = 0.02 * (s.vy2 - s.vy1);
    const double bottom = s.vy1 + m, top = s.vy2 - m;
    const Value centre = Value::pair((left + right) / 2, (bottom + top) / 2);
    const double rx = (right - left) / 2, ry = (top - bottom) / 2;
    const double r = ry < rx ? ry : rx;
    double total = 0;
    for (const Value d : values) total += amount(d);
    // The black shadow disc is shifted by the right margin in x and by -m in y, then drawn before
    // the slices.
    const Value shadowCentre = Value::pair(centre.x() + (s.vx2 - right), centre.y() - m);
    S_DrawPolygon(wk::BLACK, 1, bustout_circle(100, shadowCentre, r));
    if (total > 0) {
        CheckPointCount(slicePoints(values, total), "SimplePie");
        Palette palette;
        double a = 0;
        for (const Value d : values) {
            const Value colour = palette.next();
            // A value of zero or one that is not finite still takes a colour, so slices stay
            // matched to legend colours, but it adds no sweep and draws nothing.
            const double f = amount(d) / total, sweep = f * (PI * 2.0);
            if (f > 0) {
                // A slice uses floor(1000 f) + 3 arc steps; f = 0.25 gives 253.
                const Value slice = bustout_arc_slice(std::floor(1000 * f) + 3, r, centre, sweep, a);
                S_DrawPolygon(colour, 1, slice);
                S_DrawPolygon(wk::BLACK, 0, slice);
            }
            a += sweep;
        }
    }
    legendInFont(chart, font);
    showChart();
}
