/*
 * Tests the frame driver: what opening sets up, how the right tram, the standard and the left tram
 * move and wrap each frame, what stopping does, the order the pictures are drawn in, how timer
 * events are dispatched, speed toggling, and starting up without a usable background band. A local
 * model replays the movement rules so that long runs at each speed can be compared exactly once
 * both use the same random seed. Pixel comparisons of the drawing pixmap check what is drawn and
 * which picture lies on top.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "library/types/libstate.h"
#include "library/types/records.h"
#include "tram/program/driver.h"
#include "tram_fixture.h"

using namespace wk;
using tramtest::TramTest;

namespace {
using Driver = TramTest;

// Only the x coordinates, since the trams move along x alone.
struct Positions {
    double tram2, standard, tram1;
};

Positions now() {
    const TramProgram& t = Tram();
    return {t.Tram2Pos.x(), t.StandardPos.x(), t.Tram1Pos.x()};
}

// The wrap rules and steps of n frames at one speed, drawing the right tram's restarts from
// the same random source.
Positions model(Positions p, int speed, int n) {
    // Per-frame steps indexed by speed-1: the right tram moves right, the left tram left. Each
    // wrap is tested before its step with a strict comparison; a left tram at -50.25 becomes 150,
    // then steps to 149.75. The right tram's restart draws from wk::rand in the same order the
    // program does, so both runs must be seeded alike.
    const double right[] = {0.25 * 3, 0.5 * 3, 0.85 * 3};
    const double standard[] = {0.5, 1, 1.5};
    const double left[] = {-0.25, -0.5, -0.75};
    for (int i = 0; i < n; ++i) {
        if (p.tram2 > 150) p.tram2 = -(200 + wk::rand(600));
        p.tram2 += right[speed - 1];
        if (p.standard > 110) p.standard = -10;
        p.standard += standard[speed - 1];
        if (p.tram1 < -50) p.tram1 = 150;
        p.tram1 += left[speed - 1];
    }
    return p;
}

// Maps speed 1, 2 or 3 to its radio; any other value gives the Fastest radio.
int radio(int speed) {
    const TramControls& c = Tram().ids;
    return speed == 1 ? c.SlowRadio : speed == 2 ? c.FasterRadio : c.FastestRadio;
}

// The drawing pixmap's pixels that differ from the background pixmap's.
std::vector<QPoint> drawn(const QImage& frame, const QImage& background) {
    std::vector<QPoint> out;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != background.pixel(x, y)) out.emplace_back(x, y);
    return out;
}
}  // namespace

// Opening must create the world, show the window and exactly one System report, set both timer
// intervals on the draw window, nominate the drawing pixmap, set the world window, and switch PI
// to full precision.
TEST_F(Driver, OpeningBuildsTheWorldShowsTheReportAndStartsBothTimers) {
    open();
    const TramProgram& t = Tram();
    EXPECT_GT(t.TramWorld, 0);
    EXPECT_TRUE(test::widget(ids().DrawWindow)->isVisible());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "System");
    EXPECT_EQ(boxes()[0].text,
              "Sys: Linux\nOS: Debian GNU/Linux 12 (bookworm)\nPlatform: 4\nBuild: 0\nVer: 6.1\n\nProcess: 4711");
    EXPECT_EQ(test::timerInterval(ids().DrawWindow, 1), 41);
    EXPECT_EQ(test::timerInterval(ids().DrawWindow, 2), 6000);
    EXPECT_EQ(Lib().NominatedPixmap, ids().DrawPixmap);
    EXPECT_EQ(Lib().WorldWindow, L(L(0, 0), L(100, 200)));
    EXPECT_EQ(PI, PI_FULL);
}

// The pictures are copied before open(); three frames then show the first point scaled by 65 and
// 198 for the left tram and 35 and 190 for the standard, so the resize happens once, not every
// frame.
TEST_F(Driver, OpeningResizesThePicturesOnce) {
    Value tram1 = Tram().Tram1Pic, standard = Tram().StandardPic;
    open();
    frames(3);
    // The first point of the first element, times {65, 198}.
    Value before = tram1[0][3][0], after = field(Tram().Tram1Pic, O_ELEMENTS)[0][3][0];
    EXPECT_DOUBLE_EQ(after[0].num(), before[0].num() * 65);
    EXPECT_DOUBLE_EQ(after[1].num(), before[1].num() * 198);
    Value sb = standard[0][3][0], sa = field(Tram().StandardPic, O_ELEMENTS)[0][3][0];
    EXPECT_DOUBLE_EQ(sa[0].num(), sb[0].num() * 35);
    EXPECT_DOUBLE_EQ(sa[1].num(), sb[1].num() * 190);
}

// From -400, -30 and -50 at Slow, one frame gives -399.25, -29.5 and -50.25. Since -50.25 < -50,
// the next frame wraps the left tram to 150 before its -0.25 step.
TEST_F(Driver, TheFirstFramesAtSlowMoveAndWrapAsTheRulesSay) {
    open();
    frames(1);
    EXPECT_EQ(Tram().Tram2Pos, L(-399.25, 47));
    EXPECT_EQ(Tram().StandardPos, L(-29.5, 90));
    EXPECT_EQ(Tram().Tram1Pos, L(-50.25, 47));
    frames(1);
    EXPECT_EQ(Tram().Tram1Pos, L(149.75, 47));
}

// From -30 at 0.5 a frame, 280 frames give exactly 110, which is not over the limit, so frame 281
// reaches 110.5 and frame 282 wraps to -10 then steps to -9.5.
TEST_F(Driver, TheStandardFirstWrapsOnFrame282AtSlow) {
    open();
    frames(281);
    EXPECT_EQ(Tram().StandardPos.x(), -30 + 281 * 0.5);
    frames(1);
    EXPECT_EQ(Tram().StandardPos.x(), -10 + 0.5);
}

// Stopped, so no step is added; each value sits exactly on its limit, and the strict comparisons
// leave it.
TEST_F(Driver, AtTheLimitsNothingWraps) {
    open();
    TramProgram& t = Tram();
    click(ids().StopButton);
    t.Tram2Pos = L(150, 47);
    t.StandardPos = L(110, 90);
    t.Tram1Pos = L(-50, 47);
    frames(1);
    EXPECT_EQ(t.Tram2Pos, L(150, 47));
    EXPECT_EQ(t.StandardPos, L(110, 90));
    EXPECT_EQ(t.Tram1Pos, L(-50, 47));
}

class Speeds : public TramTest, public ::testing::WithParamInterface<int> {};

// Both runs are seeded with 99 so every restart of the right tram draws the same number; the y
// coordinates must never change.
TEST_P(Speeds, ManyFramesFollowTheModelWithTheSeededRestarts) {
    const int speed = GetParam();
    open();
    click(radio(speed));
    ASSERT_EQ(CheckSpeed(), speed);
    seedRandom(99);
    frames(800);
    Positions got = now();
    seedRandom(99);
    Positions want = model({-400, -30, -50}, speed, 800);
    EXPECT_EQ(got.tram2, want.tram2);
    EXPECT_EQ(got.standard, want.standard);
    EXPECT_EQ(got.tram1, want.tram1);
    EXPECT_EQ(Tram().Tram1Pos.y() + Tram().Tram2Pos.y() + Tram().StandardPos.y(), 47 + 47 + 90);
}

INSTANTIATE_TEST_SUITE_P(Driver, Speeds, ::testing::Values(1, 2, 3));

// Subtracting the Fastest step from the position after a wrap recovers the restart value, which
// must be whole and lie in [-800, -201].
TEST_F(Driver, TheRightTramRestartsBetweenMinus800AndMinus201) {
    open();
    click(radio(3));
    double lowest = 0, highest = -1000;
    int restarts = 0;
    for (int i = 0; i < 2000; ++i) {
        bool wraps = Tram().Tram2Pos.x() > 150;
        frames(1);
        if (!wraps) continue;
        double x = Tram().Tram2Pos.x() - 0.85 * 3;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        EXPECT_EQ(x, std::trunc(x));
        ++restarts;
    }
    EXPECT_GT(restarts, 4);
    EXPECT_GE(lowest, -800);
    EXPECT_LE(highest, -201);
}

// While stopped the band keeps scrolling, so consecutive frames differ, yet the positions stand.
// Start then sets ScrollRestore to -1, and the next frame moves the standard by the Slow step of
// 0.5.
TEST_F(Driver, StoppedTheBandScrollsAndThePicturesStandAndAreDrawn) {
    open();
    frames(20);
    click(ids().StopButton);
    EXPECT_EQ(Tram().TramsStopped, 1);
    EXPECT_EQ(Tram().ScrollRestore, 0);
    Positions before = now();
    frames(1);
    QImage first = test::image(ids().DrawPixmap);
    frames(1);
    QImage second = test::image(ids().DrawPixmap);
    Positions after = now();
    EXPECT_EQ(after.tram2, before.tram2);
    EXPECT_EQ(after.standard, before.standard);
    EXPECT_EQ(after.tram1, before.tram1);
    EXPECT_NE(first, second);  // the band moved on
    // The pictures stand on the drawing: many of its pixels differ from the background's.
    EXPECT_GT(drawn(second, test::image(Lib().ScrollView)).size(), 5000u);
    click(ids().StartButton);
    frames(1);
    EXPECT_EQ(now().standard, before.standard + 0.5);
    EXPECT_EQ(Tram().ScrollRestore, -1);
}

// Just past each limit, a stopped frame still applies the wraps; only the step is skipped.
TEST_F(Driver, AStoppedFrameStillAppliesTheWraps) {
    open();
    click(ids().StopButton);
    Tram().Tram2Pos = L(151, 47);
    Tram().StandardPos = L(111, 90);
    Tram().Tram1Pos = L(-51, 47);
    frames(1);
    EXPECT_LE(Tram().Tram2Pos.x(), -201);
    EXPECT_EQ(Tram().StandardPos.x(), -10);
    EXPECT_EQ(Tram().Tram1Pos.x(), 150);
}

// The window's image is offset by one pixel in each direction from the drawing pixmap.
TEST_F(Driver, TheWindowShowsTheFinishedFrame) {
    open();
    frames(5);
    QImage pix = test::image(ids().DrawPixmap);
    QImage shown = test::image(ids().DrawWindow);
    for (QPoint p : {QPoint(1, 1), QPoint(200, 300), QPoint(700, 440), QPoint(400, 100)})
        EXPECT_EQ(shown.pixel(p + QPoint(1, 1)), pix.pixel(p)) << p.x() << "," << p.y();
}

// ScrollStep 0 keeps the band still, so frames differ only by the pictures. The left tram's away
// position is 149 because below -50 it would wrap. Each pixel of the combined frame must come from
// the topmost picture that marks it, left over standard over right, and the counts prove real
// overlap.
TEST_F(Driver, TheLeftTramIsDrawnOverTheStandardOverTheRightTram) {
    open();
    click(ids().StopButton);
    TramProgram& t = Tram();
    MethodProc(t.TramWorld, "Set", L("ScrollStep", 0));
    auto frameWith = [&](double tram2, double standard, double tram1) {
        t.Tram2Pos = L(tram2, 47);
        t.StandardPos = L(standard, 90);
        t.Tram1Pos = L(tram1, 47);
        frames(1);
        return test::image(ids().DrawPixmap);
    };
    const double away2 = -1000, awayS = -1000, away1 = 149;  // out of sight, and not wrapped
    QImage none = frameWith(away2, awayS, away1);
    QImage right = frameWith(50, awayS, away1);
    QImage standard = frameWith(away2, 50, away1);
    QImage left = frameWith(away2, awayS, 50);
    QImage all = frameWith(50, 50, 50);
    int overLeft = 0, overStandard = 0;
    for (int y = 0; y < all.height(); ++y)
        for (int x = 0; x < all.width(); ++x) {
            const bool l = left.pixel(x, y) != none.pixel(x, y);
            const bool s = standard.pixel(x, y) != none.pixel(x, y);
            const bool r = right.pixel(x, y) != none.pixel(x, y);
            if (l) {
                ASSERT_EQ(all.pixel(x, y), left.pixel(x, y)) << x << "," << y;
                overLeft += s || r;
            } else if (s) {
                ASSERT_EQ(all.pixel(x, y), standard.pixel(x, y)) << x << "," << y;
                overStandard += r;
            } else if (r) {
                ASSERT_EQ(all.pixel(x, y), right.pixel(x, y)) << x << "," << y;
            } else {
                ASSERT_EQ(all.pixel(x, y), none.pixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_GT(overLeft, 100);      // the pictures really overlap
    EXPECT_GT(overStandard, 20);
}

// The timer id is the event argument: 1.5, 3 and a nested list are ignored, 1.0 runs a frame (the
// right tram moves 0.75 at Slow), and with sound on 2.0 makes one sound while 2.5 makes none.
TEST_F(Driver, TimerIdsMustBeWholeNumbers) {
    open();
    const Value window = ids().DrawWindow;
    Positions start = now();
    DrawWindow_onTime(window, Timer, L(1.5));
    EXPECT_EQ(now().tram2, start.tram2);
    DrawWindow_onTime(window, Timer, L(3));
    DrawWindow_onTime(window, Timer, L(L(1)));
    EXPECT_EQ(now().tram2, start.tram2);
    DrawWindow_onTime(window, Timer, L(1.0));
    EXPECT_EQ(now().tram2, start.tram2 + 0.75);
    setCheck(ids().SoundBox, 1);
    test::takeSounds();
    DrawWindow_onTime(window, Timer, L(2.0));
    DrawWindow_onTime(window, Timer, L(2.5));
    EXPECT_EQ(test::takeSounds().size(), 1u);
}

// 0.7 is cut to 0, which stops the trams and zeroes all three tables; -1.2 is cut to -1, which is
// nonzero, so the trams start and the tables come back.
TEST_F(Driver, ToggleSpeedCutsItsArgument) {
    ToggleSpeed(0.7);
    EXPECT_EQ(Tram().TramsStopped, 1);
    EXPECT_EQ(Tram().Tram1Speed, L(0, 0, 0));
    EXPECT_EQ(Tram().StandardSpeed, L(0, 0, 0));
    EXPECT_EQ(Tram().Tram2Speed, L(0, 0, 0));
    ToggleSpeed(-1.2);
    EXPECT_EQ(Tram().TramsStopped, 0);
    EXPECT_EQ(Tram().Tram2Speed, L(0.75, 1.5, 0.85 * 3));
}

// Slow is checked at start; with no radio checked the answer is 0.
TEST_F(Driver, CheckSpeedAnswersTheFirstCheckedRadioOrZero) {
    EXPECT_EQ(CheckSpeed(), 1);
    click(ids().FastestRadio);
    EXPECT_EQ(CheckSpeed(), 3);
    setCheck(ids().FastestRadio, 0);
    EXPECT_EQ(CheckSpeed(), 0);
}

// Starting without the band file must warn and keep running, with the System report still last.
class MissingBand : public TramTest {
    tramtest::Resources resources() override { return {.band = false}; }
};

TEST_F(MissingBand, WarnsAsTheToolkitDoesAndRunsOn) {
    open();
    frames(10);
    ASSERT_GE(boxes().size(), 3u);
    EXPECT_EQ(boxes()[0].kind, test::BoxKind::Warning);
    // The first two warnings are checked word for word.
    EXPECT_EQ(boxes()[0].text, "Unable to open 'Resources\\Brennock.bmp', in ReadDIB");
    EXPECT_EQ(boxes()[1].text, "LoadImage in loadBitmapFrom File failed.");
    EXPECT_EQ(boxes().back().title, "System");
    // Ten Slow frames move the standard from -30 to -25, as with the band present.
    EXPECT_EQ(now().standard, -30 + 10 * 0.5);
}

class CorruptBand : public TramTest {
    tramtest::Resources resources() override { return {.band = false, .bandCorrupt = true}; }
};

// A corrupt band also warns first, ends with the System report and moves as normal.
TEST_F(CorruptBand, WarnsAndRunsOn) {
    open();
    frames(10);
    ASSERT_GE(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].kind, test::BoxKind::Warning);
    EXPECT_EQ(boxes().back().title, "System");
    EXPECT_EQ(now().standard, -30 + 10 * 0.5);
}
