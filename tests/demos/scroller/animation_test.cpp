/*
 * Tests the scroller demo's animation through the ScrollerDemoTest fixture: open() starts the
 * demo, tick(n) runs n timer ticks, and view() grabs the 320 x 248 view. The star object's track
 * and element points are read with field(), and each band pixel's colour is turned back into its
 * band place with band::placeOf. The scroll position falls by one per tick, as 1681 - ticks, and
 * wraps from 1 back to 1680.
 */
#include <cmath>

#include "library/polypic/transform.h"
#include "library/shapes/shapes.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "scroller_fixture.h"
#include "tests/support/points.h"

using namespace wk;

namespace {
// The helpers read the star's track points, its track count and the points of its first element.
Value track() { return field(field(ScrollerDemo().StarObject, O_TRACK), TRK_POINTS); }
int trackCount() { return cutInt(field(field(ScrollerDemo().StarObject, O_TRACK), TRK_COUNT)); }
Value starPoints() { return field(field(ScrollerDemo().StarObject, O_ELEMENTS)[0], el_struct); }

// Band pixel shown at view pixel (c, r) at scroll position p: columns wrap over source columns
// 1..1679, which hold band columns 0..1678.
QPoint expectedBandPixel(int p, int c, int r) { return QPoint((p + c - 2) % 1679, r - 1); }

// The points the frame of tick k draws: the star turned by (k-1) steps of PI/48 about its
// centre, on track point k.
Value drawnStar(int k, const Value& trackPoint) {
    // The first polyline of a ten-pointed star of radius 4.5 at the origin, which matches the
    // star's element spec.
    Value star = bustout_star(4.5, L(0, 0), 10)[0];
    // Rotation comes before translation, so the star turns about its own centre; tick 30, for
    // example, turns it 29 * PI/48.
    return TranslatePolyline(RotatePolyline(star, L(0, 0), (k - 1) * (PI / 48.0)), trackPoint);
}
}  // namespace

TEST_F(ScrollerDemoTest, TheStarIsARedTenPointedStarOnA200PointTrack) {
    open();
    const Value& star = ScrollerDemo().StarObject;
    EXPECT_EQ(field(star, O_ACTIVE), 1);
    EXPECT_EQ(field(star, O_ORDER), L());
    EXPECT_EQ(field(star, O_TEXT), L());
    EXPECT_EQ(field(star, O_TEXT_BACK), 0);
    EXPECT_EQ(field(star, O_ELEMENTS), L(L(STAR, BRIGHTRED, 1, L(10, L(0, 0), 4.5))));
    // No point of the track is used before the first tick.
    EXPECT_EQ(trackCount(), 0);
    EXPECT_EQ(field(field(star, O_TRACK), TRK_MODE), MODE_REVERSE);
    Value points = track();
    ASSERT_EQ(points.size(), 200u) << "the ten-digit PI overshoots the bound after 200 steps";
    // The track is vertical at x = 10. It falls from y = 25 to -5 at point 100, then climbs back
    // to just under 25.
    EXPECT_EQ(points[0], L(10, 25));
    EXPECT_NEAR(points[100].y(), -5, 1e-9);
    EXPECT_NEAR(points[199].y(), 24.9926, 5e-5);
    for (Value p : points) EXPECT_EQ(p.x(), 10);
}

// How many ticks to run, and the scroll position they must leave.
struct ScrollCase {
    const char* what;
    int ticks;
    int position;
};
class ScrollerView : public ScrollerDemoTest, public ::testing::WithParamInterface<ScrollCase> {};

// Every view pixel outside row 0 and column 0 must be either star red or the band pixel of the
// expected place. At most five wrong places are reported.
TEST_P(ScrollerView, ShowsTheBandFromThePositionOnWithTheSeam) {
    const ScrollCase& c = GetParam();
    open();
    tick(c.ticks);
    ASSERT_EQ(Lib().ScrollPosition, c.position);
    QImage v = view();
    int star = 0, wrong = 0;
    for (int r = 1; r < 248; ++r)
        for (int col = 1; col < 320; ++col) {
            int colour = demotest::pixel(v, col, r);
            if (colour == BRIGHTRED) {
                ++star;
                continue;
            }
            if (band::placeOf(colour) != expectedBandPixel(c.position, col, r) && wrong++ < 5)
                ADD_FAILURE() << "view (" << col << "," << r << ") shows band (" << band::placeOf(colour).x() << ","
                              << band::placeOf(colour).y() << ")";
        }
    EXPECT_EQ(wrong, 0);
    // The star covers less than a quarter of the view.
    EXPECT_LT(star, 320 * 248 / 4);
    for (int i = 0; i < 320; ++i) EXPECT_EQ(demotest::pixel(v, i, 0), BLACK) << "row 0 is never written";
    for (int i = 0; i < 248; ++i) EXPECT_EQ(demotest::pixel(v, 0, i), BLACK) << "column 0 is never written";
}

// Each position is 1681 - ticks; 1681 ticks wraps to 1680.
INSTANTIATE_TEST_SUITE_P(Positions, ScrollerView, ::testing::Values(
    ScrollCase{"first_tick_wraps_to_the_last_column", 1, 1680},
    ScrollCase{"second_tick", 2, 1679},
    ScrollCase{"seam_inside_the_view", 100, 1581},
    ScrollCase{"two_copies_at_the_edge", 321, 1360},
    ScrollCase{"one_copy", 322, 1359},
    ScrollCase{"middle", 840, 841},
    ScrollCase{"back_at_the_start", 1680, 1},
    ScrollCase{"past_a_whole_turn", 1681, 1680}),
    [](const auto& info) { return std::string(info.param.what); });

// After one tick the position is 1680. Column 1 shows (1680+1-2) mod 1679 = 0, the same as
// position 1. After two ticks, column 1 shows 1678 and column 2 shows 0.
TEST_F(ScrollerDemoTest, TheFirstTickShowsTheSameColumnsAsPositionOne) {
    open();
    tick();
    QImage v = view();
    EXPECT_EQ(band::placeOf(demotest::pixel(v, 1, 200)), QPoint(0, 199));
    EXPECT_EQ(band::placeOf(demotest::pixel(v, 319, 200)), QPoint(318, 199));
    tick();
    v = view();
    EXPECT_EQ(band::placeOf(demotest::pixel(v, 1, 200)), QPoint(1678, 199)) << "the picture moves right";
    EXPECT_EQ(band::placeOf(demotest::pixel(v, 2, 200)), QPoint(0, 199));
}

// Track point 1 is (10,25), above the top of the view, so nothing red is drawn.
TEST_F(ScrollerDemoTest, TheFirstFrameHasTheStarAtTheTopOfItsTrackOutOfView) {
    open();
    tick();
    EXPECT_EQ(trackCount(), 1);
    EXPECT_EQ(demotest::count(view(), BRIGHTRED), 0);
}

TEST_F(ScrollerDemoTest, TheFrameOfTickKShowsTheStarOnTrackPointKTurnedKMinusOneSteps) {
    open();
    Value points = track();
    for (int k : {1, 2, 30, 101, 170, 200}) {
        tick(k - trackCount());
        ASSERT_EQ(trackCount(), k);
        // What was drawn is the object before its turn after the drawing.
        Value drawn = RotatePolyline(starPoints(), L(0, 0), -PI / 48.0);
        // Track point k is index k - 1.
        testsupport::expectPointsNear(drawn, drawnStar(k, points[static_cast<std::size_t>(k - 1)]), 1e-9);
    }
}

TEST_F(ScrollerDemoTest, TheStarIsDrawnRedAndClippedToTheView) {
    open();
    tick(28);  // the centre at y = 19.92, on the view's top edge
    QImage v = view();
    int top = 0;
    for (int i = 0; i < 320; ++i) {
        EXPECT_NE(demotest::pixel(v, i, 0), BRIGHTRED) << "clipped to the viewport";
        top += demotest::pixel(v, i, 1) == BRIGHTRED;
    }
    EXPECT_GT(top, 20) << "the viewport's first row";
    tick(74 - 28);  // the centre at y = 0.08, on the bottom edge
    v = view();
    int bottom = 0;
    for (int i = 0; i < 320; ++i) bottom += demotest::pixel(v, i, 247) == BRIGHTRED;
    EXPECT_GT(bottom, 20);
    tick(160 - 74);  // the centre at y = 13.4
    v = view();
    QPoint centre(static_cast<int>(1 + 15.95 * 10), static_cast<int>(248 - 12.35 * track()[159].y()));
    EXPECT_EQ(demotest::pixel(v, centre.x(), centre.y()), BRIGHTRED);
    // 80 pixels either side of the centre lies outside the star.
    EXPECT_NE(demotest::pixel(v, centre.x() + 80, centre.y()), BRIGHTRED) << "beyond the outer radius";
    EXPECT_NE(demotest::pixel(v, centre.x() - 80, centre.y()), BRIGHTRED) << "beyond the outer radius";
}

// At the end of the track, MODE_REVERSE reverses the point list and resets the count to 1. Tick
// 201 stays on the last point, and tick 202 moves to forward[198] with 201 turns.
TEST_F(ScrollerDemoTest, AtTheEndOfItsTrackTheStarRunsItBackwards) {
    open();
    Value forward = track();
    tick(200);
    EXPECT_EQ(trackCount(), 200);
    // Undoing the turn made after drawing gives the star as drawn at tick 200.
    Value at200 = RotatePolyline(starPoints(), L(0, 0), -PI / 48.0);
    tick();
    EXPECT_EQ(trackCount(), 1);
    EXPECT_EQ(track(), forward.reversed());
    Value at201 = RotatePolyline(starPoints(), L(0, 0), -PI / 48.0);
    // tick 201 stays on the last point, turned one step further
    testsupport::expectPointsNear(at201, RotatePolyline(at200, forward[199], PI / 48.0), 1e-9);
    tick();
    Value at202 = RotatePolyline(starPoints(), L(0, 0), -PI / 48.0);
    testsupport::expectPointsNear(at202, drawnStar(202, forward[198]), 1e-9);
}
