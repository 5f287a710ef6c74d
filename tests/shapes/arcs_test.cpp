/*
 * Tests the bustout generators, which return point lists. bustout_arc takes a step count, a
 * radius, a sweep angle and a start angle, and emits the start point plus one point per step. The
 * radius is either a number or a pair {x radius, y radius}; other forms print a warning. The
 * circle, annulus and crosshair shapes build on these arcs, and whether a circle's closing point
 * appears depends on the library PI set with SetLibraryPI.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/shapes/shapes.h"
#include "library/types/libstate.h"
#include "platform/testing.h"
#include "tests/support/points.h"

namespace {

// The exact warning text printed for a malformed radius.
const char kRadiusWarning[] =
    "WARNING: Error in bustout_arc():\nr must be an atom or 2-element sequence {r1,r2}.";

// Loose enough for 3.141592654, 4e-10 off pi.
void expectNear(const Value& got, const Value& want, double tol = 1e-8) {
    testsupport::expectPointsNear(got, want, tol);
}

TEST(BustoutArc, HalfTurnBothWays) {
    const double h = std::sqrt(0.5);
    // Four steps over PI give five points, 45° apart; a negative sweep runs clockwise.
    expectNear(bustout_arc(4, 1, PI, 0), L(L(1, 0), L(h, h), L(0, 1), L(-h, h), L(-1, 0)));
    expectNear(bustout_arc(4, 1, -PI, 0), L(L(1, 0), L(h, -h), L(0, -1), L(-h, -h), L(-1, 0)));
    // The x radius is 2 and the y radius is 1, starting at PI/2, so the first point is (0,1).
    expectNear(bustout_arc(2, L(2, 1), PI / 2, PI / 2), L(L(0, 1), L(-2 * h, h), L(-2, 0)));
}

TEST(BustoutArc, ZeroSweepGivesTheStartPointOnce) {
    expectNear(bustout_arc(8, 2, 0, PI / 2), L(L(0, 2)));
}

TEST(BustoutArc, CountBelowOneIsEmpty) {
    // Any count below 1, including NaN, gives an empty list.
    for (double n : {0.0, 0.5, -4.0, std::nan("")}) EXPECT_EQ(bustout_arc(n, 1, PI, 0), L()) << n;
}

TEST(BustoutArc, StepCountIsNotCut) {
    // The count 2.5 is used as it stands, so the step is 0.4·PI; the next angle, 1.2·PI, would
    // pass PI, leaving 3 points.
    EXPECT_EQ(bustout_arc(2.5, 1, PI, 0).size(), 3u);  // 0, 0.4·PI, 0.8·PI
}

TEST(BustoutArc, StepsThatCannotAdvanceEnd) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // With a start of 1e20, a step of 0.25 is smaller than a double's spacing there, so the angle
    // never advances and only one point comes out.
    EXPECT_EQ(bustout_arc(4, 1, 1, 1e20).size(), 1u);
    EXPECT_LE(bustout_arc(4, 1, nan, 0).size(), 1u);
    EXPECT_LE(bustout_arc(4, 1, 1, nan).size(), 1u);
    EXPECT_LE(bustout_arc(4, 1, inf, 0).size(), 2u);
    EXPECT_LE(bustout_arc(4, 1, 1, inf).size(), 1u);
}

TEST(BustoutArc, RadiusListsOfOtherLength) {
    struct Case { Value r; Value arc; };
    const Value twoByOne = bustout_arc(2, L(2, 1), PI, 0);
    // A one-item list acts as that number, and a longer list uses its first two items; both warn.
    // An empty list or a non-number item warns and gives an empty list.
    for (const Case& c : {Case{L(3), bustout_arc(2, 3, PI, 0)}, Case{L(2, 1, 7), twoByOne},
                          Case{L(), L()}, Case{L(L(1)), L()}, Case{L(1, L(2)), L()},
                          Case{L(L(1), 2, 3), L()}}) {
        wk::test::captureConsole(true);
        EXPECT_EQ(bustout_arc(2, c.r, PI, 0), c.arc) << printed(c.r);
        EXPECT_EQ(wk::test::takeConsole(), kRadiusWarning) << printed(c.r);
    }
}

TEST(BustoutArc, WellFormedRadiusIsSilent) {
    wk::test::captureConsole(true);
    bustout_arc(4, 1, PI, 0);
    bustout_arc(4, L(1, 2), PI, 0);
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST(BustoutCircle, ClosingPointDependsOnPI) {
    struct Case { double pi; int n; std::size_t points; };
    // The same counts close, or lose their closing point, differently under the ten-digit PI and
    // the full PI, so the expected sizes are n or n + 1.
    for (const Case c : {Case{PI_TEN_DIGITS, 4, 5}, Case{PI_TEN_DIGITS, 10, 11},
                         Case{PI_TEN_DIGITS, 12, 13}, Case{PI_TEN_DIGITS, 20, 21},
                         Case{PI_TEN_DIGITS, 100, 101}, Case{PI_TEN_DIGITS, 36, 36},
                         Case{PI_TEN_DIGITS, 50, 50}, Case{PI_TEN_DIGITS, 40, 40},
                         Case{PI_TEN_DIGITS, 200, 200}, Case{PI_FULL, 200, 201},
                         Case{PI_FULL, 40, 41}, Case{PI_FULL, 20, 21}, Case{PI_FULL, 12, 12},
                         Case{PI_FULL, 36, 37}, Case{PI_FULL, 50, 50}}) {
        SetLibraryPI(c.pi);
        EXPECT_EQ(bustout_circle(c.n, L(0, 0), 1).size(), c.points) << c.pi << " " << c.n;
    }
}

TEST(BustoutCircle, AboutItsCentreWithCutCount) {
    SetLibraryPI(PI_TEN_DIGITS);
    // The count 4.9 is cut to 4, unlike the arc count. With radius {3,1} about (1,2), the circle
    // starts at (4,2) and returns there as the fifth point. A count of 0.9 gives nothing.
    const Value c = bustout_circle(4.9, L(1, 2), L(3, 1));
    expectNear(c.slice(0, 4), L(L(4, 2), L(1, 3), L(-2, 2), L(1, 1)));
    ASSERT_EQ(c.size(), 5u);
    expectNear(L(c[4]), L(L(4, 2)));
    EXPECT_EQ(bustout_circle(0.9, L(1, 2), 1), L());
}

TEST(BustoutCircle, BadRadiusWarnsAndIsEmpty) {
    wk::test::captureConsole(true);
    EXPECT_EQ(bustout_circle(8, L(0, 0), L()), L());
    EXPECT_EQ(wk::test::takeConsole(), kRadiusWarning);
}

TEST(BustoutArcSlice, ArcBetweenTheCentre) {
    const double h = std::sqrt(0.5);
    // A slice starts and ends at the centre, with the arc points in between.
    expectNear(bustout_arc_slice(2, 1, L(5, 5), PI / 2, 0),
               L(L(5, 5), L(6, 5), L(5 + h, 5 + h), L(5, 6), L(5, 5)));
    // A zero sweep from PI gives a single arc point, (4,5).
    expectNear(bustout_arc_slice(3, 1, L(5, 5), 0, PI), L(L(5, 5), L(4, 5), L(5, 5)));
    EXPECT_EQ(bustout_arc_slice(0, 1, L(5, 5), PI, 0), L());
    wk::test::captureConsole(true);
    EXPECT_EQ(bustout_arc_slice(2, L(), L(5, 5), PI, 0), L());
    EXPECT_EQ(wk::test::takeConsole(), kRadiusWarning);
}

TEST(BustoutAnnulus, InnerBackwardsOuterForwardsAndBack) {
    SetLibraryPI(PI_TEN_DIGITS);
    // The inner circle is walked clockwise from (1,0), the outer one counterclockwise from (2,0),
    // and the list then returns to the inner start: 5 + 5 + 1 = 11 points.
    const Value ring = bustout_annulus(4, L(1, 2));
    ASSERT_EQ(ring.size(), 11u);  // 5 angles
    expectNear(ring.slice(1, 10), L(L(0, -1), L(-1, 0), L(0, 1), L(1, 0), L(2, 0), L(0, 2),
                                    L(-2, 0), L(0, -2), L(2, 0)));
    expectNear(L(ring[0]), L(L(1, 0)));
    EXPECT_EQ(ring[10], ring[0]);
}

TEST(BustoutAnnulus, CountsFollowPI) {
    SetLibraryPI(PI_TEN_DIGITS);
    EXPECT_EQ(bustout_annulus(36, L(1, 2)).size(), 73u);
    // 36.7 is cut to 36. Under the full PI, each circle keeps its closing point, giving 2 more
    // points.
    EXPECT_EQ(bustout_annulus(36.7, L(1, 2)).size(), 73u);
    SetLibraryPI(PI_FULL);
    EXPECT_EQ(bustout_annulus(36, L(1, 2)).size(), 75u);
    EXPECT_EQ(bustout_annulus(0, L(1, 2)), L());
}

TEST(BustoutCanXhair, TicksAndCircleOfCutRadius) {
    for (double pi : {PI_TEN_DIGITS, PI_FULL}) {
        SetLibraryPI(pi);
        // The radius 10.7 is cut to 10. Each tick runs from 2 to 13 along an axis, and the circle
        // has 50 points under either PI.
        const Value x = bustout_can_xhair(10.7);
        ASSERT_EQ(x.size(), 5u);
        EXPECT_EQ(x[0], L(L(2, 0), L(13, 0)));
        EXPECT_EQ(x[1], L(L(-2, 0), L(-13, 0)));
        EXPECT_EQ(x[2], L(L(0, 2), L(0, 13)));
        EXPECT_EQ(x[3], L(L(0, -2), L(0, -13)));
        EXPECT_EQ(x[4], bustout_circle(50, L(0, 0), 10));
        EXPECT_EQ(x[4].size(), 50u);
    }
}

}  // namespace
