// Where the pictures meet once the tram program has scaled and placed them: trams by {65, 198}
// at height 47, the standard by {35, 190} at height 90.
#include <gtest/gtest.h>

#include "picture_view.h"
#include "tram/pictures/pictures.h"

namespace {

// Tram picture y to world y with scale 198 and base 47; the wheel bottom at -0.220 lands at 3.44.
double tramWorldY(double y) { return 47 + 198 * y; }
// Standard picture y to world y with scale 190 and base 90; the strip top at -0.455 lands at 3.55.
double standardWorldY(double y) { return 90 + 190 * y; }

}  // namespace

TEST(PicturePlacement, WheelsStandOnTheGroundStrip) {
    // The standard's element 6 is the wide ground strip.
    const Box strip = boxOf(elementOf(TramStandard(), 6));
    for (Value (*make)() : {QuirnTram1, QuirnTram2}) {
        const Value pic = make();
        const Box all = boxOfRange(pic, 1, 277);
        std::vector<int> lowest;
        for (int k = 1; k <= 277; ++k)
            if (boxOf(elementOf(pic, k)).y1 == all.y1) lowest.push_back(k);
        // Only the outer white discs and rim rings reach the lowest y; the hubs 7, 10, 15 and 18
        // stop higher.
        EXPECT_EQ(lowest, (std::vector<int>{6, 8, 9, 11, 14, 16, 17, 19}));
        // The strip top at 3.55 lies 0.11 above the wheel bottom at 3.44.
        EXPECT_NEAR(standardWorldY(strip.y2) - tramWorldY(all.y1), 0.11, 1e-9);
        EXPECT_LT(standardWorldY(strip.y1), tramWorldY(all.y1));
    }
}

TEST(PicturePlacement, OverheadLinePassesThroughTheTrolleyHead) {
    // The overhead line at y 0.125 maps to 90 + 23.75 = 113.75.
    const double line = standardWorldY(pointsOf(elementOf(TramStandard(), 7))[0].y);
    EXPECT_NEAR(line, 113.75, 1e-9);
    for (Value (*make)() : {QuirnTram1, QuirnTram2}) {
        const Value pic = make();
        const Box head = boxOf(elementOf(pic, 263)), pole = boxOf(elementOf(pic, 262));
        EXPECT_EQ(head.y2, boxOfRange(pic, 1, 277).y2);
        EXPECT_LT(tramWorldY(head.y1), line);
        // The head top at 0.342 maps to 47 + 67.716 = 114.716, which is 0.966 above the line.
        EXPECT_NEAR(tramWorldY(head.y2) - line, 0.966, 1e-9);
        EXPECT_LT(tramWorldY(pole.y2), line);  // the pole's end stays below the line
    }
}

TEST(PicturePlacement, GroundStripAndLineReachAcrossTheView) {
    const Value pic = TramStandard();
    const Box strip = boxOf(elementOf(pic, 6)), line = boxOf(elementOf(pic, 7));
    // Scaling x by 35: -3.690 × 35 = -129.15.
    EXPECT_NEAR(35 * strip.x1, -129.15, 1e-9);
    EXPECT_NEAR(35 * strip.x2, 129.045, 1e-9);
    EXPECT_NEAR(35 * line.x1, -167.685, 1e-9);
    EXPECT_NEAR(35 * line.x2, 168.42, 1e-9);
    // -0.493 × 190 + 90 = -3.67.
    EXPECT_NEAR(standardWorldY(strip.y1), -3.67, 1e-9);  // below the view, not drawn
}
