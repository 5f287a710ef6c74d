#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "library/polypic/charts.h"
#include "library/polypic/pixdraw.h"
#include "library/scale/scale.h"
#include "library/shapes/shapes.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "platform/winkit.h"
#include "tests/support/library_test.h"

namespace {
using testsupport::fatalText;
using testsupport::framed;

constexpr int kWhite = wk::BRIGHTWHITE;
constexpr int kW = 320, kH = 240;  // the pixmap; the viewport is {{1, 1}, {300, 200}}
const Value kFont = L("Times New Roman", 12, 1);

int newPixmap(int w = kW, int h = kH) { return wk::createEx(wk::PIXMAP, "", 0, 0, 0, w, h, 0, 0); }

int colourOf(int i) { return cutInt(CHART_COLORS[static_cast<std::size_t>((i - 1) % 10)]); }

struct Box {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Where a text lands, measured in a font on a pixmap of its own, with a margin for the glyphs'
// overhang.
Box textBox(const Value& font, const Value& text, int x, int y) {
    int scratch = newPixmap(4, 4);
    wk::setFont(scratch, font[0], font[1].num(), cutInt(font[2]));
    Value e = wk::getTextExtent(scratch, text);
    return {x - 2, y - 2, cutInt(e.x()) + 4, cutInt(e.y()) + 4};
}

int lineStep(const Value& font) {
    int scratch = newPixmap(4, 4);
    wk::setFont(scratch, font[0], font[1].num(), cutInt(font[2]));
    return cutInt(std::floor(1.1 * wk::getCharExtent(scratch).y()));
}

// The title's and the labels' boxes, as the legend places them.
std::vector<Box> legendBoxes(const Value& labels, const Value& title, const Value& font = kFont) {
    std::vector<Box> boxes{textBox(font, title, 10, 2)};
    int y = 25;
    for (Value label : labels) boxes.push_back(textBox(font, label, 20, y)), y += lineStep(font);
    return boxes;
}

bool inAny(const std::vector<Box>& boxes, int x, int y) {
    for (const Box& b : boxes)
        if (b.contains(x, y)) return true;
    return false;
}

// The pixmap's colours, read once.
class Snapshot {
public:
    explicit Snapshot(int pm) : img_(wk::test::image(pm).convertToFormat(QImage::Format_RGB32)) {}
    int at(int x, int y) const {
        if (!img_.valid(x, y)) return 0;
        QRgb c = img_.pixel(x, y);
        return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
    }

private:
    QImage img_;
};

int countIn(int pm, const Box& b, int colour) {
    Snapshot shot(pm);
    int n = 0;
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) n += shot.at(x, y) == colour;
    return n;
}

// Some pixel of the box differs from the background: the text is there.
bool inked(int pm, const Box& b, int background = kWhite) {
    return countIn(pm, b, background) < b.w * b.h;
}

// The pixels of a and b that differ outside the boxes, as "x,y" texts (the first few).
std::vector<std::string> differences(int a, int b, const std::vector<Box>& skip) {
    Snapshot sa(a), sb(b);
    std::vector<std::string> out;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!inAny(skip, x, y) && sa.at(x, y) != sb.at(x, y) && out.size() < 10)
                out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

int countOf(int pm, int colour, const std::vector<Box>& skip = {}) {
    Snapshot shot(pm);
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!inAny(skip, x, y) && shot.at(x, y) == colour) ++n;
    return n;
}

// The pixels outside the boxes that have another colour.
int countOther(int pm, int colour, const std::vector<Box>& skip) {
    Snapshot shot(pm);
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!inAny(skip, x, y) && shot.at(x, y) != colour) ++n;
    return n;
}

// A filled polygon in the colour with its outline in black, at pixel coordinates.
void drawShape(int pm, int colour, const std::vector<double>& flat) {
    wk::setPenColor(pm, colour);
    wk::drawPolygon(pm, true, flat);
    wk::setPenColor(pm, wk::BLACK);
    wk::drawPolygon(pm, false, flat);
}

// A pixel-scale polygon (world y up, as the bar and pie charts draw) as toolkit coordinates.
std::vector<double> pixelsOfWorld(const Value& points) {
    std::vector<double> flat;
    for (Value p : points) flat.push_back(p.x()), flat.push_back(201 - p.y());
    return flat;
}

// The pixel of world {x, y} in the world window {{-10, -5}, {10, 5}}, rounded down.
int px(double x) { return cutInt(std::floor(1 + (x - -10) * (299.0 / 20))); }
int py(double y) { return cutInt(std::floor(1 + (200 - (1 + (y - -5) * (199.0 / 10))))); }

class Charts : public testsupport::LibraryTest {
protected:
    int pm = 0, display = 0, ref = 0;
    void SetUp() override {
        LibraryTest::SetUp();
        pm = newPixmap();
        display = newPixmap(kW + 40, kH + 40);
        ref = newPixmap();
        wk::setWindowBackColor(ref, kWhite);
        InitializePixDraw(pm, kWhite, display, L(30, 40), L(L(1, 1), L(300, 200)), L(L(-10, -5), L(10, 5)));
        ClearPixmap();
    }
    static Value chart(const Value& data, const Value& labels = L("one", "two", "three"),
                       const Value& widths = 0) {
        return L("Title", data, labels, widths);
    }
    // The reference's bars, drawn directly as the layout gives them.
    void referenceBars(const std::vector<double>& heights) {
        double x = 100, bw = (294 - 100.0) / static_cast<double>(heights.size());
        for (std::size_t i = 0; i < heights.size(); ++i, x += bw)
            drawShape(ref, colourOf(static_cast<int>(i) + 1),
                      {x, 201, x, 201 - heights[i], x + bw, 201 - heights[i], x + bw, 201, x, 201});
    }
    // The pie's box on this viewport: x from 100 to 294, y from 1 + m to 200 - m.
    static constexpr double kM = 0.02 * 199, kCx = (100 + 0.98 * 300) / 2, kCy = ((1 + kM) + (200 - kM)) / 2;
    static constexpr double kR = (200 - kM - (1 + kM)) / 2;  // smaller than (294 - 100) / 2
    // The shadow: 300 - 294 right of the pie and m down.
    void referenceShadow() {
        wk::setPenColor(ref, wk::BLACK);
        wk::drawPolygon(ref, true, pixelsOfWorld(bustout_circle(100, L(kCx + (300 - 0.98 * 300), kCy - kM), kR)));
    }
    void referenceSlice(int colour, double steps, double sweep, double start) {
        drawShape(ref, colour, pixelsOfWorld(bustout_arc_slice(steps, kR, L(kCx, kCy), sweep, start)));
    }
    // The colour at half the radius from the pie's centre, at the angle (degrees, counter-clockwise).
    int pieAt(double degrees) {
        double a = degrees * PI_FULL / 180;
        return wk::getPixel(pm, cutInt(kCx + kR / 2 * std::cos(a)), cutInt(201 - (kCy + kR / 2 * std::sin(a))));
    }
};

}  // namespace

TEST_F(Charts, BeforeInitialisationEachChartNamesItself) {
    ResetLibraryState();
    struct Case { const char* name; std::function<void()> call; } cases[] = {
        {"SimpleGrapher", [] { SimpleGrapher(L("t", L(), L(), 0), kFont, 0, 0); }},
        {"SimpleHisto", [] { SimpleHisto(L("t", L(1), L(), 0), kFont); }},
        {"SimplePie", [] { SimplePie(L("t", L(1), L(), 0), kFont); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fatalText(c.call), framed(std::string("Error: called from routine \"") + c.name +
                                            "\"\nFunction InitializePixDraw() has not been executed."));
}

TEST_F(Charts, HistogramBarsStandSideBySideOnTheBottom) {
    Value c = chart(L(2, 4, 1));
    SimpleHisto(c, kFont);
    referenceBars({60, 120, 30});  // 0.6 × 200 for the largest value
    std::vector<Box> text = legendBoxes(field(c, 3), field(c, 1));
    EXPECT_EQ(differences(pm, ref, text), std::vector<std::string>{});
    EXPECT_EQ(wk::getPixel(pm, 130, 171), colourOf(1));
    EXPECT_EQ(wk::getPixel(pm, 200, 100), colourOf(2));
    EXPECT_EQ(wk::getPixel(pm, 260, 186), colourOf(3));
    for (const Box& b : text) EXPECT_TRUE(inked(pm, b));
}

TEST_F(Charts, HistogramLeavesThePixelScaleAndTheTextSettings) {
    SimpleHisto(chart(L(1)), kFont);
    EXPECT_EQ(Lib().WorldWindow, Lib().Viewport);
    EXPECT_EQ(Lib().ScaleFactors, L(1, 1));
    EXPECT_EQ(wk::getPenWidth(pm), 1);
    Box probe = textBox(kFont, "Wg", 0, 0);
    EXPECT_EQ(wk::getTextExtent(pm, "Wg"), L(probe.w - 4, probe.h - 4));  // the caller's font
    wk::wPuts(L(pm, 2, 215), "Wg");
    EXPECT_GT(countIn(pm, textBox(kFont, "Wg", 2, 215), wk::BLACK), 0);  // the text colour left is black
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(Charts, HistogramOfOneValueFillsTheBarArea) {
    SimpleHisto(chart(L(7.5), L()), kFont);
    referenceBars({120});
    EXPECT_EQ(differences(pm, ref, legendBoxes(L(), "Title")), std::vector<std::string>{});
}

TEST_F(Charts, HistogramEdgeCases) {
    struct Case { Value values; std::vector<double> heights; } cases[] = {
        {L(), {}},                       // legend and title only
        {L(0, 0), {0, 0}},               // largest value 0: bars of height 0
        {L(0, -3), {0, 0}},
        {L(1, std::nan(""), L(3), std::numeric_limits<double>::infinity(), "x"), {120, 0, 0, 0, 0}},
        {L(-2, -1), {240, 120}},         // the largest value divides, whatever its sign
    };
    for (const auto& c : cases) {
        ClearPixmap();
        wk::setWindowBackColor(ref, kWhite);
        InitializePixDraw(pm, kWhite, display, L(0, 0), L(L(1, 1), L(300, 200)), L(L(-10, -5), L(10, 5)));
        SimpleHisto(chart(c.values), kFont);
        if (!c.heights.empty()) referenceBars(c.heights);
        EXPECT_EQ(differences(pm, ref, legendBoxes(L("one", "two", "three"), "Title")), std::vector<std::string>{})
            << printed(c.values);
    }
}

TEST_F(Charts, PaletteCyclesEveryTenItems) {
    Value values = L(), labels = L();
    for (int i = 0; i < 11; ++i) values.push_back(1), labels.push_back(L(65 + i));
    SimpleHisto(chart(values, labels), kFont);
    const double bw = 194.0 / 11;
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(wk::getPixel(pm, cutInt(100 + (i - 0.5) * bw), 150), colourOf(i)) << i;
    EXPECT_EQ(colourOf(4), colourOf(1));
    EXPECT_EQ(colourOf(11), wk::BRIGHTRED);
    // Each label in its item's colour: the label of bar 2 holds blue ink, that of bar 4 red.
    std::vector<Box> boxes = legendBoxes(labels, "Title");
    for (int i : {2, 4, 11}) EXPECT_GT(countIn(pm, boxes[static_cast<std::size_t>(i)], colourOf(i)), 0) << i;
}

TEST_F(Charts, ChartLandsAtTheDisplayWindowsCorner) {
    SimpleHisto(chart(L(1, 2)), kFont);
    for (int y = 0; y < kH; y += 7)
        for (int x = 0; x < kW; x += 5) ASSERT_EQ(wk::getPixel(display, x, y), wk::getPixel(pm, x, y)) << x << "," << y;
    EXPECT_EQ(wk::getPixel(display, kW + 10, 10), 0);  // beyond the pixmap the display is untouched
}

TEST_F(Charts, PieSlicesFollowCounterClockwiseFromThreeOClock) {
    Value c = chart(L(1, 1, 2));
    SimplePie(c, kFont);
    EXPECT_EQ(pieAt(45), colourOf(1));
    EXPECT_EQ(pieAt(135), colourOf(2));
    EXPECT_EQ(pieAt(225), colourOf(3));
    EXPECT_EQ(pieAt(315), colourOf(3));
    referenceShadow();
    const double quarter = 0.25 * (PI * 2.0), half = 0.5 * (PI * 2.0);
    referenceSlice(colourOf(1), 253, quarter, 0);
    referenceSlice(colourOf(2), 253, quarter, quarter);
    referenceSlice(colourOf(3), 503, half, quarter + quarter);
    std::vector<Box> text = legendBoxes(field(c, 3), field(c, 1));
    EXPECT_EQ(differences(pm, ref, text), std::vector<std::string>{});
    EXPECT_EQ(wk::getPixel(pm, 295, cutInt(201 - (kCy - kM))), wk::BLACK);  // the shadow, right of the pie
    for (const Box& b : text) EXPECT_TRUE(inked(pm, b));
    EXPECT_EQ(Lib().WorldWindow, Lib().Viewport);
}

TEST_F(Charts, PieOfOneValueIsOneWholeSlice) {
    SimplePie(chart(L(3), L()), kFont);
    referenceShadow();
    referenceSlice(colourOf(1), 1003, PI * 2.0, 0);
    EXPECT_EQ(differences(pm, ref, legendBoxes(L(), "Title")), std::vector<std::string>{});
    for (double a : {0.0, 90.0, 180.0, 270.0}) EXPECT_EQ(pieAt(a + 10), colourOf(1)) << a;
}

TEST_F(Charts, PieWithoutAPositiveTotalDrawsTheShadowOnly) {
    for (Value values : {L(), L(0, 0), L(2, -3), L(std::nan(""), L(1))}) {
        ClearPixmap();
        SimplePie(chart(values), kFont);
        referenceShadow();
        EXPECT_EQ(differences(pm, ref, legendBoxes(L("one", "two", "three"), "Title")), std::vector<std::string>{})
            << printed(values);
    }
}

TEST_F(Charts, PieValueOfZeroOrLessTakesItsColourButNoSlice) {
    SimplePie(chart(L(1, 0, 1)), kFont);
    EXPECT_EQ(pieAt(90), colourOf(1));
    EXPECT_EQ(pieAt(270), colourOf(3));
    EXPECT_EQ(countOf(pm, colourOf(2), legendBoxes(L("one", "two", "three"), "Title")), 0);
}

TEST_F(Charts, PieSlicesOfTooManyPointsEnd) {
    EXPECT_EQ(fatalText([&] { SimplePie(chart(L(1e9, -1e9 + 1)), kFont); }),
              framed("Error in SimplePie():\n\n1e+12 points asked for; at most 4000000 can be made."));
}

TEST_F(Charts, GraphLinesAxesAndWidths) {
    Value c = chart(L(L(L(-8, -4), L(8, 4)), L(L(-8, 4), L(8, -4)), L(L(-8, 2), L(8, 2))), L("a", "b"), L(0, 3));
    SimpleGrapher(c, kFont, 0, 0);
    std::vector<Box> text = legendBoxes(field(c, 3), field(c, 1));
    wk::drawLines(ref, colourOf(1), px(-8), py(-4), px(8), py(4));
    wk::setPenColor(ref, colourOf(2));
    wk::setPenWidth(ref, 3);
    wk::drawLine(ref, px(-8), py(4), px(8), py(-4));
    wk::setPenWidth(ref, 1);
    wk::drawLines(ref, colourOf(3), px(-8), py(2), px(8), py(2));  // the third width is missing: 0
    wk::drawLines(ref, wk::BLACK, px(-10), py(0), px(10), py(0));
    wk::drawLines(ref, wk::BLACK, px(0), py(-5), px(0), py(5));
    EXPECT_EQ(differences(pm, ref, text), std::vector<std::string>{});
    for (const Box& b : text) EXPECT_TRUE(inked(pm, b));
    EXPECT_EQ(Lib().WorldWindow, L(L(-10, -5), L(10, 5)));  // the graph keeps the scale
}

TEST_F(Charts, GraphWidthsThatAreNoSizeDrawThinLines) {
    Value series = L(L(L(-8, -4), L(8, 4)));
    for (Value widths : {Value(std::nan("")), Value(-5), Value(L()), Value(L(L(7)))}) {
        ClearPixmap();
        SimpleGrapher(chart(series, L(), widths), kFont, 0, 0);
        int thin = countOf(pm, colourOf(1));
        EXPECT_GT(thin, 200) << printed(widths);
        EXPECT_LT(thin, 260) << printed(widths);
    }
}

TEST_F(Charts, MarkersSitOnThePointsAlsoOfASeriesOfOnePoint) {
    Value c = chart(L(L(L(2, 1)), L(L(-8, -4), L(-6, -4))), L());
    SimpleGrapher(c, kFont, 0, 0);
    EXPECT_EQ(countOf(pm, colourOf(1)), 0);  // one point: no line
    SimpleGrapher(c, kFont, 0.7, 0);          // cut to 0: still no markers
    EXPECT_EQ(countOf(pm, colourOf(1)), 0);
    SimpleGrapher(c, kFont, 1, 0);
    // {2, 1} is pixel {180.4, 80.6}; the marker's radius is 0.05 world units (0.75 px by 1.0 px).
    int n = countOf(pm, colourOf(1));
    EXPECT_GT(n, 0);
    EXPECT_LE(n, 9);
    EXPECT_EQ(wk::getPixel(pm, px(2), py(1)), colourOf(1));
    EXPECT_EQ(wk::getPixel(pm, px(-7), py(-4)), colourOf(2));
}

TEST_F(Charts, MarkerRadiusIsTheSmallerExtentOver200) {
    // World {{0, 0}, {20, 10}} on a 300 × 200 viewport: r = 0.05, 0.7 by 1.0 px; on {{0, 0},
    // {2, 100}} r = 0.01: the markers follow the smaller extent, not the larger.
    for (Value window : {L(L(0, 0), L(20, 10)), L(L(0, 0), L(2, 100))}) {
        InitializePixDraw(pm, kWhite, display, L(0, 0), L(L(1, 1), L(300, 200)), window);
        ClearPixmap();
        Value at = L(window[1].x() / 2, window[1].y() / 2);
        PlotMarkers(colourOf(1), L(at, "x", 3));
        int n = countOf(pm, colourOf(1));
        EXPECT_GT(n, 0) << printed(window);
        EXPECT_LE(n, 9) << printed(window);
    }
}

TEST_F(Charts, TickLabelsWalkFromZeroByTenths) {
    SimpleGrapher(chart(L(), L()), kFont, 0, 1);
    // x labels stand on row 200 at their tick; y labels end at column 300, top at their tick.
    std::vector<Box> labels;
    for (const char* t : {"0", "2", "4", "6", "8", "-2", "-4", "-6", "-8"}) {
        Box b = textBox(CHART_FONT, t, px(std::stod(t)), 0);
        b.y = 200 - (b.h - 4) - 2;
        labels.push_back(b);
    }
    for (const char* t : {"0", "1", "2", "3", "4", "-1", "-2", "-3", "-4"}) {
        Box b = textBox(CHART_FONT, t, 0, py(std::stod(t)));
        b.x = 300 - (b.w - 4) - 2;
        labels.push_back(b);
    }
    for (const Box& b : labels) EXPECT_TRUE(inked(pm, b)) << b.x << "," << b.y;
    // Nothing of "10", "-10" or "5": no ink right of the viewport, left of x = -8 at the bottom,
    // above y = 4 at the right.
    std::vector<Box> legal = labels;
    legal.push_back(textBox(kFont, "Title", 10, 2));
    legal.push_back({0, py(0), kW, 1});  // the x axis
    legal.push_back({px(0), 0, 1, kH});  // the y axis
    EXPECT_EQ(countOther(pm, kWhite, legal), 0);
    Value e = wk::getTextExtent(pm, "0");
    Box zero = textBox(CHART_FONT, "0", 0, 0);
    EXPECT_EQ(e, L(zero.w - 4, zero.h - 4));  // the tick labels' font stays set
}

TEST_F(Charts, NoTickLabelsWhereZeroIsNotStrictlyInside) {
    InitializePixDraw(pm, kWhite, display, L(0, 0), L(L(1, 1), L(300, 200)), L(L(0, 0), L(20, 20)));
    SimpleGrapher(chart(L(L(L(1, 1), L(19, 19))), L("a")), kFont, 1, 0);
    wk::copyBlt(ref, 0, 0, pm);
    ClearPixmap();
    SimpleGrapher(chart(L(L(L(1, 1), L(19, 19))), L("a")), kFont, 1, 1);
    EXPECT_EQ(differences(pm, ref, {}), std::vector<std::string>{});
}

TEST_F(Charts, TickWalkEndsWhereAStepIsLostToRounding) {
    // Extents of a few denormals: a tenth of them rounds to 0.
    InitializePixDraw(pm, kWhite, display, L(0, 0), L(L(1, 1), L(300, 200)), L(L(-1e-323, -1e-323), L(1e-323, 1e-323)));
    ASSERT_EQ(wk::test::takeConsole(), "");
    SimpleGrapher(chart(L(), L()), kFont, 0, 1);
}

TEST_F(Charts, GraphAfterAPieIsInPixels) {
    SimplePie(chart(L(1)), kFont);
    ClearPixmap();
    PlotMarkers(colourOf(1), L(L(150, 100)));  // r = 199/200 px about pixel {150, 101}
    EXPECT_EQ(wk::getPixel(pm, 150, 101), colourOf(1));
    EXPECT_LE(countOf(pm, colourOf(1)), 6);
}

TEST_F(Charts, MalformedRecordsAndFontsDrawWhatThereIs) {
    const Value wide = L("t", L(L(L(0, 0), L(1, 1))), L(), 1e12);
    for (Value c : {Value(5), L(), L("t"), L(L(1), 7, 8, 9), L("t", "abc", "xyz", L(1, 2)), wide}) {
        for (Value font : {kFont, Value(0), L(), L("Arial", std::nan(""), L()), L("Arial", -4, 2), L("Arial", 1e12, 0)}) {
            SimpleGrapher(c, font, 1, 1);
            SimpleHisto(c, font);
            SimplePie(c, font);
        }
    }
    EXPECT_EQ(wk::test::takeConsole(), "");
}
