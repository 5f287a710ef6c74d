/*
 * Checks the line, jagged line, perturbation, rectangle, centre, wave and Lissajous generators
 * against exact point lists or traced counts. Most tests are plain TESTs without the fatal-end
 * harness. The perturbation tests reseed the platform's random source so their draws can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/shapes/shapes.h"
#include "platform/testing.h"
#include "platform/winkit.h"
#include "tests/support/points.h"

namespace {

void expectNear(const Value& got, const Value& want, double tol = 1e-12) {
    testsupport::expectPointsNear(got, want, tol);
}

TEST(BustoutLine, StepsFromFirstToSecondPoint) {
    // Five steps from (0,0) to (10,0) give six points spaced 10 / 5 = 2 apart, both ends included.
    EXPECT_EQ(bustout_line(L(0, 0), L(10, 0), 5), L(L(0, 0), L(2, 0), L(4, 0), L(6, 0), L(8, 0), L(10, 0)));
    // The step count is cut to a whole number, so 5.9 acts as 5.
    EXPECT_EQ(bustout_line(L(0, 0), L(10, 0), 5.9), bustout_line(L(0, 0), L(10, 0), 5));
    EXPECT_EQ(bustout_line(L(0, 0), L(0, -3), 1), L(L(0, 0), L(0, -3)));
}

TEST(BustoutLine, CountBelowOneIsEmpty) {
    // Zero, fractions, negatives and NaN all fall below one step and give an empty list, not an
    // error.
    for (double n : {0.0, 0.9, -2.0, std::nan("")})
        EXPECT_EQ(bustout_line(L(0, 0), L(10, 0), n), L()) << n;
}

TEST(BustoutJagLine, EverySecondPointMovesSideways) {
    // With 4 steps of 2.5 along x, the odd-numbered points are raised by the amount 1 in y. On the
    // vertical line they move by 1 in x.
    EXPECT_EQ(bustout_jag_line(L(0, 0), L(10, 0), 4, 1),
              L(L(0, 0), L(2.5, 1), L(5, 0), L(7.5, 1), L(10, 0)));
    EXPECT_EQ(bustout_jag_line(L(0, 0), L(0, 4), 4, 1),
              L(L(0, 0), L(1, 1), L(0, 2), L(1, 3), L(0, 4)));
    // On the diagonal the amount 2 is applied at right angles to the line: each odd point moves by
    // (-2d, +2d), where d = 1/sqrt(2). For example, (1,1) becomes (1 - 2d, 1 + 2d).
    const double d = 1 / std::sqrt(2.0);
    expectNear(bustout_jag_line(L(0, 0), L(3, 3), 3, 2),
               L(L(0, 0), L(1 - 2 * d, 1 + 2 * d), L(2, 2), L(3 - 2 * d, 3 + 2 * d)));
}

TEST(BustoutJagLine, BelowThreeStepsWritesItsMessage) {
    // The console is captured because below three steps the generator writes its message and
    // returns an empty list. It writes the message once per call, so two calls give two copies.
    wk::test::captureConsole(true);
    EXPECT_EQ(bustout_jag_line(L(0, 0), L(10, 0), 2, 1), L());
    // 2.9 is cut to 2, so it is also refused.
    EXPECT_EQ(bustout_jag_line(L(0, 0), L(10, 0), 2.9, 1), L());
    EXPECT_EQ(wk::test::takeConsole(),
              "bustout_jag_line requires you nominate at least 3 points\n\n."
              "bustout_jag_line requires you nominate at least 3 points\n\n.");
}

TEST(BustoutPerturb, AddsAmountOrNothingToEachCoordinate) {
    wk::seedRandom(7);
    // 39 steps give 40 points, or 80 coordinates. Each coordinate must gain exactly 0 or 0.25, and
    // the 10 to 70 bounds show that both outcomes occur.
    const Value line = bustout_line(L(0, 0), L(39, 78), 39);
    const Value moved = bustout_perturb(line, 0.25);
    ASSERT_EQ(moved.size(), line.size());
    int raised = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (double d : {moved[i].x() - line[i].x(), moved[i].y() - line[i].y()}) {
            EXPECT_TRUE(d == 0 || d == 0.25) << d;
            raised += d != 0;
        }
    }
    EXPECT_GT(raised, 10);
    EXPECT_LT(raised, 70);

    // Reseeding with 7 must reproduce the same perturbed list.
    wk::seedRandom(7);
    EXPECT_EQ(bustout_perturb(line, 0.25), moved);
}

TEST(BustoutPerturb, ShortListsAndNonPointsStayAsTheyAre) {
    EXPECT_EQ(bustout_perturb(L(), 1), L());
    // Empty and one-point lists come back unchanged.
    EXPECT_EQ(bustout_perturb(L(L(1, 2)), 1), L(L(1, 2)));
    const Value moved = bustout_perturb(L(L(1, 2, 3), L(0, 0)), 1);
    // The three-number item is not a point, so it is not moved; only that item is checked.
    EXPECT_EQ(moved[0], L(1, 2, 3));
}

TEST(BustoutRectangle, ClosedOutlineOfTheDiagonal) {
    // The outline starts at the first corner, goes to (x0,y1), (x1,y1) and (x1,y0), then repeats
    // the first corner to close. The order follows whichever corner comes first.
    EXPECT_EQ(bustout_rectangle(L(L(0, 0), L(4, 2))), L(L(0, 0), L(0, 2), L(4, 2), L(4, 0), L(0, 0)));
    EXPECT_EQ(bustout_rectangle(L(L(4, 2), L(0, 0))), L(L(4, 2), L(4, 0), L(0, 0), L(0, 2), L(4, 2)));
}

TEST(GetCentrePoly, MeanPoint) {
    // An empty list gives (0,0). The triangle's mean is ((0+2+2)/3, (0+0+2)/3) = (4/3, 2/3),
    // wrapped in L() to compare as a one-point list.
    EXPECT_EQ(get_centre_poly(L()), L(0, 0));
    expectNear(L(get_centre_poly(L(L(0, 0), L(2, 0), L(2, 2)))), L(L(4.0 / 3, 2.0 / 3)));
}

TEST(BustoutSincos, WaveFromLowToHighX) {
    // Ten steps over x from 0 to 10 give 11 points at x = 0, 1, ..., 10, each with y = 2 sin(0.5x
    // + 0.25) when the last argument is 0.
    const Value w = bustout_sincos(10, 2, 0, 10, 0.5, 0.25, 0);
    ASSERT_EQ(w.size(), 11u);
    double x = 0;
    for (std::size_t i = 0; i < w.size(); ++i, x += 1.0) {
        EXPECT_DOUBLE_EQ(w[i].x(), x);
        EXPECT_DOUBLE_EQ(w[i].y(), 2 * std::sin(0.5 * x + 0.25));
    }
    // Swapped bounds give the same list.
    EXPECT_EQ(bustout_sincos(10, 2, 10, 0, 0.5, 0.25, 0), w);
    // The count 10.8 is cut to 10, and the selector 0.7 behaves like 0.
    EXPECT_EQ(bustout_sincos(10.8, 2, 0, 10, 0.5, 0.25, 0.7), w);
    // A selector of 1 switches to cosine: point 3 has x = 3, and 0.5 * 3 + 0.25 = 1.75.
    EXPECT_DOUBLE_EQ(bustout_sincos(10, 2, 0, 10, 0.5, 0.25, 1)[3].y(), 2 * std::cos(1.75));
}

TEST(BustoutSincos, FiveArgumentFormIsFrequencyOnePhaseZero) {
    // The five-argument form uses frequency 1 and phase 0, with its last argument as the selector.
    EXPECT_EQ(bustout_sincos(12, 3, -1, 5, 1), bustout_sincos(12, 3, -1, 5, 1, 0, 1));
    EXPECT_EQ(bustout_sincos(12, 3, -1, 5, 0), bustout_sincos(12, 3, -1, 5, 1, 0, 0));
}

TEST(BustoutSincos, PointCounts) {
    struct Case { double n, x0, x1; std::size_t points; };
    // Counts under 3 give nothing, and 3 steps over 0..10 give 4 points. Over 0..1, 10 steps give
    // 11 points but 9 steps give 9. Equal bounds, or bounds one representable step apart near
    // 1e20, give one point.
    for (const Case c : {Case{2, 0, 10, 0}, Case{2.9, 0, 10, 0}, Case{-5, 0, 10, 0},
                         Case{3, 0, 10, 4}, Case{10, 0, 1, 11}, Case{9, 0, 1, 9},
                         Case{5, 4, 4, 1}, Case{5, 1e20, std::nextafter(1e20, 2e20), 1}}) {
        EXPECT_EQ(bustout_sincos(c.n, 1, c.x0, c.x1, 1, 0, 0).size(), c.points) << c.n << " " << c.x1;
        EXPECT_EQ(bustout_sincos(c.n, 1, c.x0, c.x1, 0).size(), c.points) << c.n << " " << c.x1;
    }
}

TEST(BustoutSincos, EndlessRangesEnd) {
    const double inf = std::numeric_limits<double>::infinity();
    // Infinite bounds must still end, with at most two points; a NaN bound gives none.
    EXPECT_LE(bustout_sincos(5, 1, 0, inf, 0).size(), 2u);
    EXPECT_LE(bustout_sincos(5, 1, -inf, 0, 0).size(), 2u);
    EXPECT_EQ(bustout_sincos(5, 1, std::nan(""), 0, 0).size(), 0u);
}

TEST(BustoutLisajoux, RunsToAThousandOrAHundred) {
    // With (1,1), point 20 has x = 0.5 sin(1) + 0.5, so the parameter advances by 0.05 per point,
    // and 20000 steps reach 1000. The other two forms stop after 2000 steps.
    const Value slow = bustout_lisajoux(1, 1);
    EXPECT_EQ(slow.size(), 20001u);
    EXPECT_EQ(bustout_lisajoux(2, 1).size(), 2001u);
    EXPECT_EQ(bustout_lisajoux(1, 1.5).size(), 2001u);
    EXPECT_EQ(slow[0], L(0.5, 1));
    EXPECT_NEAR(slow[20].x(), 0.5 * std::sin(1.0) + 0.5, 1e-12);
}

}  // namespace
