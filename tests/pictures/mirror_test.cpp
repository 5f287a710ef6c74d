// The right-moving tram: the left-moving one reflected about x = -0.008, its badge moved.
#include <gtest/gtest.h>

#include "picture_view.h"
#include "tram/pictures/pictures.h"

namespace {

bool inBadge(int k) { return k >= 268 && k <= 276; }
double thousandths(double v) { return std::round(v * 1000.0); }

}  // namespace

TEST(RightMovingTram, EachElementFollowsFromTheLeftMovingOne) {
    const Value left = QuirnTram1(), right = QuirnTram2();
    ASSERT_EQ(right.size(), left.size());
    for (int k = 1; k <= 277; ++k) {
        const Value a = elementOf(left, k), b = elementOf(right, k);
        EXPECT_EQ(typeOf(b), typeOf(a)) << k;
        EXPECT_EQ(colourOf(b), colourOf(a)) << k;
        EXPECT_EQ(fillOf(b), fillOf(a)) << k;
        const std::vector<P> p = pointsOf(a), q = pointsOf(b);
        ASSERT_EQ(q.size(), p.size()) << k;
        for (std::size_t j = 0; j < p.size(); ++j) {
            EXPECT_EQ(q[j].y, p[j].y) << k;
            double expected = inBadge(k) ? thousandths(p[j].x) + 113 : -16 - thousandths(p[j].x);
            EXPECT_EQ(thousandths(q[j].x), expected) << "element " << k << " point " << j + 1;
        }
    }
}

// Extents with every point carried over by the rule, without exceptions.
TEST(RightMovingTram, StatedExtents) {
    const Value pic = QuirnTram2();
    struct Extent {
        int first, last;
        double x1, x2;
    };
    const Extent extents[] = {
        {1, 1, -0.453, 0.461},      // underframe bar: the rightmost point
        {193, 193, -0.412, 0.432},  // body
        {194, 194, -0.016, 0.008},  // trolley pivot
        {263, 263, -0.522, -0.500}, // trolley head: the leftmost point
        {195, 216, -0.393, -0.287}, // rear platform and staircase, now at the left
        {241, 241, -0.279, 0.400},  // lower side panel
        {268, 268, 0.018, 0.083},   // badge, outer oval
        {269, 269, 0.029, 0.075},   // badge, inner oval
    };
    for (const Extent& e : extents) {
        const Box b = boxOfRange(pic, e.first, e.last);
        EXPECT_EQ(b.x1, e.x1) << e.first;
        EXPECT_EQ(b.x2, e.x2) << e.first;
    }
}

TEST(RightMovingTram, MirroredOutlinesStartAtTheLeftTheBadgeKeepsItsSense) {
    for (const bool mirrored : {false, true}) {
        const Value pic = mirrored ? QuirnTram2() : QuirnTram1();
        const char* name = mirrored ? "QuirnTram2" : "QuirnTram1";
        for (int k : {6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 194, 243, 245, 263, 268, 269}) {
            const std::vector<P> p = pointsOf(elementOf(pic, k));
            const Box b = boxOf(p);
            const bool startsLeft = (k == 245) != (mirrored && !inBadge(k));
            EXPECT_EQ(p[0].x, startsLeft ? b.x1 : b.x2) << name << " element " << k;
            // Clockwise from the right goes down first, counter-clockwise from the left too.
            EXPECT_LT(p[1].y, p[0].y) << name << " element " << k;
        }
    }
}
