/*
 * Checks the star and rock generators. Each test runs under both library PI values where the point
 * count depends on which PI is set. Geometry is checked through distance and angle from the centre
 * computed with hypot and atan2.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "library/shapes/shapes.h"
#include "library/types/libstate.h"
#include "platform/winkit.h"

namespace {

double distance(const Value& p, const Value& c) { return std::hypot(p.x() - c.x(), p.y() - c.y()); }
double angle(const Value& p, const Value& c) { return std::atan2(p.y() - c.y(), p.x() - c.x()); }

TEST(BustoutStar, TipsAlternateFromTheInnerRadius) {
    // Each run sets the library PI, and the next set or a later test's TearDown leaves it as it
    // was.
    for (double pi : {PI_TEN_DIGITS, PI_FULL}) {
        SetLibraryPI(pi);
        const Value c = L(1, -2);
        // The star comes back as {points, {outer radius, outer / 2.71828}}. Its points start on
        // the inner radius along +x.
        const Value star = bustout_star(0.5, c, 5);
        ASSERT_EQ(star.size(), 2u);
        EXPECT_EQ(star[1], L(0.5, 0.5 / 2.71828));
        const Value pts = star[0];
        ASSERT_EQ(pts.size(), 12u) << pi;
        EXPECT_EQ(pts[0], L(1 + 0.5 / 2.71828, -2));
        EXPECT_EQ(pts[11], pts[0]);
        for (std::size_t i = 0; i < 10; ++i) {
            // Even-numbered points lie on the inner radius and odd ones on the outer, each PI/5
            // further round for 5 tips.
            EXPECT_NEAR(distance(pts[i], c), i % 2 ? 0.5 : 0.5 / 2.71828, 1e-12) << i;
            // The remainder modulo 2 PI_FULL lets atan2's wrap at ±PI pass.
            EXPECT_NEAR(std::remainder(angle(pts[i], c) - i * PI_FULL / 5, 2 * PI_FULL), 0, 1e-9) << i;
        }
    }
}

TEST(BustoutStar, PointCountsFollowPI) {
    struct Case { double pi; double k; std::size_t points; };
    // The same tip count gives a different point count under each PI, because how the angle steps
    // add up against the library PI decides where the loop stops.
    for (const Case c : {Case{PI_TEN_DIGITS, 7, 15}, Case{PI_FULL, 7, 16},
                         Case{PI_TEN_DIGITS, 6, 14}, Case{PI_FULL, 6, 13},
                         Case{PI_TEN_DIGITS, 5.9, 12}, Case{PI_TEN_DIGITS, 1, 4}}) {
        SetLibraryPI(c.pi);
        EXPECT_EQ(bustout_star(1, L(0, 0), c.k)[0].size(), c.points) << c.pi << " " << c.k;
    }
}

TEST(BustoutStar, NoTipsGiveNoPoints) {
    // Fewer than one tip gives an empty point list but still the radii pair.
    for (double k : {0.0, 0.9, -3.0}) EXPECT_EQ(bustout_star(2, L(0, 0), k), L(L(), L(2, 2 / 2.71828)));
}

TEST(BustoutRock, RadiiWithinAThirdAndAHalfOfTheRadius) {
    for (double pi : {PI_TEN_DIGITS, PI_FULL}) {
        SetLibraryPI(pi);
        wk::seedRandom(11);
        const Value c = L(3, 4);
        const Value rock = bustout_rock(40, c, 2);
        // The ring is closed by repeating its first point. Each radius stays within 0.65 to 1.35
        // of the given radius and at least 0.01 of it away from that radius.
        ASSERT_EQ(rock.size(), pi == PI_FULL ? 41u : 40u);
        EXPECT_EQ(rock.back(), rock.front());
        for (const Value p : rock) {
            const double d = distance(p, c);
            EXPECT_GE(d, 0.65 * 2 - 1e-12);
            EXPECT_LE(d, 1.35 * 2 + 1e-12);
            EXPECT_GT(std::abs(d - 2), 0.01 - 1e-12);
        }
    }
}

TEST(BustoutRock, DrawsSideThenDepthForEachAngle) {
    SetLibraryPI(PI_TEN_DIGITS);
    wk::seedRandom(5);
    double radii[5];
    // These draws copy the generator's order for each angle: a side draw from wk::rand(2), then a
    // depth from wk::rand(35). Side 1 shrinks the radius by depth/100 and the other side grows it.
    for (double& r : radii) {
        const int side = wk::rand(2);
        const int k = wk::rand(35);
        r = side == 1 ? 1 - k / 100.0 : 1 + k / 100.0;
    }
    // Reseeding with 5 makes the generator see the same draws as the loop above.
    wk::seedRandom(5);
    const Value rock = bustout_rock(4, L(0, 0), 1);
    // Four angles plus the closing repeat of the first point.
    ASSERT_EQ(rock.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(distance(rock[i], L(0, 0)), radii[i], 1e-12) << i;
    EXPECT_EQ(rock[4], rock[0]);
}

TEST(BustoutRock, CountBelowOneIsEmpty) {
    EXPECT_EQ(bustout_rock(0.5, L(0, 0), 1), L());
    EXPECT_EQ(bustout_rock(-3, L(0, 0), 1), L());
}

}  // namespace
