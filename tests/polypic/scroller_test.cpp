/*
 * Tests for the scroller. InitializeScroller loads a bitmap into the source pixmap at (1, 1),
 * nominates the view and sets the scale. Scroll(step, flag) then moves one shared position, which
 * wraps around, and copies source columns (flag 1) or rows (flag 0) into the view's columns and
 * rows from 1 on. The fixture's bitmap gives every pixel a colour built from its own column and
 * row by code(). horizontalMismatch and verticalMismatch can therefore check each view pixel
 * against the column or row shown() says position p should show. Message boxes are answered
 * automatically and their texts kept in warnings.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "library/polypic/scroller.h"
#include "library/types/libstate.h"
#include "platform/testing.h"
#include "platform/winkit.h"
#include "tests/support/library_test.h"

namespace {

using testsupport::fatalText;
using testsupport::framed;

// Source pixel (column, row), 1-based as the scroller counts, holds a colour that names both:
// red the column's low byte, blue the row's low byte, green their high nibbles.
int code(int column, int row) {
    // code(300, 2): r = 44, b = 2, g = 1, giving 44 + 256 + 131072 = 131372. Colours differ for
    // every column and row below 4096.
    int r = column & 255, b = row & 255, g = ((column >> 8) & 15) | ((row >> 8) & 15) << 4;
    return r + 256 * g + 65536 * b;
}

// The source column a view column shows at position p (the wrap-around of columns 1..SW-1).
int shown(long long p, int c, int sw) { return 1 + static_cast<int>((p + c - 2) % (sw - 1)); }

int newPixmap(int w, int h) { return wk::createEx(wk::PIXMAP, "", 0, 0, 0, w, h, 0, 0); }

class Scroller : public testsupport::LibraryTest {
protected:
    // Holds band.bmp; each fixture call writes the same path again.
    QTemporaryDir dir;
    std::vector<std::string> warnings;
    int view = 0, source = 0;
    // View width and height, then source width and height, all set by start.
    int W = 0, H = 0, SW = 0, SH = 0;

    void SetUp() override {
        LibraryTest::SetUp();
        // Each warning box is recorded and answered with continue, so loading never waits for
        // input.
        wk::test::setResponder([this](const wk::test::BoxRequest& r) {
            warnings.push_back(r.text);
            return wk::test::WARN_CONTINUE;
        });
    }
    void TearDown() override {
        // Cleared because the responder captures this fixture.
        wk::test::setResponder({});
        LibraryTest::TearDown();
    }

    // A bitmap file of w x h whose pixel (x, y) holds code(x + 1, y + 1): drawn at (1,1), source
    // pixel (c, r) holds code(c, r).
    std::string fixture(int w, int h) {
        // The image is one pixel smaller than the source each way, so drawn at (1, 1) it fills
        // source columns 1..SW-1 and leaves row and column 0 black.
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, wk::test::toRgb(code(x + 1, y + 1)));
        std::string path = dir.filePath("band.bmp").toStdString();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP"));
        return path;
    }

    // Source and view pixmaps of the given sizes, the scroller set up on the fixture.
    void start(int sw, int sh, int w, int h) {
        SW = sw, SH = sh, W = w, H = h;
        view = newPixmap(w, h);
        source = newPixmap(sw, sh);
        // The view goes in display window 5 at position (10, 20), and its viewport covers the
        // whole view.
        EXPECT_EQ(InitializeScroller(view, 5, L(10, 20), source, fixture(sw - 1, sh - 1), L(sw, sh),
                                     L(L(1, 1), L(w, h)), L(L(0, 0), L(20, 20))),
                  1);
    }

    // The first view pixel (columns and rows 1..W-1, 1..H-1) that differs from what position p
    // shows, or "" when all match.
    std::string horizontalMismatch(long long p) const {
        QImage img = wk::test::image(view);
        // Starts at 1 because row and column 0 are never written. With SW 1680, position 1679 puts
        // source column 1 + (1678 % 1679) = 1679 in view column 1.
        for (int r = 1; r < H; ++r)
            for (int c = 1; c < W; ++c)
                if (int got = wk::test::fromRgb(img.pixel(c, r)); got != code(shown(p, c, SW), r))
                    return "column " + std::to_string(c) + " row " + std::to_string(r) + " shows " + std::to_string(got);
        return "";
    }
    std::string verticalMismatch(long long p) const {
        QImage img = wk::test::image(view);
        for (int r = 1; r < H; ++r)
            for (int c = 1; c < W; ++c)
                if (int got = wk::test::fromRgb(img.pixel(c, r)); got != code(c, shown(p, r, SH)))
                    return "column " + std::to_string(c) + " row " + std::to_string(r) + " shows " + std::to_string(got);
        return "";
    }
    // Column 0 and row 0 of the view are never written.
    bool edgesUntouched() const {
        for (int c = 0; c < W; ++c)
            if (wk::getPixel(view, c, 0) != 0) return false;
        for (int r = 0; r < H; ++r)
            if (wk::getPixel(view, 0, r) != 0) return false;
        return true;
    }
    bool viewAll(int colour) const {
        for (int r = 0; r < H; ++r)
            for (int c = 0; c < W; ++c)
                if (wk::getPixel(view, c, r) != colour) return false;
        return true;
    }
};

TEST_F(Scroller, InitialiseLoadsTheSourceAtOneOneAndNominatesTheViewUndrawn) {
    start(40, 12, 16, 8);
    const LibraryState& s = Lib();
    EXPECT_EQ(L(s.ScrollView, s.ScrollSource, s.ScrollPosition, s.ScrollerInitialised), L(view, source, 1, 1));
    EXPECT_EQ(s.ScrollSourceSize, L(40, 12));
    EXPECT_EQ(s.ScrollViewSize, L(16, 8));
    EXPECT_EQ(L(s.NominatedPixmap, s.PixmapBackColor, s.DisplayWindow), L(view, wk::BRIGHTWHITE, 5));
    EXPECT_EQ(s.PixmapPosition, L(10, 20));
    EXPECT_EQ(s.Viewport, L(L(1, 1), L(16, 8)));
    EXPECT_EQ(s.WorldWindow, L(L(0, 0), L(20, 20)));
    EXPECT_EQ(wk::getPixel(source, 0, 0), 0);
    EXPECT_EQ(wk::getPixel(source, 1, 1), code(1, 1));
    EXPECT_EQ(wk::getPixel(source, 39, 11), code(39, 11));
    EXPECT_TRUE(viewAll(0));
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(wk::test::takeConsole(), "");
}

// From position 1 at one column per call, and back: start, middle, the two-copy path at and past
// the seam, the seam itself (positions SW and 1 alike).
TEST_F(Scroller, HorizontalViewFollowsTheWrapAroundRule) {
    start(1680, 10, 320, 9);
    struct Case { double step; int position; } cases[] = {
        {-1, 1680}, {-1, 1679}, {-1, 1678}, {1, 1679}, {1, 1680}, {1, 1}, {1, 2}, {797, 799},
        {561, 1360},  // p + W = SW: two copies, the second empty
        {1, 1361},    // p + W = SW + 1: the same
        {1, 1362}, {200, 1562}, {117, 1679}, {1, 1680}, {1, 1}, {-2, 1680}, {-319, 1361}, {-1, 1360},
        {-1, 1359},
    };
    for (const Case& c : cases) {
        Scroll(c.step, 1);
        // ASSERT stops at the first wrong position, since each later case steps on from it.
        ASSERT_EQ(Lib().ScrollPosition, c.position) << "step " << c.step;
        EXPECT_EQ(horizontalMismatch(c.position), "") << "position " << c.position;
    }
    EXPECT_TRUE(edgesUntouched());
}

TEST_F(Scroller, TheSeamShowsTheStartThenTheLastColumnFirst) {
    start(1680, 10, 320, 9);
    // Stepping back from 1 wraps to 1680, which shows the same columns as position 1.
    Scroll(-1, 1);
    EXPECT_EQ(Lib().ScrollPosition, 1680);
    for (int c = 1; c <= 319; ++c) ASSERT_EQ(wk::getPixel(view, c, 4), code(c, 4)) << c;
    Scroll(-1, 1);
    EXPECT_EQ(Lib().ScrollPosition, 1679);
    // At 1679 the last source column comes first, then columns 1 onward.
    EXPECT_EQ(wk::getPixel(view, 1, 4), code(1679, 4));
    for (int c = 2; c <= 319; ++c) ASSERT_EQ(wk::getPixel(view, c, 4), code(c - 1, 4)) << c;
}

TEST_F(Scroller, VerticalViewFollowsTheSameRuleWithRows) {
    start(30, 120, 20, 50);
    struct Case { double step; int position; } cases[] = {
        {1, 2}, {-1, 1}, {-1, 120}, {-1, 119}, {-48, 71}, {1, 72}, {-42, 30}, {40, 70}, {200, 1}, {-1, 120},
    };
    for (const Case& c : cases) {
        Scroll(c.step, 0);
        ASSERT_EQ(Lib().ScrollPosition, c.position) << "step " << c.step;
        EXPECT_EQ(verticalMismatch(c.position), "") << "position " << c.position;
    }
    EXPECT_TRUE(edgesUntouched());
}

TEST_F(Scroller, StepsWithFractionsAreCutTowardZero) {
    start(100, 6, 20, 5);
    struct Case { double step; int position; } cases[] = {
        {1.9, 2}, {1.7, 3}, {-1.9, 2}, {0.9, 2}, {-0.9, 2}, {10.5, 12}, {-11.99, 1}, {-1.2, 100},
    };
    for (const Case& c : cases) {
        Scroll(c.step, 1);
        EXPECT_EQ(Lib().ScrollPosition, c.position) << "step " << c.step;
        EXPECT_EQ(horizontalMismatch(c.position), "") << "position " << c.position;
    }
}

TEST_F(Scroller, AStepThatLeavesTheRangeLandsOnTheEndWhateverItsSize) {
    start(100, 6, 20, 5);
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { int from; double step; int position; } cases[] = {
        {98, 5, 1},     {98, 3, 1},      {98, 2, 100},   {3, -3, 100},  {3, -10, 100},
        {50, 21, 71},   {50, 500, 1},    {50, -500, 100}, {50, 1e15, 1}, {50, -1e15, 100},
        {50, inf, 1},   {50, -inf, 100}, {1073741823, 2147483647.0, 1},
    };
    for (const Case& c : cases) {
        Lib().ScrollPosition = c.from;
        Scroll(c.step, 1);
        EXPECT_EQ(Lib().ScrollPosition, c.position) << c.from << " + " << c.step;
        EXPECT_EQ(horizontalMismatch(c.position), "") << c.from << " + " << c.step;
    }
}

TEST_F(Scroller, ANaNStepStaysAndRedraws) {
    start(100, 6, 20, 5);
    // The position stays at 1, but the view is still copied.
    Scroll(std::nan(""), 1);
    EXPECT_EQ(Lib().ScrollPosition, 1);
    EXPECT_EQ(horizontalMismatch(1), "");
}

TEST_F(Scroller, AnyOtherDirectionFlagChangesAndCopiesNothing) {
    start(100, 6, 20, 5);
    Scroll(7, 1);
    wk::setWindowBackColor(view, wk::BRIGHTGREEN);
    // Only flags equal to 1 or 0 act. Other numbers, NaN, lists and the string "1" leave the
    // position at 8 and the green view uncopied, while 1.0 counts as 1.
    for (Value flag : {Value(2), Value(-1), Value(0.5), Value(1.5), Value(std::nan("")), L(), L(1), Value("1")}) {
        Scroll(3, flag);
        EXPECT_EQ(Lib().ScrollPosition, 8) << flag;
        EXPECT_TRUE(viewAll(wk::BRIGHTGREEN)) << flag;
    }
    Scroll(3, 1.0);
    EXPECT_EQ(Lib().ScrollPosition, 11);
}

TEST_F(Scroller, OnePositionServesBothDirections) {
    start(200, 40, 20, 10);
    Scroll(99, 1);
    EXPECT_EQ(Lib().ScrollPosition, 100);
    Scroll(-1, 0);  // row 99 lies past the last row, 40: it counts as a step up and lands on 1
    EXPECT_EQ(Lib().ScrollPosition, 1);
    EXPECT_EQ(verticalMismatch(1), "");
    // The same position, now 39, then drives a horizontal step to 44.
    Scroll(38, 0);
    EXPECT_EQ(Lib().ScrollPosition, 39);
    EXPECT_EQ(verticalMismatch(39), "");
    Scroll(5, 1);
    EXPECT_EQ(Lib().ScrollPosition, 44);
    EXPECT_EQ(horizontalMismatch(44), "");
}

TEST_F(Scroller, ASourceAsWideAsTheViewWrapsAtEveryPosition) {
    // Columns 1..23 of the source fill view columns 1..23 exactly, so every position wraps.
    start(24, 6, 24, 5);
    for (int i = 0; i < 30; ++i) {
        Scroll(1, 1);
        long long p = Lib().ScrollPosition;
        ASSERT_EQ(horizontalMismatch(p), "") << "position " << p;
    }
}

TEST_F(Scroller, ASourceNarrowerThanTheViewIsFatalNamingTheViewWidth) {
    view = newPixmap(320, 20);
    source = newPixmap(319, 400);
    // The source is one pixel narrower than the view, and the message names the view's width.
    std::string text = fatalText([&] {
        InitializeScroller(view, 0, L(0, 0), source, fixture(318, 399), L(319, 400), L(L(1, 1), L(320, 248)),
                           L(L(0, 0), L(20, 20)));
    });
    EXPECT_EQ(text, framed("Pixmap to be scrolled is too narrow:\n(needs to be wider than 320 pixels."));
}

TEST_F(Scroller, ASourceLowerThanTheViewPasses) {
    // Only width is checked; a source lower than the view passes.
    start(320, 10, 320, 30);
    Scroll(1, 1);
    EXPECT_EQ(Lib().ScrollPosition, 2);
}

TEST_F(Scroller, ASecondInitialisationIsFatalAndChangesNothing) {
    start(40, 12, 16, 8);
    // The position is now 4, which must survive the refused second call.
    Scroll(3, 1);
    int other = newPixmap(50, 50);
    std::string text = fatalText([&] {
        InitializeScroller(other, 1, L(0, 0), other, fixture(39, 11), L(40, 12), L(L(1, 1), L(16, 8)),
                           L(L(0, 0), L(20, 20)));
    });
    EXPECT_EQ(text, framed("Error in InitialScroller():\n\nScroller is already initialled."));
    const LibraryState& s = Lib();
    EXPECT_EQ(L(s.ScrollView, s.ScrollSource, s.ScrollPosition, s.NominatedPixmap), L(view, source, 4, view));
}

TEST_F(Scroller, ScrollBeforeInitialisationDoesNothing) {
    int pm = newPixmap(10, 10);
    Lib().ScrollView = pm;  // even with a view named, nothing is copied
    Scroll(1, 1);
    Scroll(-1, 0);
    // 0 is the position left by the reset state, not a scroller position.
    EXPECT_EQ(Lib().ScrollPosition, 0);
    EXPECT_EQ(wk::getPixel(pm, 1, 1), 0);
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(Scroller, ABitmapThatFailsToLoadLeavesABlackSource) {
    view = newPixmap(20, 5);
    source = newPixmap(100, 6);
    W = 20, H = 5;
    std::string missing = dir.filePath("missing.bmp").toStdString();
    // A missing file still gives 1. The three warnings arrive in this order and the source stays
    // black.
    EXPECT_EQ(InitializeScroller(view, 0, L(0, 0), source, missing, L(100, 6), L(L(1, 1), L(20, 5)),
                                 L(L(0, 0), L(20, 20))),
              1);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Unable to open '" + missing + "', in ReadDIB",
                                                  "LoadImage in loadBitmapFrom File failed.",
                                                  "drawBitmap:GetObject failed."}));
    wk::setWindowBackColor(view, wk::BRIGHTGREEN);
    Scroll(1, 1);
    EXPECT_EQ(wk::getPixel(view, 0, 0), wk::BRIGHTGREEN);
    // Black is copied into view columns 1..19, while (0, 0) keeps the green set beforehand.
    for (int c = 1; c < 20; ++c) EXPECT_EQ(wk::getPixel(view, c, 2), 0) << c;
}

// Sizes no program gives: the copies are clipped or empty, and nothing crashes or loops.
TEST_F(Scroller, NegativeHugeAndNaNSizesNeverReachBeyondThePixmaps) {
    const double nan = std::nan("");
    struct Case { Value sourceSize; Value corner; } cases[] = {
        {L(-10, -10), L(-20, -20)},     {L(0, 0), L(0, 0)},            {L(nan, nan), L(nan, nan)},
        {L(1e12, 1e12), L(1e12, 1e12)}, {L(2e9, 2e9), L(-2e9, -2e9)}, {L(1, 1), L(1, 1)},
        {L(), L()},                     {L(2, 2), L(1, 3e9)},
    };
    std::string bitmap = fixture(29, 5);
    for (const Case& c : cases) {
        // Resetting lets each case initialise again, since a second initialisation is fatal.
        ResetLibraryState();
        int v = newPixmap(20, 5), src = newPixmap(30, 6);
        InitializeScroller(v, 0, L(0, 0), src, bitmap, c.sourceSize, L(L(1, 1), c.corner), L(L(0, 0), L(1, 1)));
        for (double step : {1.0, -1.0, 7.0, -300.0, 1e10})
            for (int flag : {0, 1}) Scroll(step, flag);
        // Pixel (0, 0) staying 0 shows no copy reached outside columns and rows from 1.
        EXPECT_EQ(wk::getPixel(v, 0, 0), 0) << c.sourceSize;
    }
    wk::test::takeConsole();
}

TEST_F(Scroller, AViewWiderThanAnyNumberIsStillTooWide) {
    view = newPixmap(20, 5);
    source = newPixmap(100, 6);
    EXPECT_EQ(fatalText([&] {
        // A viewport width of 3e9 is reported as 2147483647, the largest int.
        InitializeScroller(view, 0, L(0, 0), source, fixture(99, 5), L(100, 6), L(L(1, 1), L(3e9, 5)),
                           L(L(0, 0), L(1, 1)));
    }), framed("Pixmap to be scrolled is too narrow:\n(needs to be wider than 2147483647 pixels."));
}

}  // namespace
