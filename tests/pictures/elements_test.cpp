// Elements checked point by point against their stated values.
#include <gtest/gtest.h>

#include "picture_view.h"
#include "tram/pictures/pictures.h"

namespace {

// One expected element: the picture factory, the 1-based element number, the expected type and
// colour, and the exact point list. No fill is stored, because the test derives it from the type.
struct Row {
    // Compared against TramStandard only to label failures as "standard" or "tram".
    Value (*picture)();
    int element, type, colour;
    // Compared with exact double equality, so each literal must be the very double the picture
    // stores for that coordinate.
    std::vector<P> points;
};

// Traces a rectangle from corner a through (a.x, b.y), b and (b.x, a.y), then repeats a twice,
// giving six points. For example, rect({0, 0}, {1, 2}) gives (0,0) (0,2) (1,2) (1,0) (0,0) (0,0).
// The first move is vertical, and which corner starts depends on which corner is passed as a, so
// rows such as element 195 pass the right-hand corner first.
std::vector<P> rect(P a, P b) { return {a, {a.x, b.y}, b, {b.x, a.y}, a, a}; }

// Equals rgb(0, 0, 0), the value colourOf reports for black elements.
const int kBlack = 0;
// Three-point POLY rows such as element 25 go out to a second point and back to the first, the
// form structure_test calls a stroke. Rows for QuirnTram1 need no particular order.
const std::vector<Row> kRows = {
    // running gear
    {QuirnTram1, 1, POLY, kBlack, rect({-0.477, -0.183}, {0.437, -0.162})},
    {QuirnTram1, 2, POLY, kBlack, rect({-0.448, -0.176}, {-0.440, -0.213})},
    {QuirnTram1, 3, POLY, kBlack, rect({0.388, -0.177}, {0.397, -0.212})},
    {QuirnTram1, 4, POLY, kBlack, rect({-0.422, -0.193}, {-0.284, -0.207})},
    {QuirnTram1, 5, POLY, kBlack, rect({-0.386, -0.178}, {-0.315, -0.198})},
    {QuirnTram1, 12, POLY, kBlack, rect({0.234, -0.193}, {0.371, -0.207})},
    {QuirnTram1, 13, POLY, kBlack, rect({0.270, -0.178}, {0.340, -0.198})},
    // railing
    {QuirnTram1, 20, POLY, kBlack, rect({-0.440, -0.158}, {-0.432, 0.230})},
    {QuirnTram1, 21, POLY, kBlack, rect({0.390, -0.163}, {0.379, 0.230})},
    {QuirnTram1, 22, POLY, kBlack, rect({-0.439, 0.196}, {0.389, 0.205})},
    {QuirnTram1, 23, POLY, kBlack, rect({-0.312, 0.201}, {-0.303, 0.128})},
    {QuirnTram1, 24, POLY, kBlack, rect({-0.432, 0.135}, {-0.303, 0.126})},
    {QuirnTram1, 25, POLY, kBlack, {{-0.439, 0.180}, {-0.418, 0.192}, {-0.439, 0.180}}},
    {QuirnTram1, 49, POLY, kBlack, {{-0.434, 0.149}, {-0.421, 0.126}, {-0.434, 0.149}}},
    {QuirnTram1, 73, POLY, kBlack, {{-0.275, 0.192}, {-0.219, 0.128}, {-0.275, 0.192}}},
    {QuirnTram1, 78, POLY, kBlack, rect({-0.051, 0.201}, {-0.042, 0.128})},
    {QuirnTram1, 79, POLY, kBlack, rect({-0.171, 0.135}, {-0.042, 0.126})},
    {QuirnTram1, 82, POLY, kBlack, {{-0.176, 0.162}, {-0.112, 0.196}, {-0.176, 0.162}}},
    {QuirnTram1, 85, POLY, kBlack, {{-0.176, 0.135}, {-0.049, 0.201}, {-0.176, 0.135}}},
    {QuirnTram1, 94, POLY, kBlack, {{-0.101, 0.199}, {-0.040, 0.146}, {-0.101, 0.199}}},
    {QuirnTram1, 121, POLY, kBlack, {{0.035, 0.199}, {0.096, 0.146}, {0.035, 0.199}}},
    {QuirnTram1, 186, POLY, kBlack, rect({0.350, 0.137}, {0.382, 0.126})},
    {QuirnTram1, 187, LINE, kBlack, {{0.366, 0.176}, {0.391, 0.192}}},
    {QuirnTram1, 192, LINE, kBlack, {{0.362, 0.137}, {0.387, 0.144}}},
    // body, platform and staircase
    {QuirnTram1, 193, POLY, rgb(0, 0, 102), rect({-0.448, -0.169}, {0.396, 0.133})},
    {QuirnTram1, 195, POLY, rgb(68, 68, 68), rect({0.375, 0.085}, {0.273, -0.193})},
    {QuirnTram1, 196, LINE, kBlack, rect({0.273, 0.085}, {0.375, -0.197})},
    {QuirnTram1, 197, LINE, kBlack, {{0.275, -0.165}, {0.377, -0.168}}},
    {QuirnTram1, 198, POLY, rgb(0, 102, 204), rect({0.275, -0.170}, {0.377, -0.165})},
    {QuirnTram1, 199, POLY, rgb(119, 119, 119), rect({0.275, -0.181}, {0.375, -0.188})},
    {QuirnTram1, 200, POLY, rgb(51, 0, 102),
     {{0.374, 0.044}, {0.363, 0.040}, {0.360, 0.034}, {0.351, 0.021}, {0.347, 0.004},
      {0.346, -0.008}, {0.342, -0.027}, {0.341, -0.162}, {0.271, -0.163}, {0.275, -0.028},
      {0.280, -0.009}, {0.290, 0.011}, {0.300, 0.022}, {0.327, 0.041}, {0.356, 0.055},
      {0.375, 0.059}, {0.374, 0.044}}},
    {QuirnTram1, 201, POLY, rgb(0, 0, 102),
     {{0.374, 0.044}, {0.375, 0.007}, {0.367, 0.004}, {0.358, -0.006}, {0.351, -0.017},
      {0.344, -0.034}, {0.344, -0.019}, {0.346, 0.000}, {0.349, 0.014}, {0.360, 0.033},
      {0.364, 0.040}, {0.368, 0.043}, {0.374, 0.044}, {0.374, 0.044}}},
    {QuirnTram1, 202, POLY, rgb(153, 204, 153), rect({0.273, -0.144}, {0.340, -0.139})},
    {QuirnTram1, 208, POLY, rgb(153, 204, 153), rect({0.317, -0.014}, {0.342, -0.010})},
    {QuirnTram1, 209, POLY, rgb(102, 0, 51),
     {{0.274, -0.144}, {0.341, -0.144}, {0.341, -0.162}, {0.271, -0.162}, {0.274, -0.144}}},
    {QuirnTram1, 215, POLY, rgb(102, 0, 51),
     {{0.319, -0.015}, {0.344, -0.014}, {0.341, -0.031}, {0.321, -0.032}, {0.319, -0.015}}},
    {QuirnTram1, 216, POLY, kBlack,
     {{0.374, 0.007}, {0.375, -0.032}, {0.364, -0.035}, {0.353, -0.039}, {0.347, -0.044},
      {0.344, -0.050}, {0.345, -0.034}, {0.350, -0.020}, {0.354, -0.013}, {0.359, -0.004},
      {0.364, 0.001}, {0.367, 0.004}, {0.374, 0.007}, {0.374, 0.007}}},
    // saloon windows and side panels
    {QuirnTram1, 217, LINE, kBlack, rect({0.107, -0.049}, {0.265, 0.055})},
    {QuirnTram1, 218, POLY, rgb(153, 102, 0), rect({0.107, -0.044}, {0.264, 0.053})},
    {QuirnTram1, 219, POLY, rgb(153, 204, 204),
     {{0.114, -0.039}, {0.116, 0.036}, {0.130, 0.041}, {0.152, 0.044}, {0.228, 0.043},
      {0.242, 0.039}, {0.255, 0.037}, {0.255, -0.037}, {0.114, -0.039}}},
    {QuirnTram1, 220, LINE, rgb(51, 0, 0),
     {{0.116, -0.038}, {0.114, 0.035}, {0.122, 0.040}, {0.135, 0.044}, {0.178, 0.045},
      {0.226, 0.044}, {0.240, 0.042}, {0.254, 0.039}, {0.256, -0.038}}},
    {QuirnTram1, 221, POLY, rgb(204, 255, 102), rect({0.117, 0.023}, {0.254, 0.030})},
    {QuirnTram1, 222, POLY, rgb(102, 0, 0), {{0.114, 0.021}, {0.254, 0.023}, {0.114, 0.021}}},
    {QuirnTram1, 225, POLY, rgb(153, 204, 204),
     {{-0.050, -0.039}, {-0.048, 0.036}, {-0.034, 0.041}, {-0.013, 0.044}, {0.064, 0.043},
      {0.078, 0.039}, {0.090, 0.037}, {0.090, -0.037}, {-0.050, -0.039}}},
    {QuirnTram1, 235, LINE, kBlack, rect({-0.387, -0.049}, {-0.228, 0.055})},
    {QuirnTram1, 238, LINE, rgb(51, 0, 0),
     {{-0.378, -0.038}, {-0.379, 0.035}, {-0.371, 0.040}, {-0.359, 0.044}, {-0.315, 0.045},
      {-0.267, 0.044}, {-0.253, 0.042}, {-0.239, 0.039}, {-0.237, -0.038}}},
    {QuirnTram1, 240, POLY, rgb(102, 0, 0), {{-0.379, 0.021}, {-0.239, 0.023}, {-0.379, 0.021}}},
    {QuirnTram1, 241, POLY, rgb(255, 255, 102), rect({-0.416, -0.145}, {0.263, -0.064})},
    {QuirnTram1, 242, POLY, rgb(102, 0, 0), rect({-0.385, -0.059}, {0.261, -0.046})},
    {QuirnTram1, 277, POLY, rgb(255, 255, 102), rect({-0.420, 0.086}, {0.364, 0.126})},
    // trolley gear, lamps and end fittings
    {QuirnTram1, 50, POLY, kBlack,
     {{-0.062, 0.124}, {-0.021, 0.219}, {0.001, 0.217}, {0.031, 0.124}, {-0.062, 0.124}}},
    {QuirnTram1, 244, POLY, kBlack, rect({0.380, 0.228}, {0.387, 0.265})},
    {QuirnTram1, 247, POLY, kBlack, rect({-0.437, 0.230}, {-0.433, 0.227})},
    {QuirnTram1, 248, POLY, rgb(204, 204, 204),
     {{0.395, -0.080}, {0.402, -0.082}, {0.407, -0.088}, {0.410, -0.101}, {0.411, -0.113},
      {0.410, -0.123}, {0.407, -0.133}, {0.402, -0.137}, {0.396, -0.137}, {0.395, -0.080}}},
    {QuirnTram1, 250, POLY, rgb(153, 204, 204), rect({0.395, 0.069}, {0.390, -0.062})},
    {QuirnTram1, 253, LINE, kBlack, {{0.401, 0.069}, {0.390, 0.067}, {0.390, -0.063}}},
    {QuirnTram1, 257, POLY, rgb(204, 255, 102),
     {{-0.441, -0.072}, {-0.455, -0.062}, {-0.441, -0.063}, {-0.441, -0.072}}},
    {QuirnTram1, 259, LINE, kBlack, {{-0.455, -0.062}, {-0.440, -0.073}, {-0.440, -0.064}}},
    {QuirnTram1, 261, POLY, kBlack,
     {{-0.448, -0.080}, {-0.454, -0.082}, {-0.454, -0.137}, {-0.448, -0.141}, {-0.448, -0.080}}},
    {QuirnTram1, 262, POLY, kBlack,
     {{-0.011, 0.217}, {0.022, 0.232}, {0.067, 0.247}, {0.180, 0.278}, {0.302, 0.306},
      {0.432, 0.327}, {0.500, 0.335}, {0.500, 0.328}, {0.415, 0.318}, {0.296, 0.296},
      {0.172, 0.267}, {0.088, 0.244}, {0.047, 0.232}, {0.013, 0.218}, {-0.008, 0.212},
      {-0.011, 0.217}}},
    {QuirnTram1, 266, POLY, kBlack, rect({0.396, 0.110}, {0.414, 0.111})},
    {QuirnTram1, 267, POLY, kBlack, rect({-0.447, 0.111}, {-0.468, 0.113})},
    // the standard
    {TramStandard, 1, POLY, rgb(255, 51, 0), rect({-0.014, -0.462}, {0.014, 0.308})},
    {TramStandard, 2, POLY, rgb(153, 0, 0), rect({-0.014, 0.198}, {0.014, 0.146})},
    {TramStandard, 3, POLY, rgb(204, 204, 51), rect({-0.014, 0.198}, {0.014, 0.299})},
    {TramStandard, 4, POLY, kBlack, rect({-0.008, 0.146}, {0.005, 0.129})},
    {TramStandard, 5, POLY, kBlack, rect({-0.024, 0.129}, {0.027, 0.126})},
    {TramStandard, 6, POLY, kBlack, rect({-3.690, -0.455}, {3.687, -0.493})},
    {TramStandard, 7, LINE, kBlack, {{-4.791, 0.125}, {4.812, 0.125}}},
};

// Discs and rings: the first point and the extents that the centre and radii give.
struct Round {
    // 1-based element number in QuirnTram1.
    int element;
    // Expected p[0]. It equals the box's x2 for every row except 245, whose first point is its x1,
    // so all but that element start at their rightmost point.
    P first;
    // In Box order x1, x2, y1, y2, not corner pairs; for element 6 x runs -0.413..-0.379 and y
    // -0.220..-0.187.
    Box box;
};
// All rows here belong to QuirnTram1, which the test builds once.
const Round kRounds[] = {
    {6, {-0.379, -0.204}, {-0.413, -0.379, -0.220, -0.187}},
    {7, {-0.384, -0.205}, {-0.408, -0.384, -0.217, -0.192}},
    {8, {-0.381, -0.204}, {-0.413, -0.381, -0.220, -0.188}},
    {9, {-0.293, -0.204}, {-0.326, -0.293, -0.220, -0.187}},
    {10, {-0.297, -0.205}, {-0.322, -0.297, -0.217, -0.192}},
    {11, {-0.294, -0.204}, {-0.326, -0.294, -0.220, -0.188}},
    {14, {0.276, -0.204}, {0.242, 0.276, -0.220, -0.187}},
    {15, {0.271, -0.205}, {0.247, 0.271, -0.217, -0.192}},
    {16, {0.274, -0.204}, {0.242, 0.274, -0.220, -0.188}},
    {17, {0.362, -0.204}, {0.329, 0.362, -0.220, -0.187}},
    {18, {0.358, -0.205}, {0.334, 0.358, -0.217, -0.192}},
    {19, {0.361, -0.204}, {0.329, 0.361, -0.220, -0.188}},
    {194, {0.000, 0.216}, {-0.024, 0.000, 0.204, 0.228}},
    {243, {0.394, 0.246}, {0.374, 0.394, 0.228, 0.265}},
    {245, {-0.445, 0.246}, {-0.445, -0.425, 0.228, 0.265}},
    {263, {0.506, 0.331}, {0.484, 0.506, 0.321, 0.342}},
    {268, {-0.030, -0.105}, {-0.095, -0.030, -0.137, -0.072}},
    {269, {-0.038, -0.104}, {-0.084, -0.038, -0.127, -0.081}},
};

}  // namespace

// Each row calls its factory afresh, so a picture is built once per row.
TEST(PictureElements, StatedElementsPointByPoint) {
    for (const Row& r : kRows) {
        // elementOf takes the 1-based number, so element 1 is pic[0].
        const Value e = elementOf(r.picture(), r.element);
        // Every failure in this iteration carries the picture name and element number, because the
        // table has no per-row message.
        SCOPED_TRACE(testing::Message() << (r.picture == TramStandard ? "standard" : "tram")
                                        << " element " << r.element);
        EXPECT_EQ(typeOf(e), r.type);
        EXPECT_EQ(colourOf(e), r.colour);
        // Filled exactly when the element is a POLY; any other type, LINE included, must report
        // fill 0.
        EXPECT_EQ(fillOf(e), r.type == POLY ? 1 : 0);
        // Vector equality needs the same count and order, so a rectangle stored from another
        // corner fails here.
        EXPECT_EQ(pointsOf(e), r.points);
    }
}

// Checks only the start, the closure at index 40 and the extents of each round element, not every
// generated point.
TEST(PictureElements, DiscsAndRingsFromTheirCentresAndRadii) {
    const Value pic = QuirnTram1();
    for (const Round& r : kRounds) {
        // Indexing p[40] relies on at least 41 points: discs carry 42 and rings 41, as
        // structure_test's forms require.
        const std::vector<P> p = pointsOf(elementOf(pic, r.element));
        SCOPED_TRACE(testing::Message() << "element " << r.element);
        EXPECT_EQ(p[0], r.first);
        // Index 40 returns to the start for both discs (which also repeat it at 41) and rings (41
        // points), so one check covers both.
        EXPECT_EQ(p[40], p[0]);
        // Extents are the min and max over all points, so they show where the outline reaches, not
        // the stored centre.
        EXPECT_EQ(boxOf(p), r.box);
    }
}

// Spot-checks points along the pivot disc and the first step of each lamp disc.
TEST(PictureElements, OutlinePointsOfThePivotAndTheLamps) {
    const Value pic = QuirnTram1();
    const std::vector<P> pivot = pointsOf(elementOf(pic, 194));
    // The pivot starts at (0.000, 0.216), its rightmost point. Ten steps later it reaches the
    // bottom, at y 0.204 = box y1.
    EXPECT_EQ(pivot[10], (P{-0.012, 0.204}));
    // After twenty steps it reaches the leftmost x, -0.024, at the start height. That is a quarter
    // turn per ten of the forty steps, going down first.
    EXPECT_EQ(pivot[20], (P{-0.024, 0.216}));
    // Index 41 also equals the start: a disc repeats its first point at both of its last two
    // places.
    EXPECT_EQ(pivot[41], pivot[0]);
    const std::vector<P> rear = pointsOf(elementOf(pic, 243)), front = pointsOf(elementOf(pic, 245));
    // The rear lamp starts at its rightmost x, 0.394, and its second point is lower, at y 0.243.
    EXPECT_EQ((std::vector<P>{rear[0], rear[1]}), (std::vector<P>{{0.394, 0.246}, {0.393, 0.243}}));
    // The front lamp starts at its leftmost x, -0.445, yet its second point is also lower, so it
    // turns the other way.
    EXPECT_EQ((std::vector<P>{front[0], front[1]}), (std::vector<P>{{-0.445, 0.246}, {-0.445, 0.243}}));
}

// Four wheels of three elements each, starting at 6, 9, 14 and 17. Every point of wheels two to
// four must match the first wheel in height, and x is free.
TEST(PictureElements, WheelsAreAlikeInHeight) {
    const Value pic = QuirnTram1();
    // Part offsets 0 to 2 within a wheel; the trailing comment names them.
    for (int part = 0; part < 3; ++part) {  // white disc, hub, rim ring
        const std::vector<P> first = pointsOf(elementOf(pic, 6 + part));
        // Base numbers of the other three wheels, each compared with the matching part of wheel
        // 6..8.
        for (int wheel : {9, 14, 17}) {
            const std::vector<P> p = pointsOf(elementOf(pic, wheel + part));
            // Stops this test on a size mismatch, before the loop below indexes past the shorter
            // list.
            ASSERT_EQ(p.size(), first.size());
            // Only y is compared, because each wheel sits at its own x.
            for (std::size_t j = 0; j < p.size(); ++j) EXPECT_EQ(p[j].y, first[j].y) << wheel + part;
        }
    }
}

// Railing panel 1 is elements 23..49 (two rectangles then 25 strokes), and panels 2 to 6 follow
// every 27 elements.
TEST(PictureElements, RailingPanelsRepeatPanelOne) {
    const Value pic = QuirnTram1();
    // Panel 6 is panel 1 moved by exactly 0.669; panel 6 has no corrected ends.
    for (int j = 0; j < 27; ++j) {
        // Panel 1 element 23 + j pairs with panel 6 element 159 + j, 136 elements later.
        const std::vector<P> one = pointsOf(elementOf(pic, 23 + j)), six = pointsOf(elementOf(pic, 159 + j));
        ASSERT_EQ(one.size(), six.size());
        // The shifted x is rounded to thousandths before comparison, because adding 0.669 in
        // doubles need not land on the stored three-decimal value; -0.312 becomes 0.357.
        for (std::size_t i = 0; i < one.size(); ++i)
            EXPECT_EQ(six[i], (P{std::round((one[i].x + 0.669) * 1000) / 1000, one[i].y})) << 159 + j;
    }
    // 32 mesh ends of panels 2 to 5 lie a thousandth off the moved panel 1.
    const double dx[] = {0.136, 0.261, 0.397, 0.533};
    // Counts the stroke ends that differ from the shifted panel 1 by a nonzero number of
    // thousandths.
    int off = 0;
    // n runs over panels 2 to 5, whose strokes start at 53 + 27n (53, 80, 107, 134) and are
    // shifted by dx[n]. s runs over the 25 strokes of each panel.
    for (int n = 0; n < 4; ++n)
        for (int s = 0; s < 25; ++s) {
            // Panel 1's strokes are elements 25..49, matched one for one with each later panel's.
            const std::vector<P> one = pointsOf(elementOf(pic, 25 + s));
            // Same position within panel n + 2, so the comparison follows the stroke order.
            const std::vector<P> p = pointsOf(elementOf(pic, 53 + 27 * n + s));
            // Only the two distinct points of a stroke are compared, since the third repeats the
            // first.
            for (int i : {0, 1}) {
                // The offset in thousandths. Element 25's first x, -0.439, moved by 0.136 gives
                // -0.303, so a stored -0.302 yields d = 1.
                double d = std::round((p[i].x - one[i].x - dx[n]) * 1000);
                // An end may lie at most one thousandth off in either direction.
                EXPECT_LE(std::fabs(d), 1);
                // The bool adds one for each end that is off at all.
                off += d != 0;
            }
            // Each stroke must still return to its first point.
            EXPECT_EQ(p[2], p[0]);
        }
    // Out of 4 panels × 25 strokes × 2 ends = 200 ends, exactly 32 are off.
    EXPECT_EQ(off, 32);
}

// The saloon windows are four groups of six elements starting at 217, 223, 229 and 235. Each later
// group must match the first in every point's height.
TEST(PictureElements, SaloonWindowsShareTheirHeights) {
    const Value pic = QuirnTram1();
    // j is the part within a group; window 1 is elements 217..222.
    for (int j = 0; j < 6; ++j)
        for (int w = 1; w < 4; ++w) {
            // Element 217 + 6w + j is part j of window w + 1, paired with the same part of window
            // 1.
            const std::vector<P> one = pointsOf(elementOf(pic, 217 + j)), p = pointsOf(elementOf(pic, 217 + 6 * w + j));
            // Stops the test on a size mismatch, before indexing past the shorter list.
            ASSERT_EQ(p.size(), one.size());
            for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].y, one[i].y);
            // Part 2 is the glass (219, 225, 231 and 237), a nine-point outline whose last point
            // should repeat its first.
            if (j == 2) {
                EXPECT_EQ(p[8], p[0]);  // the glass is closed in every window
            }
        }
}
