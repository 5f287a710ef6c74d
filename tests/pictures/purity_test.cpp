// Every call returns an equal picture that the caller owns.
#include <gtest/gtest.h>

#include "picture_view.h"
#include "library/types/typetests.h"
#include "tram/pictures/pictures.h"

// Each factory is called twice. The first result is then changed in a point and in its length, and
// the second and a fresh call must stay as they were, so no call shares changeable state with an
// earlier result.
TEST(PicturePurity, CallsReturnEqualIndependentPlainPictures) {
    for (Value (*make)() : {QuirnTram1, QuirnTram2, TramStandard}) {
        Value first = make();
        const Value second = make();
        EXPECT_EQ(first, second);
        // The picture must satisfy the PolyPic check from typetests, which returns 1.
        EXPECT_EQ(PolyPic(first), 1);

        // The element is changed through copies and written back with set, so any sharing with the
        // second picture or with later calls would show in its first point.
        Value element = first[0];
        Value points = field(element, el_struct);
        points.set(0, L(9, 9));
        first.set(0, withField(element, el_struct, points));
        // Growing the picture checks that the length is not shared either.
        first.push_back(first[1]);

        EXPECT_NE(first, second);
        EXPECT_EQ(second, make());
        // Compares only the first point, the one that was overwritten above.
        EXPECT_EQ(field(make()[0], el_struct)[0], field(second[0], el_struct)[0]);
    }
}

// Building the right-moving tram must not change what the left-moving factory returns afterwards.
TEST(PicturePurity, LeftMovingTramIsTheSameAfterTheRightMovingOneIsBuilt) {
    const Value before = QuirnTram1();
    (void)QuirnTram2();
    EXPECT_EQ(QuirnTram1(), before);
}
