/*
 * Tests for the pixmap drawing routines. InitializePixDraw nominates a pixmap, stores its window,
 * position and back colour, and sets the world-to-pixel scale. The polygon, polyline and clipped
 * drawing calls then map world points through that scale, and S_DrawSequenceXor inverts pixels
 * directly. The fixture starts each test from LibraryTest. Expected results are read back colour
 * by colour with pixelsOf, and unitScale makes world and pixel coordinates agree apart from the
 * flipped y. Drawing before InitializePixDraw must end fatally, as one test checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <utility>

#include "library/polypic/pixdraw.h"
#include "library/scale/scale.h"
#include "library/types/libstate.h"
#include "platform/testing.h"
#include "tests/support/library_test.h"
#include "platform/winkit.h"

namespace {
using Pixels = std::set<std::pair<int, int>>;

// Compared by value against wk::getPixel; a fractional colour such as kRed + 0.9 is drawn as kRed
// in the clipped-polygon test.
constexpr int kRed = wk::BRIGHTRED, kBlue = wk::BRIGHTBLUE, kGreen = wk::BRIGHTGREEN;

// New pixmaps read back as colour 0 everywhere, which the tests below rely on when they count
// untouched pixels.
int newPixmap(int w, int h) { return wk::createEx(wk::PIXMAP, "", 0, 0, 0, w, h, 0, 0); }

// The pixels of the pixmap that have the colour.
Pixels pixelsOf(int pm, int colour) {
    // Only the image's width and height are used; each pixel is read again through wk::getPixel so
    // the colours compare in the library's own encoding.
    QImage img = wk::test::image(pm);
    Pixels out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (wk::getPixel(pm, x, y) == colour) out.insert({x, y});
    return out;
}

using testsupport::fatalText;

class PixDraw : public testsupport::LibraryTest {
protected:
    // One world unit per pixel: x' = x, y' = 40 - y.
    int unitScale(int w = 40, int h = 40) {
        int pm = newPixmap(w, h);
        // Back colour 0 and display window 0; the viewport and world window are both {0,0}-{w,h},
        // so only y is flipped.
        InitializePixDraw(pm, 0, 0, L(0, 0), L(L(0, 0), L(w, h)), L(L(0, 0), L(w, h)));
        return pm;
    }
    // The pen colour the pixmap has now, seen through a 1-px line at row 0.
    static int penColour(int pm) {
        // Draws with whatever pen the pixmap now holds and so overwrites row 0; call it last in a
        // test.
        wk::drawLine(pm, 0, 0, 3, 0);
        return wk::getPixel(pm, 1, 0);
    }
};
}  // namespace

TEST_F(PixDraw, InitializePixDrawNominatesWithoutClearing) {
    int pm = newPixmap(20, 10);
    // Scale factors come from (320 - 1) / 20 = 15.95 and (248 - 1) / 20 = 12.35. The stored back
    // colour equals kBlue, so the fraction is dropped.
    InitializePixDraw(pm, 16711680.9, 7, L(4, 4), L(L(1, 1), L(320, 248)), L(L(0, 0), L(20, 20)));
    const LibraryState& s = Lib();
    EXPECT_EQ(L(s.NominatedPixmap, s.DisplayWindow, s.PixmapBackColor), L(pm, 7, kBlue));
    EXPECT_EQ(s.PixmapPosition, L(4, 4));
    EXPECT_EQ(s.ScaleFactors, L(15.95, 12.35));
    // 20 x 10 = 200 pixels, all still 0, so initialising does not clear; ClearPixmap then paints
    // every pixel with the back colour.
    EXPECT_EQ(pixelsOf(pm, 0).size(), 200u);
    ClearPixmap();
    EXPECT_EQ(pixelsOf(pm, kBlue).size(), 200u);
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(PixDraw, InitializePixDrawWithABadViewportStoresAllButTheScale) {
    int pm = newPixmap(20, 10);
    // The viewport's two x values are equal. SetScale prints the error and pauses for a key, but
    // the pixmap, window and colour are still stored.
    InitializePixDraw(pm, kRed, 3, L(0, 0), L(L(1, 1), L(1, 248)), L(L(0, 0), L(20, 20)));
    EXPECT_EQ(wk::test::takeConsole(),
              "SCALING ERROR: Viewport =\n{{1,1},{1,248}}\nis not a rising diagonal, in SetScale().\n\n<pause><key>");
    EXPECT_EQ(L(Lib().NominatedPixmap, Lib().DisplayWindow, Lib().PixmapBackColor), L(pm, 3, kRed));
    EXPECT_EQ(Lib().Viewport, L());
    // With no viewport stored, drawing is expected to end fatally rather than come back normally,
    // and nothing reaches the pixmap.
    EXPECT_NE(fatalText([] { S_DrawPolygon(kRed, 1, L(L(1, 1), L(5, 1), L(5, 5))); }), "(returned)");
    EXPECT_EQ(pixelsOf(pm, kRed).size(), 0u);
}

TEST_F(PixDraw, DrawingBeforeInitialisationIsFatal) {
    int pm = newPixmap(20, 10);
    Value tri = L(L(1, 1), L(5, 1), L(5, 5));
    // Each entry names the routine that must appear in the fatal message.
    struct Case { const char* name; std::function<void()> call; } cases[] = {
        {"S_DrawPolygon", [&] { S_DrawPolygon(kRed, 1, tri); }},
        {"S_DrawPolyline", [&] { S_DrawPolyline(kRed, tri, 0); }},
        {"WorldMousePosition", [] { WorldMousePosition(3, 4); }},
        {"S_DrawPolygonClip", [&] { S_DrawPolygonClip(kRed, 1, tri); }},
        {"S_DrawPolylineClip", [&] { S_DrawPolylineClip(kRed, tri); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fatalText(c.call), std::string("Fatal Error:\n\nError: called from routine \"") + c.name +
                                         "\"\nFunction InitializePixDraw() has not been executed.\n\n"
                                         "Program will close.\n\n");
    EXPECT_EQ(pixelsOf(pm, kRed).size(), 0u);
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(PixDraw, WorldMousePositionMapsBackUnrounded) {
    newPixmap(400, 300);
    InitializePixDraw(1, 0, 0, L(0, 0), L(L(1, 1), L(320, 248)), L(L(0, 0), L(20, 20)));
    // With y flipped, the viewport's bottom-left pixel (1, 248) is the world origin and the
    // top-right (320, 1) is world {20, 20}.
    EXPECT_EQ(WorldMousePosition(1, 248), L(0, 0));
    EXPECT_EQ(WorldMousePosition(320, 1), L(20, 20));
    // 16.95 = 1 + 15.95 and 235.65 = 248 - 12.35, so the reverse mapping gives world {1, 1}
    // without rounding.
    Value one = WorldMousePosition(16.95, 235.65);
    EXPECT_DOUBLE_EQ(one.x(), 1);
    EXPECT_DOUBLE_EQ(one.y(), 1);
    // Points outside the viewport are not clamped: x 400 passes world 20 and y 300 falls below
    // world 0.
    Value beyond = WorldMousePosition(400, 300);
    EXPECT_GT(beyond.x(), 20);
    EXPECT_LT(beyond.y(), 0);
}

TEST_F(PixDraw, PolygonCoordinatesReachTheToolkitUnrounded) {
    int pm = newPixmap(330, 250);
    InitializePixDraw(pm, 0, 0, L(0, 0), L(L(1, 1), L(320, 248)), L(L(0, 0), L(20, 20)));
    // World {1, 1} is the pixel {16.95, 235.65}, cut to (16, 235); {1.1, 1.1} is {18.545, 234.415},
    // cut to (18, 234). Rounded, the square would cover columns 17 to 19 and rows 234 to 236.
    S_DrawPolygon(kRed, 1, L(L(1, 1), L(1.1, 1), L(1.1, 1.1), L(1, 1.1)));
    // The cut corners (16, 234) to (18, 235) give three columns by two rows of fill.
    EXPECT_EQ(pixelsOf(pm, kRed), (Pixels{{16, 234}, {17, 234}, {18, 234}, {16, 235}, {17, 235}, {18, 235}}));
}

TEST_F(PixDraw, PolygonsAreCutTowardZeroAndLinesRoundedDown) {
    int pm = unitScale();
    // x' = -0.5 is cut to column 0 by the toolkit; the polyline rounds it down to -1, off the pixmap.
    S_DrawPolygon(kRed, 1, L(L(-0.5, 30), L(3.5, 30), L(3.5, 20), L(-0.5, 20)));
    Pixels red = pixelsOf(pm, kRed);
    // x 3.5 is cut to column 3, and y' = 40 - 30 = 10 and 40 - 20 = 20. Column 4 staying clear
    // shows 3.5 was not rounded up.
    EXPECT_TRUE(red.count({0, 15}) && red.count({3, 10}) && red.count({3, 20}));
    EXPECT_FALSE(red.count({4, 15}));
    S_DrawPolyline(kBlue, L(L(-0.5, 35), L(-0.5, 25)), 0);
    EXPECT_EQ(pixelsOf(pm, kBlue).size(), 0u);
}

// A zero fill flag draws only the outline, so the centre (15, 15) stays 0. A flag of 0.5 fills
// just as 1 does.
TEST_F(PixDraw, PolygonFillIsAFlag) {
    int pm = unitScale();
    Value square = L(L(10, 30), L(20, 30), L(20, 20), L(10, 20));
    S_DrawPolygon(kRed, 0, square);
    EXPECT_TRUE(pixelsOf(pm, kRed).count({10, 15}));
    EXPECT_EQ(wk::getPixel(pm, 15, 15), 0);
    S_DrawPolygon(kBlue, 0.5, square);
    EXPECT_EQ(wk::getPixel(pm, 15, 15), kBlue);
    // The "x" entry is skipped. The repeated point leaves a line from (30, 10) to (35, 5), and
    // (32, 8) lies on it.
    S_DrawPolygon(kRed, 1, L(L(30, 30), L(30, 30), "x", L(35, 35)));  // no area: a line
    EXPECT_TRUE(pixelsOf(pm, kRed).count({32, 8}));
}

TEST_F(PixDraw, PolylineSegmentsOnWholePixels) {
    int pm = unitScale();
    // {10.7, 30.2} is the pixel {10.7, 9.8}: rounded down to (10, 9).
    S_DrawPolyline(kRed, L(L(10.7, 30.2), L(20.9, 30.2), "x", L(20.9, 20.5)), 0);
    Pixels red = pixelsOf(pm, kRed);
    // 20.9 rounds down to column 20 and y 20.5 to row 19. Only interior pixels are checked, so
    // endpoint handling is left free.
    for (int x = 11; x < 20; ++x) EXPECT_TRUE(red.count({x, 9})) << x;
    for (int y = 10; y < 19; ++y) EXPECT_TRUE(red.count({20, y})) << y;
    for (const auto& [x, y] : red) EXPECT_TRUE(y == 9 || x == 20) << x << "," << y;  // not closed
    // (21, 10) would mean 20.9 was rounded up; (10, 10) would belong to a segment closing the
    // shape.
    EXPECT_FALSE(red.count({21, 10}) || red.count({10, 10}));
}

TEST_F(PixDraw, PolylineOfFewerThanTwoPointsOnlySetsThePen) {
    int pm = unitScale();
    for (Value pts : {L(), L(L(5, 5))}) {
        S_DrawPolyline(kGreen, pts, 0);
        EXPECT_EQ(pixelsOf(pm, kGreen).size(), 0u);
    }
    // Although nothing is drawn, the pen keeps the colour S_DrawPolyline was given.
    EXPECT_EQ(penColour(pm), kGreen);
}

TEST_F(PixDraw, PolylineWidthsBelowOneDrawThinLines) {
    // A fractional, negative or zero width all draw a one-pixel line at y' = 40 - 20 = 20.
    for (Value width : {Value(0.9), Value(-3), Value(0)}) {
        int pm = unitScale();
        S_DrawPolyline(kRed, L(L(5, 20), L(30, 20)), width);
        Pixels red = pixelsOf(pm, kRed);
        EXPECT_TRUE(red.count({15, 20})) << printed(width);
        for (const auto& [x, y] : red) EXPECT_EQ(y, 20) << printed(width);
    }
}

TEST_F(PixDraw, WidePolylinesUseAWidePenAndRestoreIt) {
    int pm = unitScale();
    S_DrawPolyline(kRed, L(L(5, 20), L(30, 20)), 3.7);
    Pixels red = pixelsOf(pm, kRed);
    // Width 3.7 covers rows 19 to 21 but not 17 or 23, so the pen is three pixels wide around the
    // line.
    EXPECT_TRUE(red.count({15, 19}) && red.count({15, 20}) && red.count({15, 21}));
    EXPECT_FALSE(red.count({15, 17}) || red.count({15, 23}));
    wk::setPenColor(pm, kBlue);
    // A line drawn straight through the toolkit afterwards is one pixel thick, so the wide pen was
    // not left behind.
    wk::drawLine(pm, 5, 30, 30, 30);
    Pixels blue = pixelsOf(pm, kBlue);
    EXPECT_TRUE(blue.count({15, 30}));
    for (const auto& [x, y] : blue) EXPECT_EQ(y, 30);
    wk::setPenWidth(pm, 2);
    S_DrawPolyline(kRed, L(L(5, 10), L(30, 10)), 5);
    // A width set before the call comes back after a wide polyline.
    EXPECT_EQ(wk::getPenWidth(pm), 2);
}

TEST_F(PixDraw, ClippedPolygonStaysInsideTheOpenViewport) {
    int pm = newPixmap(40, 40);
    // The viewport is 20 pixels over 20 world units: x' = 10 + x and y' = 30 - y.
    InitializePixDraw(pm, 0, 0, L(0, 0), L(L(10, 10), L(30, 30)), L(L(0, 0), L(20, 20)));
    S_DrawPolygonClip(kRed + 0.9, 1, L(L(-5, -5), L(25, -5), L(25, 5), L(-5, 5)));
    Pixels red = pixelsOf(pm, kRed);
    EXPECT_TRUE(red.count({11, 29}) && red.count({14, 25}) && red.count({29, 25}));
    // World y 0..5 maps to rows 25..30, and x is clipped to world 0..20, which is columns 10..30.
    for (const auto& [x, y] : red) EXPECT_TRUE(x >= 10 && x <= 30 && y >= 25 && y <= 30) << x << "," << y;
    // Unlike S_DrawPolygon, the clipped variant treats 0.5 as no fill: the square spans pixels
    // 12..18, its edge is drawn and its centre stays 0.
    S_DrawPolygonClip(kBlue, 0.5, L(L(2, 18), L(8, 18), L(8, 12), L(2, 12)));  // fill cut to 0
    EXPECT_TRUE(pixelsOf(pm, kBlue).count({12, 15}));
    EXPECT_EQ(wk::getPixel(pm, 15, 15), 0);
}

TEST_F(PixDraw, ClippedVariantsDrawNothingWhollyOutside) {
    int pm = newPixmap(40, 40);
    InitializePixDraw(pm, 0, 0, L(0, 0), L(L(10, 10), L(30, 30)), L(L(0, 0), L(20, 20)));
    wk::setPenColor(pm, kGreen);
    S_DrawPolygonClip(kRed, 1, L(L(25, 5), L(35, 5), L(35, 15)));
    S_DrawPolygonClip(kRed, 1, L());
    S_DrawPolylineClip(kRed, L(L(-5, 5), L(-1, 25)));
    S_DrawPolylineClip(kRed, L(L(5, 5)));
    EXPECT_EQ(pixelsOf(pm, kRed).size(), 0u);
    // Nothing is drawn, and unlike S_DrawPolyline with fewer than two points, the pen colour is
    // left unchanged.
    EXPECT_EQ(penColour(pm), kGreen);
}

TEST_F(PixDraw, ClippedPolylineKeepsTheVisiblePieceOfEachSegment) {
    int pm = newPixmap(40, 40);
    InitializePixDraw(pm, 0, 0, L(0, 0), L(L(10, 10), L(30, 30)), L(L(0, 0), L(20, 20)));
    // The first segment is clipped at world x = 0 (pixel x 10 to 20 on row 20); the second at
    // world y = 20 (rows 20 up to 10 in column 20).
    S_DrawPolylineClip(kRed, L(L(-10, 10), L(10, 10), L(10, 40)));
    Pixels red = pixelsOf(pm, kRed);
    for (int x = 11; x < 20; ++x) EXPECT_TRUE(red.count({x, 20})) << x;
    for (int y = 11; y < 20; ++y) EXPECT_TRUE(red.count({20, y})) << y;
    for (const auto& [x, y] : red) EXPECT_TRUE(x > 9 && x < 31 && y > 9 && y < 31) << x << "," << y;
    // (25, 15) lies on the chord from start to end, so its absence shows the segments are clipped
    // one by one, not as a closed shape.
    EXPECT_FALSE(red.count({25, 15}));
}

TEST_F(PixDraw, SequenceXorInvertsOnePixelPerColumn) {
    // One pixel per column, or per row when vertical: (0,0) to (2,6) inverts only three pixels. In
    // the three-point case the shared vertex (6,3) is inverted by both segments and so ends
    // unchanged. Negative points are dropped and "x" is skipped.
    struct Case { Value points; Pixels inverted; } cases[] = {
        {L(L(1, 1), L(4, 2)), {{1, 1}, {2, 1}, {3, 1}, {4, 2}}},
        {L(L(4, 2), L(1, 1)), {{1, 1}, {2, 1}, {3, 1}, {4, 2}}},
        {L(L(5, 7), L(5, 3)), {{5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}},
        {L(L(0, 0), L(2, 6)), {{0, 0}, {1, 3}, {2, 6}}},
        {L(L(2, 1), L(6, 3), L(9, 4)), {{2, 1}, {3, 1}, {4, 2}, {5, 2}, {7, 3}, {8, 3}, {9, 4}}},
        {L(L(6, 6)), {{6, 6}}},
        {L(L(-3, -3), L(2, 2)), {{0, 0}, {1, 1}, {2, 2}}},
        {L(L(1, 1), "x", L(3, 1)), {{1, 1}, {2, 1}, {3, 1}}},
        {L(), {}},
    };
    for (const auto& c : cases) {
        int pm = newPixmap(12, 12);
        // On a red background, XOR with kRed + kBlue reads back as kBlue. A second pass restores
        // all 12 x 12 = 144 red pixels.
        wk::setWindowBackColor(pm, kRed);
        S_DrawSequenceXor(pm, c.points, kRed + kBlue);
        EXPECT_EQ(pixelsOf(pm, kBlue), c.inverted) << printed(c.points);
        S_DrawSequenceXor(pm, c.points, kRed + kBlue);
        EXPECT_EQ(pixelsOf(pm, kRed).size(), 144u) << printed(c.points);
    }
}

TEST_F(PixDraw, SequenceXorOnFarAndBadPointsEndsQuickly) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    int pm = newPixmap(8, 8);
    // Huge, infinite and NaN coordinates must end without stepping pixel by pixel. Any pixel drawn
    // may lie only on row 3 or column 5.
    S_DrawSequenceXor(pm, L(L(-1e18, 3), L(1e18, 3)), kRed);
    S_DrawSequenceXor(pm, L(L(5, -1e18), L(5, 1e18)), kRed);
    S_DrawSequenceXor(pm, L(L(1e300, 1), L(2e300, 1)), kRed);
    S_DrawSequenceXor(pm, L(L(nan, 1), L(3, 1), L(3, nan), L(-inf, 2), L(inf, 2)), kRed);
    S_DrawSequenceXor(0, L(L(1, 1), L(3, 3)), kRed);
    Pixels red = pixelsOf(pm, kRed);
    for (const auto& [x, y] : red) EXPECT_TRUE(y == 3 || x == 5) << x << "," << y;
}

TEST(PixDrawPoints, FlattenPolyline) {
    // Only the first two coordinates of each point are kept (the 5 is dropped), and non-list
    // entries are skipped.
    EXPECT_EQ(FlattenPolyline(L(L(1, 2), L(3, 4, 5), "x", L(-6, 7.5))), L(1, 2, 3, 4, -6, 7.5));
    EXPECT_EQ(FlattenPolyline(L()), L());
}

TEST(PixDrawPoints, SubdivideLineAddsRepeatedly) {
    // (10, 5) / 5 gives steps of (2, 1), added in turn to the start.
    EXPECT_EQ(SubdivideLine(L(L(0, 0), L(10, 5)), 5), L(L(0, 0), L(2, 1), L(4, 2), L(6, 3), L(8, 4), L(10, 5)));
    Value tenths = SubdivideLine(L(L(0, 0), L(1, 1)), 10);
    ASSERT_EQ(tenths.size(), 11u);
    double sum = 0;
    for (int i = 0; i < 10; ++i) sum += 0.1;
    // The last point is ten additions of 0.1, which differs from 1.0, so it is not the given
    // endpoint.
    EXPECT_EQ(tenths[10], L(sum, sum));
    EXPECT_NE(sum, 1.0);
    // A count of 2.9 acts as 2, and a count of 0 yields only the start.
    EXPECT_EQ(SubdivideLine(L(L(3, 4), L(9, 9)), 2.9), L(L(3, 4), L(6, 6.5), L(9, 9)));
    EXPECT_EQ(SubdivideLine(L(L(3, 4), L(9, 9)), 0), L(L(3, 4)));
}
