/*
 * Tests the tram program's zoom cycle. A click on the zoom box starts the cycle. Each ZoomTram
 * step then shrinks the world window's upper corner by a factor of 0.9995 on the way in, turns,
 * and grows it again on the way out, while the lower corner stays at the origin. The tests advance
 * the cycle with fixture frames or direct ZoomTram calls and check ZoomCount, ZoomIn and
 * ZoomActive. They also check that the library's WorldWindow follows the program's WorldWin, and
 * they read the zoom box's state from the draw window's controls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "library/types/libstate.h"
#include "tram/program/zoom.h"
#include "tram_fixture.h"

using namespace wk;
using tramtest::TramTest;

namespace {
using Zoom = TramTest;

// Snapshot of the zoom box control as the toolkit reports it.
struct BoxState {
    bool enabled, checked;
    int back;
};

// Scans the draw window's controls for the zoom box; if it is absent, the value-initialised result
// reads as disabled, unchecked, colour 0.
BoxState zoomBox() {
    for (const test::ControlInfo& c : test::controls(Tram().ids.DrawWindow))
        if (c.id == Tram().ids.ZoomBox) return {c.enabled, c.checked, c.backColour};
    return {};
}

// The upper corner is the second point of the world window, so these helpers read the two extents
// of the window.
double upperX() { return Tram().WorldWin[1].x(); }
double upperY() { return Tram().WorldWin[1].y(); }
}  // namespace

// The cycle in running frames: 1501 inwards, the turn on frame 1502, 1501 outwards.
TEST_F(Zoom, TheWayInTakes1501FramesAndTurnsOnFrame1502) {
    open();
    click(ids().ZoomBox);
    TramProgram& t = Tram();
    // The cycle counts as active straight after the click, before any frame has run, and the box
    // is greyed out for the whole cycle.
    EXPECT_EQ(t.ZoomActive, 1);
    BoxState s = zoomBox();
    EXPECT_FALSE(s.enabled);
    EXPECT_TRUE(s.checked);

    frames(1);
    EXPECT_EQ(t.ZoomCount, 1);
    // Worked example of one step: 100 × 0.9995 = 99.95 and 200 × 0.9995 = 199.9. The library must
    // hold the same window, because each step calls SetScale with it.
    EXPECT_EQ(t.WorldWin, L(L(0, 0), L(100 * 0.9995, 200 * 0.9995)));
    EXPECT_EQ(Lib().WorldWindow, t.WorldWin);

    frames(1500);  // frame 1501: the last step inwards
    EXPECT_EQ(t.ZoomCount, 1501);
    EXPECT_TRUE(t.ZoomIn);
    EXPECT_NEAR(upperX(), 100 * std::pow(0.9995, 1501), 1e-9);
    // 0.9995^1501 ≈ 0.47204, so x ≈ 47.204 and y is twice that.
    EXPECT_NEAR(upperX(), 47.204, 1e-3);
    EXPECT_NEAR(upperY(), 94.408, 1e-3);
    EXPECT_TRUE(zoomBox().checked);

    frames(1);  // frame 1502: the turn, then the first step outwards
    EXPECT_FALSE(t.ZoomIn);
    // In the turning frame, ZoomIn flips and the count already goes back from 1501 to 1500. The
    // box stays disabled, becomes unchecked and turns bright green.
    EXPECT_EQ(t.ZoomCount, 1500);
    s = zoomBox();
    EXPECT_FALSE(s.enabled);
    EXPECT_FALSE(s.checked);
    EXPECT_EQ(s.back, BRIGHTGREEN);
    frames(1);
    EXPECT_EQ(t.ZoomCount, 1499);  // the turn happens once
}

TEST_F(Zoom, TheWayOutEndsOnFrame3002AsAtStartUp) {
    open();
    click(ids().ZoomBox);
    TramProgram& t = Tram();
    // Calling ZoomTram directly moves the cycle on without drawing frames.
    for (int i = 0; i < 1501; ++i) ZoomTram();  // the way in, without drawing
    ASSERT_EQ(t.ZoomCount, 1501);
    frames(1500);  // frames 1502 to 3001
    EXPECT_EQ(t.ZoomCount, 1);
    EXPECT_FALSE(zoomBox().enabled);
    frames(1);  // frame 3002 ends the cycle
    EXPECT_EQ(t.ZoomCount, 0);
    EXPECT_EQ(t.ZoomActive, 0);
    EXPECT_TRUE(t.ZoomIn);
    BoxState s = zoomBox();
    EXPECT_TRUE(s.enabled);
    EXPECT_FALSE(s.checked);
    EXPECT_EQ(s.back, RED);
    // The cycle ends near, but not exactly at, 100 by 200, because the outward steps do not undo
    // the inward ones exactly.
    EXPECT_NEAR(upperX(), 99.9625, 1e-3);
    EXPECT_NEAR(upperY(), 199.925, 1e-3);
    EXPECT_EQ(t.WorldWin[0], L(0, 0));
    EXPECT_EQ(Lib().WorldWindow, t.WorldWin);

    const Value atRest = t.WorldWin;
    frames(5);
    EXPECT_EQ(t.WorldWin, atRest);  // no cycle runs
}

TEST_F(Zoom, StoppedTheCyclePausesButTheScaleIsStillSet) {
    open();
    click(ids().ZoomBox);
    frames(100);
    click(ids().StopButton);
    const Value frozen = Tram().WorldWin;
    // Clearing the library's window shows that a stopped frame still calls SetScale, which puts
    // the frozen window back.
    Lib().WorldWindow = L();
    frames(50);
    EXPECT_EQ(Tram().ZoomCount, 100);
    EXPECT_EQ(Tram().WorldWin, frozen);
    EXPECT_EQ(Lib().WorldWindow, frozen);  // SetScale ran again with the same window
    EXPECT_FALSE(zoomBox().enabled);
    click(ids().StartButton);
    frames(10);
    EXPECT_EQ(Tram().ZoomCount, 110);
    // Direct steps bring the count to 3001, where the box is still disabled; the next step ends
    // the cycle.
    for (int i = 110; i < 3001; ++i) ZoomTram();
    EXPECT_FALSE(zoomBox().enabled);
    ZoomTram();
    EXPECT_EQ(Tram().ZoomActive, 0);
    EXPECT_TRUE(zoomBox().enabled);
}

TEST_F(Zoom, AClickWhileStoppedWaitsForStart) {
    open();
    click(ids().StopButton);
    click(ids().ZoomBox);
    EXPECT_TRUE(zoomBox().checked);
    EXPECT_FALSE(zoomBox().enabled);
    frames(10);
    EXPECT_EQ(Tram().ZoomCount, 0);
    click(ids().StartButton);
    frames(10);
    EXPECT_EQ(Tram().ZoomCount, 10);
}

TEST_F(Zoom, OneStepAlwaysSetsAStrictlyRisingWindow) {
    TramProgram& t = Tram();
    // Without open() or a click, ZoomActive is set by hand; 3002 steps make up one whole cycle.
    t.ZoomActive = 1;
    for (int i = 0; i < 3002; ++i) {
        ZoomTram();
        ASSERT_EQ(t.WorldWin[0], L(0, 0));
        ASSERT_GT(upperX(), 0);
        ASSERT_GT(upperY(), 0);
        ASSERT_EQ(Lib().WorldWindow, t.WorldWin);
    }
    EXPECT_EQ(t.ZoomActive, 0);
    // An empty console means SetScale never refused one of the windows.
    EXPECT_EQ(test::takeConsole(), "");  // no scaling report
}
