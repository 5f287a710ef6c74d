/*
 * Checks Mr Smiley, the object built at opening from MrSmileyData: six filled circles and a filled
 * mouth arc, all laid out about its own origin and drawn at MrSmileyPosition in every frame. After
 * Run, a click on the window moves that position to the world point under the pointer, but only
 * inside the display's right and bottom limits. The move shows only on the next frame, and Run
 * puts the smiley back at (5,3). element(i) reads the object's elements with i counted from 1.
 */
#include "library/polypic/pixdraw.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "tests/support/points.h"
#include "star_fixture.h"

using namespace wk;

namespace {
Value element(int i) { return field(StarDemo().MrSmiley, O_ELEMENTS)[static_cast<std::size_t>(i - 1)]; }
}  // namespace

TEST_F(StarDemoTest, TheSmileyIsSevenFilledPolygonsAboutItsOrigin) {
    open();
    const Value& smiley = StarDemo().MrSmiley;
    // Apart from its elements, every field keeps the value it has in BLANK_OBJECT.
    for (int f : {O_ACTIVE, O_ORDER, O_TRACK, O_TEXT, O_TEXT_BACK})
        EXPECT_EQ(field(smiley, f), field(BLANK_OBJECT, f)) << "field " << f;
    ASSERT_EQ(field(smiley, O_ELEMENTS).size(), 7u);
    struct Want {
        int colour;
        std::size_t points;  // full-precision PI closes each circle with its start point
        double firstX, firstY;
    };
    // Each circle has its segment count plus one points, since the start point closes it, so the
    // face's 200 segments give 201. Each circle starts at centre + (r, 0): the face at (2.0, 0),
    // the left eye at -0.6 + 0.3 = -0.3. The mouth starts at radius 1.4 and 225 degrees, which is
    // (-0.98995, -0.98995).
    const Want want[] = {{BROWN, 201, 2.0, 0},   {BRIGHTRED, 21, 0.4, 0}, {WHITE, 41, -0.3, 0.6},
                         {BLUE, 21, -0.5, 0.6},  {WHITE, 41, 0.9, 0.6},   {BLUE, 21, 0.7, 0.6},
                         {BRIGHTWHITE, 11, -0.98995, -0.98995}};
    for (int i = 1; i <= 7; ++i) {
        Value e = element(i);
        const Want& w = want[i - 1];
        EXPECT_EQ(field(e, el_type), POLY) << i;
        EXPECT_EQ(field(e, el_color), w.colour) << i;
        EXPECT_EQ(field(e, el_fill), 1) << i;
        Value points = field(e, el_struct);
        EXPECT_EQ(points.size(), w.points) << i;
        EXPECT_NEAR(points[0].x(), w.firstX, 1e-5) << i;
        EXPECT_NEAR(points[0].y(), w.firstY, 1e-5) << i;
    }
}

TEST_F(StarDemoTest, TheMouthIsTheLowerArcBothEndsIncluded) {
    open();
    Value mouth = field(element(7), el_struct);
    ASSERT_EQ(mouth.size(), 11u);
    // The mouth has 11 points on radius 1.4, from 225 through 270 to 315 degrees: the lower arc,
    // with both ends included.
    testsupport::expectPointsNear(L(mouth[0], mouth[5], mouth[10]),
                                  L(L(-0.98995, -0.98995), L(0, -1.4), L(0.98995, -0.98995)), 1e-5);
}

TEST_F(StarDemoTest, TheSmileyStartsAtTheMiddleOfTheWorld) {
    open();
    EXPECT_EQ(StarDemo().MrSmileyPosition, L(5, 3));
}

TEST_F(StarDemoTest, RunDrawsTheSmileyOverTheStarsAtTheMiddleOfTheDisplay) {
    open();
    run();
    QImage display = test::image(StarDemo().DisplayPixmap);
    // Its origin at display pixel (243, 152.5).
    EXPECT_EQ(demotest::pixel(display, 243, 152), BRIGHTRED) << "nose";
    // The face of radius 2 spans about 96.8 pixels each way, so 70 pixels left and 90 pixels right
    // of the origin are still face.
    EXPECT_EQ(demotest::pixel(display, 243 - 70, 152), BROWN) << "face";
    EXPECT_EQ(demotest::pixel(display, 243 + 90, 152), BROWN) << "face, right edge";
    // Each eye's white has radius 0.3 and its pupil radius 0.1 about the same centre, at x 4.4 or
    // 5.6. Points 0.2 from a centre, at 4.6 and 5.8, are therefore white, while the centres
    // themselves are blue.
    QPoint leftEye = displayPixel(5 - 0.4, 3.6), rightEye = displayPixel(5 + 0.8, 3.6);
    EXPECT_EQ(demotest::pixel(display, leftEye.x(), leftEye.y()), WHITE) << "left eye";
    EXPECT_EQ(demotest::pixel(display, rightEye.x(), rightEye.y()), WHITE) << "right eye";
    QPoint leftPupil = displayPixel(4.4, 3.6), rightPupil = displayPixel(5.6, 3.6);
    EXPECT_EQ(demotest::pixel(display, leftPupil.x(), leftPupil.y()), BLUE) << "left pupil";
    EXPECT_EQ(demotest::pixel(display, rightPupil.x(), rightPupil.y()), BLUE) << "right pupil";
    // 1.2 below the origin falls inside the filled mouth of radius 1.4. 1.6 below falls outside
    // the mouth but inside the face.
    QPoint mouth = displayPixel(5, 3 - 1.2), chin = displayPixel(5, 3 - 1.6);
    EXPECT_EQ(demotest::pixel(display, mouth.x(), mouth.y()), BRIGHTWHITE) << "mouth";
    EXPECT_EQ(demotest::pixel(display, chin.x(), chin.y()), BROWN) << "below the mouth";
}

TEST_F(StarDemoTest, DrawingLeavesTheSmileyUnchanged) {
    open();
    Value before = StarDemo().MrSmiley;
    run();
    for (int i = 0; i < 5; ++i) test::fireTimer(window, 1);
    // Drawing positions the smiley without storing anything back into the object.
    EXPECT_EQ(StarDemo().MrSmiley, before);
}

TEST_F(StarDemoTest, AClickBeforeRunIsIgnored) {
    open();
    // Before Run, a click leaves the smiley at the middle of the world.
    demotest::clickAt(window, 104, 54);
    EXPECT_EQ(StarDemo().MrSmileyPosition, L(5, 3));
}

// Client point of the click -> accepted, and where the smiley goes.
struct ClickCase {
    const char* what;
    int x, y;
    bool accepted;
};
class StarClicks : public StarDemoTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(StarClicks, MoveTheSmileyOnlyInsideTheRightAndBottomLimits) {
    const ClickCase& c = GetParam();
    open();
    run();
    // The display sits at client (4,4), so the display pixel is the click minus 4. The expected
    // world point inverts displayPixel. Client 488,307 is the display's last pixel (484,303) and
    // is accepted, 489 or 308 is rejected, and the left and top margins give points just outside
    // the world.
    demotest::clickAt(window, c.x, c.y);
    double px = c.x - 4, py = c.y - 4;
    Value want = c.accepted ? L((px - 1) / 48.4, (304 - py) / 50.5) : L(5, 3);
    testsupport::expectPointsNear(L(StarDemo().MrSmileyPosition), L(want), 1e-12);
    if (c.accepted) {
        EXPECT_EQ(StarDemo().MrSmileyPosition, WorldMousePosition(px, py));
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, StarClicks, ::testing::Values(
    ClickCase{"inside", 104, 54, true},
    ClickCase{"last column and row", 488, 307, true},
    ClickCase{"x at the limit", 489, 100, false},
    ClickCase{"y at the limit", 100, 308, false},
    ClickCase{"left margin", 1, 100, true},
    ClickCase{"top margin", 100, 0, true}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name) if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(StarDemoTest, TheLeftMarginPutsTheSmileyJustOutsideTheWorld) {
    open();
    run();
    // Client x 0 is display x -4, so (-4 - 1) / 48.4 = -0.103. Client y 0 is display y -4, so (304
    // + 4) / 50.5 = 6.099.
    demotest::clickAt(window, 0, 100);
    EXPECT_NEAR(StarDemo().MrSmileyPosition.x(), -0.103, 5e-4);
    demotest::clickAt(window, 100, 0);
    EXPECT_NEAR(StarDemo().MrSmileyPosition.y(), 6.099, 5e-4);
}

TEST_F(StarDemoTest, TheClickUsesThePointerWhereItIsWhenTheHandlerRuns) {
    open();
    run();
    test::setPointer(window, 204, 104);
    // The handler gets no coordinates; it reads where the pointer is, here 204 - 4 = 200 and 104 -
    // 4 = 100 on the display.
    StarWindow_onClick(window, Click, L());
    EXPECT_EQ(StarDemo().MrSmileyPosition, WorldMousePosition(200, 100));
}

TEST_F(StarDemoTest, AClickShowsOnlyOnTheNextFrame) {
    open();
    run();
    QImage before = test::image(StarDemo().DisplayPixmap);
    demotest::clickAt(window, 104, 54);
    // The click only changes the position. The next tick draws the nose at display pixel (100,50),
    // which is the click point less the display's offset.
    EXPECT_EQ(test::image(StarDemo().DisplayPixmap), before) << "a click draws nothing";
    test::fireTimer(window, 1);
    EXPECT_EQ(demotest::pixel(StarDemo().DisplayPixmap, 100, 50), BRIGHTRED) << "the nose under the pointer";
}

TEST_F(StarDemoTest, RunAfterAClickRecentresTheSmiley) {
    open();
    run();
    demotest::clickAt(window, 104, 54);
    run();
    // Run resets the position to (5,3) and draws at once, so the nose is back at (243,152).
    EXPECT_EQ(StarDemo().MrSmileyPosition, L(5, 3));
    EXPECT_EQ(demotest::pixel(StarDemo().DisplayPixmap, 243, 152), BRIGHTRED);
}
