/*
 * Tests polygon clipping against the viewport installed by SetScale. A point is kept only if it
 * lies strictly inside the viewport, and each crossing edge adds the point where it meets the
 * border. The four edges are numbered as the edge tests show: 1 is y = 80, 2 is x = 100, 3 is y =
 * 1 and 4 is x = 1.
 */
#include <gtest/gtest.h>

#include "library/scale/clip.h"
#include "library/scale/scale.h"

namespace {
class Clip : public ::testing::Test {
protected:
    // Only the viewport (1,1)–(100,80) bounds the clipping; the world window does not matter here.
    void SetUp() override { SetScale(L(L(1, 1), L(100, 80)), L(L(0, 0), L(1, 1))); }
};
}  // namespace

TEST_F(Clip, ClipsToTheOpenViewport) {
    // In the first case, the edge from (150,40) back to (50,60) meets x = 100 halfway, at y = 50.
    struct Case { Value in, out; } cases[] = {
        {L(L(50, 40), L(150, 40), L(50, 60)), L(L(50, 40), L(100, 40), L(100, 50), L(50, 60))},
        {L(L(10, 10), L(50, 10), L(50, 50), L(10, 50)), L(L(10, 10), L(50, 10), L(50, 50), L(10, 50))},
        {L(L(2, 2), L(99, 2), L(99, 79), L(2, 79)), L(L(2, 2), L(99, 2), L(99, 79), L(2, 79))},
        {L(L(120, 10), L(150, 10), L(150, 50)), L()},
        {L(L(-40, -40), L(-10, -40), L(-10, -10)), L()},
        // On the border is outside: the crossing point is the point itself.
        {L(L(1, 40), L(50, 40), L(50, 60)), L(L(1, 40), L(1, 40), L(50, 40), L(50, 60))},
        // Points that pass unchanged keep their extra items; items that are not points are ignored.
        {L(L(10, 10, 5), "x", L(50, 10), L(50, 50)), L(L(10, 10, 5), L(50, 10), L(50, 50))},
    };
    for (const auto& c : cases) EXPECT_EQ(w_clippoly(c.in), c.out) << printed(c.in);
}

TEST_F(Clip, ATriangleCuttingAllFourCornersGivesSevenPoints) {
    // Each side of the triangle leaves the viewport. For example, the edge from (−20,135) to
    // (11,−14) meets x = 1 at t = 21/31, where y = 135 − 149·21/31 ≈ 34.0645.
    Value out = w_clippoly(L(L(11, -14), L(136, 39), L(-20, 135)));
    EXPECT_EQ(out, L(L(1, 80), L(1, 34.06451612903226), L(7.879194630872483, 1), L(46.37735849056604, 1),
                     L(100, 23.735999999999997), L(100, 61.15384615384615), L(69.375, 80)));
}

TEST_F(Clip, ANonConvexPolygonGetsEdgesAlongTheBorder) {
    Value u = L(L(20, 20), L(150, 20), L(150, 60), L(20, 60), L(20, 50), L(120, 50), L(120, 30), L(20, 30));
    // Parts beyond x = 100 are replaced by runs along that border, so the result keeps the
    // polygon's notch and its point order.
    EXPECT_EQ(w_clippoly(u), L(L(20, 20), L(100, 20), L(100, 60), L(20, 60), L(20, 50), L(100, 50),
                               L(100, 30), L(20, 30)));
    Value comb = L(L(10, 10), L(200, 10), L(200, 20), L(50, 20), L(50, 30), L(200, 30), L(200, 40),
                   L(50, 40), L(50, 200), L(10, 200));
    EXPECT_EQ(w_clippoly(comb), L(L(10, 80), L(10, 10), L(100, 10), L(100, 20), L(50, 20), L(50, 30),
                                  L(100, 30), L(100, 40), L(50, 40), L(50, 80)));
}

TEST_F(Clip, EdgeTestsAndCrossings) {
    // Edge numbers other than 1 to 4, and items that are not points, count as outside.
    struct Case { int edge; Value point; int in; } cases[] = {
        {1, L(5, 79.5), 1}, {1, L(5, 80), 0}, {2, L(99.9, 5), 1}, {2, L(100, 5), 0},
        {3, L(5, 1.1), 1},  {3, L(5, 1), 0},  {4, L(1.5, 5), 1},  {4, L(1, 5), 0},
        {4, L(-1e300, -1e300), 0}, {5, L(50, 40), 0}, {1, "ab", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ClipEdgeInside(c.edge, c.point), c.in) << c.edge << printed(c.point);
    // (10,70)–(30,90) reaches y = 80 halfway along, at (20,80).
    EXPECT_EQ(ClipEdgeIntersect(1, L(L(10, 70), L(30, 90))), L(20, 80));
    EXPECT_EQ(ClipEdgeIntersect(2, L(L(110, 10), L(90, 30))), L(100, 20));
    EXPECT_EQ(ClipEdgeIntersect(3, L(L(10, 0), L(10, 4))), L(10, 1));
    EXPECT_EQ(ClipEdgeIntersect(4, L(L(0, 0), L(2, 4))), L(1, 2));
}

// Runs without the Clip fixture, so no SetScale call has installed a viewport.
TEST(ClipUninitialised, NothingIsInsideAnEmptyViewport) {
    EXPECT_EQ(w_clippoly(L(L(0, 0), L(10, 0), L(10, 10))), L());
    EXPECT_EQ(w_clippoly(L()), L());
}
