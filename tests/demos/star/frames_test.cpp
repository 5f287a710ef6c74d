/*
 * Checks the star demo's frames. A frame, drawn by Run and by each tick of timer 1, clears the
 * display to magenta, draws a random number of stars from the library's seeded random source and
 * the smiley over them, then copies the display into the window. expectedStars replays the frame's
 * sequence of rand calls, so that after reseeding the test knows each star's turn, place and
 * colour. uncovered picks out the stars that later stars, the smiley or the display's edges cannot
 * hide.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <vector>

#include "library/types/libstate.h"
#include "star_fixture.h"

using namespace wk;

namespace {
struct Star {
    // x and y are world units on the 10 by 6 world.
    int turn;  // in units of 30 degrees
    double x, y;
    int colour;
};

// The stars a frame draws from the random source in its state now, and the number the source
// gives next: the frame takes the count, then per star its turn, x, y and colour.
std::vector<Star> expectedStars(std::uint64_t seed, int& next) {
    // The colour index rand(4) - 1 into a four-entry list implies rand(n) gives 1 to n. The count
    // rand(7) + 3 is then 4 to 10, the range the first test asserts.
    seedRandom(seed);
    std::vector<Star> stars(static_cast<std::size_t>(rand(7) + 3));
    const Value colours = L(YELLOW, BRIGHTRED, BRIGHTBLUE, PINK);
    for (Star& s : stars) {
        s.turn = rand(6);
        s.x = rand(100) / 10.0;
        s.y = rand(60) / 10.0;
        s.colour = cutInt(colours[static_cast<std::size_t>(rand(4) - 1)]);
    }
    // The number after the frame's draws; a frame that took one call more or fewer would leave a
    // different next number.
    next = rand(1000000);
    return stars;
}

// The box runs 2.5 to 7.5 across and 0.5 to 5.5 up around the smiley at (5,3). That is its face of
// radius 2.0 plus half a unit on each side.
bool nearSmiley(double x, double y) { return x > 2.5 && x < 7.5 && y > 0.5 && y < 5.5; }

// No later star within a unit of it, the smiley clear of it, and on the display.
bool uncovered(const std::vector<Star>& stars, std::size_t i) {
    // A later star is drawn over an earlier one, so only later stars within one unit can hide star
    // i. The 0.6 margins keep its checked area on the 10 x 6 display.
    const Star& s = stars[i];
    for (std::size_t j = i + 1; j < stars.size(); ++j)
        if (std::hypot(stars[j].x - s.x, stars[j].y - s.y) < 1.0) return false;
    return !nearSmiley(s.x, s.y) && s.x <= 9.4 && s.y <= 5.5 && s.x >= 0.6 && s.y >= 0.6;
}

QString tipOverDisplay(int window) {
    QWidget* w = test::widget(window);
    // Hiding first keeps a tip left over from an earlier call from counting. The help event is
    // sent at client point (10,10), and the result is the tip's text if one shows, else empty.
    QToolTip::hideText();
    QPoint at(10, 10);
    QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
}  // namespace

TEST_F(StarDemoTest, AFrameDrawsTheSeededStarsInTheirColoursWithBlackOutlines) {
    open();
    // Run itself draws a frame from seed 7. Reseeding to 7 before calling DrawImage directly makes
    // this frame consume the same numbers that expectedStars just replayed.
    seedRandom(7);
    run();
    int next = 0;
    std::vector<Star> stars = expectedStars(7, next);
    seedRandom(7);
    DrawImage();
    EXPECT_EQ(rand(1000000), next) << "the frame took exactly the count and four numbers per star";
    ASSERT_GE(stars.size(), 4u);
    ASSERT_LE(stars.size(), 10u);
    QImage display = test::image(StarDemo().DisplayPixmap);
    int checked = 0;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!uncovered(stars, i)) continue;
        ++checked;
        // The star's centre pixel shows its fill, and the 55 x 55 square around it must hold some
        // black outline, some fill and mostly magenta field.
        QPoint c = displayPixel(stars[i].x, stars[i].y);
        EXPECT_EQ(demotest::pixel(display, c.x(), c.y()), stars[i].colour) << "star " << i;
        QImage around = display.copy(c.x() - 27, c.y() - 27, 55, 55);
        EXPECT_GT(demotest::count(around, BLACK), 60) << "outline of star " << i;
        EXPECT_GT(demotest::count(around, stars[i].colour), 300) << "fill of star " << i;
        EXPECT_GT(demotest::count(around, MAGENTA), 1000) << "field around star " << i;
    }
    EXPECT_GE(checked, 2) << "the seed shows at least two stars in the clear";
}

TEST_F(StarDemoTest, AStarIsTurnedByItsMultipleOfThirtyDegrees) {
    open();
    run();
    std::uint64_t seed = 7;
    int next = 0;
    std::vector<Star> stars = expectedStars(seed, next);
    seedRandom(seed);
    DrawImage();
    QImage display = test::image(StarDemo().DisplayPixmap);
    int checked = 0;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!uncovered(stars, i)) continue;
        ++checked;
        const Star& s = stars[i];
        // A tip of the unturned star is at 36 degrees; turned, it lies at 36 + 30 * turn.
        double a = (36 + 30.0 * s.turn) * PI_FULL / 180;
        // 0.3 units out along the tip direction lies inside the star. 0.4 units out along the
        // direction halfway to the next tip lies outside it. For turn 2 the tip is at 96 degrees
        // and the gap at 132 degrees.
        QPoint tip = displayPixel(s.x + 0.3 * std::cos(a), s.y + 0.3 * std::sin(a));
        double b = a + 36 * PI_FULL / 180;  // between two tips, outside the star
        QPoint gap = displayPixel(s.x + 0.4 * std::cos(b), s.y + 0.4 * std::sin(b));
        EXPECT_EQ(demotest::pixel(display, tip.x(), tip.y()), s.colour) << "star " << i << " turn " << s.turn;
        EXPECT_EQ(demotest::pixel(display, gap.x(), gap.y()), MAGENTA) << "star " << i << " turn " << s.turn;
    }
    EXPECT_GE(checked, 2);
}

TEST_F(StarDemoTest, EveryFrameStartsFromAMagentaField) {
    open();
    run();
    for (int frame = 0; frame < 20; ++frame) {
        test::fireTimer(window, 1);
        QImage display = test::image(StarDemo().DisplayPixmap);
        // More than a third of the 485 x 304 display is magenta in every frame. Green, the
        // background colour set at opening, never appears.
        EXPECT_GT(demotest::count(display, MAGENTA), 485 * 304 / 3);
        EXPECT_EQ(demotest::count(display, GREEN), 0) << "the background colour is never used";
    }
}

TEST_F(StarDemoTest, RunDrawsAFrameAtOnceAndArmsTheTimerAt250) {
    open();
    run();
    EXPECT_GT(demotest::count(test::image(StarDemo().DisplayPixmap), MAGENTA), 0);
    EXPECT_EQ(shownDisplay(), test::image(StarDemo().DisplayPixmap)) << "copied into the window";
    // Run both draws a frame and arms timer 1 at 250 ms; the tick below shows the handler sets the
    // interval again.
    EXPECT_EQ(test::timerInterval(window, 1), 250);
    test::fireTimer(window, 1);
    EXPECT_EQ(test::timerInterval(window, 1), 250) << "every frame sets the timer again";
}

TEST_F(StarDemoTest, EachTickDrawsANewFrame) {
    open();
    run();
    QImage first = test::image(StarDemo().DisplayPixmap);
    test::fireTimer(window, 1);
    EXPECT_NE(test::image(StarDemo().DisplayPixmap), first);
    EXPECT_EQ(shownDisplay(), test::image(StarDemo().DisplayPixmap));
}

TEST_F(StarDemoTest, RunGivesTheHintAndShowsTheLabel) {
    open();
    // Before Run there is no tooltip over the display. Run sets Running, shows the hint label and
    // gives the tooltip; a second Run leaves the label shown.
    EXPECT_TRUE(tipOverDisplay(window).isEmpty());
    run();
    EXPECT_TRUE(StarDemo().Running);
    EXPECT_TRUE(test::widget(StarDemo().HintLabel)->isVisible());
    EXPECT_TRUE(tipOverDisplay(window).contains("Click on picture to move Mr Smiley."));
    run();
    EXPECT_TRUE(test::widget(StarDemo().HintLabel)->isVisible());
}

TEST_F(StarDemoTest, APaintRepeatsTheLastCopy) {
    open();
    run();
    QImage frame = test::image(StarDemo().DisplayPixmap);
    setPenColor(window, YELLOW);
    // The yellow square is drawn straight onto the window, so only the paint handler can remove
    // it.
    drawPolygon(window, true, L(0, 0, 300, 0, 300, 300, 0, 300));  // spoil what the window shows
    test::expose(window);
    // The expose puts the last display copy back at (4,4) and erases the rest of the client area
    // to the face colour.
    EXPECT_EQ(test::grab(window).copy(4, 4, 485, 304), frame);
    EXPECT_EQ(demotest::pixel(test::grab(window), 2, 2), FACE_COLOR) << "the rest erased to the background";
}

TEST_F(StarDemoTest, APaintBeforeRunShowsTheEmptyDisplay) {
    open();
    test::expose(window);
    EXPECT_EQ(demotest::count(test::grab(window).copy(4, 4, 485, 304), BLACK), 485 * 304);
}

TEST_F(StarDemoTest, RunWhileRunningDrawsOneExtraFrame) {
    open();
    run();
    test::fireTimer(window, 1);
    QImage before = test::image(StarDemo().DisplayPixmap);
    // Run while already running draws one more frame at once and keeps the 250 ms interval.
    run();
    EXPECT_NE(test::image(StarDemo().DisplayPixmap), before);
    EXPECT_EQ(test::timerInterval(window, 1), 250);
}

TEST_F(StarDemoTest, OtherControlsMeanNothingToTheButtonsHandler) {
    open();
    // Given the hint label's id, the buttons handler does neither Run's work nor Exit's, and the
    // timer stays unarmed at -1.
    Buttons_onClick(StarDemo().HintLabel, Click, L());
    EXPECT_FALSE(StarDemo().Running);
    EXPECT_FALSE(test::loopEnded());
    EXPECT_EQ(test::timerInterval(window, 1), -1);
}

TEST_F(StarDemoTest, AWholeRunLeavesNothingBehind) {
    open();
    run();
    for (int tick = 0; tick < 300; ++tick) {
        test::fireTimer(window, 1);
        // Every 50 ticks a click at a moving point, and every 100 ticks a repaint. After Exit,
        // endMain must leave both the window and the display pixmap freed.
        if (tick % 50 == 0) demotest::clickAt(window, 10 + tick, 20 + tick / 2);
        if (tick % 100 == 0) test::expose(window);
    }
    demotest::click(StarDemo().ExitButton);
    EXPECT_TRUE(test::loopEnded());
    test::endMain();
    EXPECT_FALSE(exists(window));
    EXPECT_FALSE(exists(StarDemo().DisplayPixmap));
}
