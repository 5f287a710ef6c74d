// The side badge: ovals on the lower side panel, a monogram that reads left to right.
#include <gtest/gtest.h>

#include <cmath>

#include "picture_view.h"
#include "tram/pictures/pictures.h"

namespace {

// Edges that coincide count as inside.
bool inside(const Box& inner, const Box& outer) {
    return inner.x1 >= outer.x1 && inner.x2 <= outer.x2 && inner.y1 >= outer.y1 && inner.y2 <= outer.y2;
}

}  // namespace

TEST(SideBadge, LettersInTheirBoxesReadingLeftToRight) {
    const Box boxes[] = {{-0.081, -0.066, -0.113, -0.092},
                         {-0.065, -0.052, -0.113, -0.091},
                         {-0.050, -0.040, -0.114, -0.091}};
    // Element ranges 270, 271 and 272 to 276 are the three letters of the monogram.
    const std::pair<int, int> letters[] = {{270, 270}, {271, 271}, {272, 276}};
    for (const bool moved : {false, true}) {
        const Value pic = moved ? QuirnTram2() : QuirnTram1();
        // In QuirnTram2 the letters' boxes are shifted right by 0.113, and their y bounds must
        // match exactly.
        const double dx = moved ? 0.113 : 0.0;
        for (int i = 0; i < 3; ++i) {
            const Box b = boxOfRange(pic, letters[i].first, letters[i].second);
            const Box stated = boxes[i];
            EXPECT_NEAR(b.x1, stated.x1 + dx, 1e-12) << letters[i].first;
            EXPECT_NEAR(b.x2, stated.x2 + dx, 1e-12) << letters[i].first;
            EXPECT_EQ(b.y1, stated.y1);
            EXPECT_EQ(b.y2, stated.y2);
            if (i > 0) {
                // Each letter's left edge lies right of the previous letter's right edge.
                EXPECT_GT(b.x1, boxOfRange(pic, letters[i - 1].first, letters[i - 1].second).x2);
            }
        }
    }
}

TEST(SideBadge, OnTheLowerSidePanelAndInsideTheOuterOval) {
    for (Value (*make)() : {QuirnTram1, QuirnTram2}) {
        const Value pic = make();
        // Element 268 is the outer oval, and its box must lie within element 241's box.
        const Box outer = boxOf(elementOf(pic, 268));
        EXPECT_TRUE(inside(outer, boxOf(elementOf(pic, 241))));
        const double cx = (outer.x1 + outer.x2) / 2, cy = (outer.y1 + outer.y2) / 2;
        // Every point of elements 269 to 276 must lie within a circle about the oval's centre
        // whose radius is half the oval's width.
        const double r = (outer.x2 - outer.x1) / 2;
        for (int k = 269; k <= 276; ++k)
            for (P p : pointsOf(elementOf(pic, k)))
                EXPECT_LE(std::hypot(p.x - cx, p.y - cy), r) << k;
    }
}
