/*
 * Tests SetScale and the mapping functions built on it. SetScale accepts a viewport and a world
 * window only when each is a rising two-point diagonal; it then stores the corners and the scale
 * factors in the library state, and otherwise prints a report and leaves that state as it was.
 * ScalePoly, BackScalePoly, AskMachineCoord and FlipY map points with the stored factors, flipping
 * y within the viewport. Console output is captured so that each report can be compared as text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "library/scale/scale.h"
#include "library/types/checks.h"
#include "platform/testing.h"

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

class Scale : public ::testing::Test {
protected:
    // The captured console replaces printing; TearDown switches capture off again.
    void SetUp() override { wk::test::captureConsole(true); }
    void TearDown() override { wk::test::captureConsole(false); }
    // A 320 × 248 pixel viewport over a 20 × 20 world.
    static void setTram() { SetScale(L(L(1, 1), L(320, 248)), L(L(0, 0), L(20, 20))); }
};

// The expected refusal text. The pause marker is part of the captured output.
std::string diagReport(const char* name, const std::string& diag) {
    return std::string("SCALING ERROR: ") + name + " =\n" + diag + "\nis not a rising diagonal, in SetScale().\n\n<pause><key>";
}
}  // namespace

TEST_F(Scale, SetScaleInstallsTheDiagonalsAndFactors) {
    setTram();
    const LibraryState& s = Lib();
    // The factors are (320 − 1)/20 = 15.95 and (248 − 1)/20 = 12.35.
    EXPECT_EQ(s.ScaleFactors, L(15.95, 12.35));
    EXPECT_EQ(s.Viewport, L(L(1, 1), L(320, 248)));
    EXPECT_EQ(s.WorldWindow, L(L(0, 0), L(20, 20)));
    EXPECT_EQ(L(s.vx1, s.vy1, s.vx2, s.vy2, s.wx1, s.wy1, s.wx2, s.wy2), L(1, 1, 320, 248, 0, 0, 20, 20));
    EXPECT_EQ(s.sx, 15.95);
    EXPECT_EQ(s.sy, 12.35);
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(Scale, ScalePolyMapsTheCornersAndBack) {
    setTram();
    // Y is flipped: world y 0 maps to 248. The point (1,1) maps to x = 1 + 15.95 and y = 248 −
    // 12.35.
    EXPECT_EQ(ScalePoly(L(L(0, 0), L(20, 20))), L(L(1, 248), L(320, 1)));
    EXPECT_EQ(BackScalePoly(L(L(1, 248), L(320, 1))), L(L(0, 0), L(20, 20)));
    EXPECT_EQ(ScalePoly(L(L(1, 1))), L(L(16.95, 235.65)));
    EXPECT_EQ(ScalePoly(L()), L());
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(Scale, ScalePolyCarriesExtraItemsAndNonPoints) {
    setTram();
    Value in = L(L(0, 0, 7), "x", 5, L(20, 20));
    // Items after x and y, and items that are not points, pass through unchanged; the input value
    // is not altered.
    EXPECT_EQ(ScalePoly(in), L(L(1, 248, 7), "x", 5, L(320, 1)));
    EXPECT_EQ(BackScalePoly(L(L(320, 1, L(9)))), L(L(20, 20, L(9))));
    EXPECT_EQ(in, L(L(0, 0, 7), "x", 5, L(20, 20)));
}

TEST_F(Scale, RefusedDiagonalsAreReportedAndChangeNothing) {
    setTram();
    struct Case { Value viewport, window; std::string report; } cases[] = {
        {L(L(1, 1), L(1, 248)), L(L(0, 0), L(20, 20)), diagReport("Viewport", "{{1,1},{1,248}}")},
        {L(L(1, 1), L(1, 248)), L(L(0, 0), L(-1, -1)), diagReport("Viewport", "{{1,1},{1,248}}")},
        {L(L(1, 9), L(10, 9)), L(L(0, 0), L(1, 1)), diagReport("Viewport", "{{1,9},{10,9}}")},
        {L(L(1, 1), L(10, 10)), L(L(0, 0), L(20, -0.5)), diagReport("Window", "{{0,0},{20,-0.5}}")},
        {5, L(L(0, 0), L(1, 1)), diagReport("Viewport", "5")},
        {L(L(1, 1)), L(L(0, 0), L(1, 1)), diagReport("Viewport", "{{1,1}}")},
        {L(L(1, 1), L(9, 9), L(10, 10)), L(L(0, 0), L(1, 1)), diagReport("Viewport", "{{1,1},{9,9},{10,10}}")},
        {L(L(1, "a"), L(9, 9)), L(L(0, 0), L(1, 1)), diagReport("Viewport", "{{1,{97}},{9,9}}")},
        {L(L(1, 1, 1), L(9, 9)), L(L(0, 0), L(1, 1)), diagReport("Viewport", "{{1,1,1},{9,9}}")},
        {L(L(1, 1), L(9, 9)), L(L(0, 0), L(kNaN, 1)), diagReport("Window", "{{0,0},{nan,1}}")},
        {L(L(1, kNaN), L(9, 9)), L(L(0, 0), L(1, 1)), diagReport("Viewport", "{{1,nan},{9,9}}")},
        {L(L(1, 1), L(9, 9)), L(L(0, 0), L(1, kInf)), diagReport("Window", "{{0,0},{1,inf}}")},
    };
    for (const auto& c : cases) {
        SetScale(c.viewport, c.window);
        EXPECT_EQ(wk::test::takeConsole(), c.report) << printed(c.viewport) << " " << printed(c.window);
    }
    // The tram scale set before the loop survives every refusal.
    EXPECT_EQ(Lib().ScaleFactors, L(15.95, 12.35));
    EXPECT_EQ(Lib().Viewport, L(L(1, 1), L(320, 248)));
    EXPECT_EQ(Lib().WorldWindow, L(L(0, 0), L(20, 20)));
    EXPECT_EQ(L(Lib().sx, Lib().vy2, Lib().wx2), L(15.95, 248, 20));
}

TEST_F(Scale, ARefusedFirstScaleLeavesTheLibraryUninitialised) {
    SetScale(L(L(1, 1), L(1, 248)), L(L(0, 0), L(20, 20)));
    EXPECT_EQ(wk::test::takeConsole(), diagReport("Viewport", "{{1,1},{1,248}}"));
    // A refused first call leaves the viewport empty and the factors at {0,0}.
    EXPECT_EQ(Lib().Viewport, L());
    EXPECT_EQ(Lib().ScaleFactors, L(0, 0));
}

TEST_F(Scale, NarrowDiagonalsPass) {
    SetScale(L(L(1, 1), L(100, 80)), L(L(0, 0), L(0.5, 0.5)));
    // The factors are (100 − 1)/0.5 = 198 and (80 − 1)/0.5 = 158; a factor below 1 is also
    // accepted.
    EXPECT_EQ(Lib().ScaleFactors, L(198, 158));
    SetScale(L(L(0, 0), L(0.25, 0.25)), L(L(0, 0), L(1, 1)));
    EXPECT_EQ(Lib().ScaleFactors, L(0.25, 0.25));
    // CheckScaleDiags takes a {viewport, window} pair and returns 1 when both rise; negative
    // coordinates are allowed.
    EXPECT_EQ(CheckScaleDiags(L(L(L(0, 0), L(0.25, 0.25)), L(L(-1, -1), L(0, 0))), "Zoom"), 1);
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(Scale, CheckScaleDiagsNamesItsCaller) {
    EXPECT_EQ(CheckScaleDiags(L(L(L(0, 0), L(1, 1)), L(L(0, 0), L(0, 1))), "SimplePie"), 0);
    EXPECT_EQ(wk::test::takeConsole(),
              "SCALING ERROR: Window =\n{{0,0},{0,1}}\nis not a rising diagonal, in SimplePie().\n\n<pause><key>");
    // A missing window is reported as 0.
    EXPECT_EQ(CheckScaleDiags(L(L(L(0, 0), L(1, 1))), "SimplePie"), 0);
    EXPECT_EQ(wk::test::takeConsole(),
              "SCALING ERROR: Window =\n0\nis not a rising diagonal, in SimplePie().\n\n<pause><key>");
}

TEST_F(Scale, ZeroFactorsAreReportedAndThePointsComeBackUnscaled) {
    auto report = [](const std::string& caller) {
        return "Error: Incorrect Scale Factors are set:\n{0,0}\nCalled from routine " + caller + "\n\n<pause><key>";
    };
    // No SetScale runs in this test, so the factors are still {0,0}.
    Value pts = L(L(3.5, -2), L(7, 8));
    EXPECT_EQ(ScalePoly(pts), pts);
    EXPECT_EQ(wk::test::takeConsole(), report("ScalePoly"));
    EXPECT_EQ(BackScalePoly(pts), pts);
    EXPECT_EQ(wk::test::takeConsole(), report("BackScalePoly"));
    EXPECT_EQ(ScalePoly(L()), L());
    EXPECT_EQ(wk::test::takeConsole(), report("ScalePoly"));
    // AskMachineCoord goes through ScalePoly, whose name appears in the report, and then floors
    // the unscaled point: 3.5 gives 3 and −2.5 gives −3.
    EXPECT_EQ(AskMachineCoord(L(3.5, -2.5)), L(3, -3));
    EXPECT_EQ(wk::test::takeConsole(), report("ScalePoly"));
    EXPECT_EQ(CheckScaleFactors("Mine"), 0);
    EXPECT_EQ(wk::test::takeConsole(), report("Mine"));
}

TEST_F(Scale, AskMachineCoordRoundsDown) {
    SetScale(L(L(0, 0), L(100, 100)), L(L(0, 0), L(100, 100)));
    // With an identity scale, y becomes 100 − y before flooring: 100.5 gives −1, 0.3 gives 99 and
    // 60 gives 40.
    EXPECT_EQ(AskMachineCoord(L(12.7, 100.5)), L(12, -1));
    EXPECT_EQ(AskMachineCoord(L(-0.5, 0.3)), L(-1, 99));
    EXPECT_EQ(AskMachineCoord(L(40, 60)), L(40, 40));
}

TEST_F(Scale, FlipYMirrorsInsideTheViewport) {
    setTram();
    // FlipY(y) equals vy1 + vy2 − y; for example 249 − 100.5 = 148.5.
    EXPECT_EQ(FlipY(1), 248);
    EXPECT_EQ(FlipY(248), 1);
    EXPECT_EQ(FlipY(100.5), 148.5);
}

TEST_F(Scale, ASecondScaleReplacesTheFirst) {
    setTram();
    // Both factors are (100 − 1)/(89 + 10) = (80 − 1)/(74 + 5) = 1.
    SetScale(L(L(1, 1), L(100, 80)), L(L(-10, -5), L(89, 74)));
    EXPECT_EQ(Lib().ScaleFactors, L(1, 1));
    EXPECT_EQ(ScalePoly(L(L(-10, -5), L(89, 74))), L(L(1, 80), L(100, 1)));
}
