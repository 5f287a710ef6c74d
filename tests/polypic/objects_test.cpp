/*
 * Tests drawing objects on a 40 by 40 pixmap. S_DrawPolyPic converts a picture or object and steps
 * it one point along its track by moving the middle of its bounding box there. When there is text,
 * it draws a white leader from that middle to the box's upper-right corner, an optional
 * back-coloured box and the text lines. It then draws the ordered elements over them. Pixels are
 * read back by colour and reduced to extents to check placement, clipping, track modes, malformed
 * fields and fatal texts. GetMaxMinPolyPic, GetObjPosnDiag and the calls made before
 * initialisation are checked separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/polypic/objects.h"
#include "library/polypic/pixdraw.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "platform/winkit.h"
#include "tests/support/library_test.h"

namespace {
using Pixels = std::set<std::pair<int, int>>;
using testsupport::fatalText;
using testsupport::framed;

// The colours read back from the pixmap; gray is the background set by the fixture.
constexpr int kRed = wk::BRIGHTRED, kYellow = wk::YELLOW, kGray = wk::GRAY, kWhite = wk::BRIGHTWHITE;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

int newPixmap(int w, int h) { return wk::createEx(wk::PIXMAP, "", 0, 0, 0, w, h, 0, 0); }

// Scans every pixel of the pixmap's image and keeps those equal to colour, as (x, y) with y
// growing downward.
Pixels pixelsOf(int pm, int colour) {
    QImage img = wk::test::image(pm);
    Pixels out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (wk::getPixel(pm, x, y) == colour) out.insert({x, y});
    return out;
}

// Inclusive pixel bounds; the default x2 = -1 and y2 = -1 stand for no pixels, so an empty set
// compares equal to Extent{}.
struct Extent {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool operator==(const Extent&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Extent& e) {
    return os << "(" << e.x1 << "," << e.y1 << ")-(" << e.x2 << "," << e.y2 << ")";
}
Extent extentOf(const Pixels& pixels) {
    if (pixels.empty()) return {};
    // Seeded from the first pixel so the minimum and maximum start from a real point.
    Extent e{pixels.begin()->first, pixels.begin()->second, pixels.begin()->first, pixels.begin()->second};
    for (auto [x, y] : pixels) {
        e.x1 = std::min(e.x1, x), e.x2 = std::max(e.x2, x);
        e.y1 = std::min(e.y1, y), e.y2 = std::max(e.y2, y);
    }
    return e;
}

// A filled red square of side 4 with its lower-left corner at (x, y).
Value square(double x, double y, int colour = kRed) {
    // A closed five-point outline with the first corner repeated at the end.
    return L(POLY, colour, 1, L(L(x, y), L(x, y + 4), L(x + 4, y + 4), L(x + 4, y), L(x, y)));
}
Value objectOf(Value elements, Value track, Value text = L(), Value back = 0) {
    // An active object with an empty order, so drawing numbers its elements; the back colour
    // defaults to 0.
    return L(1, elements, L(), track, text, back);
}
Value track(Value count, Value mode, Value points) { return L(count, mode, points); }
Value trackOf(const Value& object) { return field(object, O_TRACK); }

class Objects : public testsupport::LibraryTest {
protected:
    int pm = 0;
    // One world unit per pixel on a 40 x 40 pixmap: pixel (x, 40 - y) shows world (x, y).
    void SetUp() override {
        LibraryTest::SetUp();
        pm = newPixmap(40, 40);
        // The viewport and world are both {{0,0},{40,40}} over a gray background.
        InitializePixDraw(pm, kGray, 0, L(0, 0), L(L(0, 0), L(40, 40)), L(L(0, 0), L(40, 40)));
        ClearPixmap();
    }
    // Draws the object on a cleared pixmap; the world point at the middle of the red pixels.
    Value drawAndLocate(Value& object, int clip = 0) {
        ClearPixmap();
        // The returned object replaces the caller's, so repeated calls walk the track.
        object = S_DrawPolyPic(object, clip);
        Extent e = extentOf(pixelsOf(pm, kRed));
        // Maps the middle of the red extent back to world: pixels 8..12 by 18..22 give (10, 40 -
        // 20) = (10, 20).
        return L((e.x1 + e.x2) / 2.0, 40 - (e.y1 + e.y2) / 2.0);
    }
};

// The pixels a round pen of width 3 covers along the segment between the centres of two pixels.
Pixels roundPenLine(int x1, int y1, int x2, int y2, int w, int h) {
    Pixels out;
    // Each pixel centre is kept when its distance to the segment between the two pixel centres is
    // within 1.5, half of a 3-wide pen. t is the projection clamped to the segment, and a
    // zero-length segment uses t = 0 instead of dividing by zero.
    double ax = x1 + 0.5, ay = y1 + 0.5, dx = x2 - x1, dy = y2 - y1, len = dx * dx + dy * dy;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double px = x + 0.5 - ax, py = y + 0.5 - ay;
            double t = len == 0 ? 0 : std::clamp((px * dx + py * dy) / len, 0.0, 1.0);
            if (std::hypot(px - t * dx, py - t * dy) <= 1.5) out.insert({x, y});
        }
    return out;
}
}  // namespace

TEST_F(Objects, APlainPictureIsReturnedAsTheConvertedObject) {
    Value element = square(1, 1);
    // The converted object gets order {1} and an empty MODE_REPEAT track; square(1,1) spans world
    // 1..5, so pixels x 1..5 and y 40 - 5 to 40 - 1 = 35..39.
    EXPECT_EQ(S_DrawPolyPic(L(element), 0), L(1, L(element), L(1), L(0, MODE_REPEAT, L()), L(), 0));
    EXPECT_EQ(extentOf(pixelsOf(pm, kRed)), (Extent{1, 35, 5, 39}));
}

TEST_F(Objects, TheFirstStepPutsTheBoxCentreOnTheFirstTrackPoint) {
    // The square's box middle (2,2) moves to (10,20), which puts it on pixels 8..12 by 18..22 and
    // sets the track count to 1.
    Value object = objectOf(L(square(0, 0)), track(0, MODE_REPEAT, L(L(10, 20), L(30, 40))));
    EXPECT_EQ(drawAndLocate(object), L(10, 20));
    EXPECT_EQ(extentOf(pixelsOf(pm, kRed)), (Extent{8, 18, 12, 22}));
    EXPECT_EQ(GetObjPosnDiag(object)[0], L(10, 20));
    EXPECT_EQ(field(trackOf(object), TRK_COUNT), Value(1));
    EXPECT_EQ(drawAndLocate(object), L(30, 39));  // the square's top rows fall off the pixmap
    EXPECT_EQ(GetObjPosnDiag(object)[0], L(30, 40));
}

TEST_F(Objects, TheEndOfTheTrackFollowsItsMode) {
    Value p1 = L(10, 10), p2 = L(20, 20), p3 = L(30, 30);
    // After the last point, REPEAT returns to the first; REVERSE shows the last point again and
    // walks back, repeating the first before turning; STOP stays on the last. A mode that is none
    // of the three, such as 7, 3.5 or a list, acts like REPEAT.
    struct Case { Value mode; std::vector<Value> positions; } cases[] = {
        {MODE_REPEAT, {p1, p2, p3, p1, p2, p3, p1}},
        {MODE_REVERSE, {p1, p2, p3, p3, p2, p1, p1, p2}},
        {MODE_STOP, {p1, p2, p3, p3, p3, p3}},
        {7, {p1, p2, p3, p1}},
        {3.5, {p1, p2, p3, p1}},  // a fraction is no mode
        {L(3), {p1, p2, p3, p1}},
    };
    for (const Case& c : cases) {
        Value object = objectOf(L(square(0, 0)), track(0, c.mode, L(p1, p2, p3)));
        for (std::size_t i = 0; i < c.positions.size(); ++i)
            EXPECT_EQ(drawAndLocate(object), c.positions[i]) << "mode " << c.mode << ", step " << i + 1;
    }
}

TEST_F(Objects, StopEmptiesTheTrackAndKeepsTheCount) {
    Value object = objectOf(L(square(0, 0)), track(0, MODE_STOP, L(L(10, 10))));
    EXPECT_EQ(drawAndLocate(object), L(10, 10));
    // After the first step the count is 1 and the single point remains; the next step at the end
    // of a STOP track empties the points and keeps count 1.
    EXPECT_EQ(trackOf(object), track(1, MODE_STOP, L(L(10, 10))));
    EXPECT_EQ(drawAndLocate(object), L(10, 10));
    EXPECT_EQ(trackOf(object), track(1, MODE_STOP, L()));
    // the step alone does the same
    Value again = objectOf(L(square(8, 8)), track(1, MODE_STOP, L(L(10, 10))));
    EXPECT_EQ(StepObjAlongTrack(again), withField(again, O_TRACK, track(1, MODE_STOP, L())));
}

TEST_F(Objects, ReverseKeepsTheReversedTrack) {
    Value object = objectOf(L(square(0, 0)), track(2, MODE_REVERSE, L(L(10, 10), L(20, 20))));
    Value stepped = StepObjAlongTrack(object);
    // At the end of a REVERSE track the step reverses the points, resets the count to 1 and moves
    // the box middle to the new first point, (20,20).
    EXPECT_EQ(trackOf(stepped), track(1, MODE_REVERSE, L(L(20, 20), L(10, 10))));
    EXPECT_EQ(GetObjPosnDiag(stepped)[0], L(20, 20));
}

TEST_F(Objects, AnInactiveObjectIsConvertedButNeitherMovedNorDrawn) {
    Value object = L(0, L(square(0, 0)), L(), track(0, MODE_REPEAT, L(L(10, 10))), L("note"), kYellow);
    Value got = S_DrawPolyPic(object, 0);
    // Only the order is filled in: with active 0 the track is not stepped and nothing is drawn, so
    // all 1600 pixels stay gray.
    EXPECT_EQ(got, withField(object, O_ORDER, L(1)));
    EXPECT_EQ(pixelsOf(pm, kGray).size(), 1600u);
    EXPECT_EQ(S_DrawPolyPic(withField(object, O_ACTIVE, 0.5), 0), withField(got, O_ACTIVE, 0.5));  // cut toward zero
    EXPECT_EQ(pixelsOf(pm, kGray).size(), 1600u);
}

TEST_F(Objects, AnObjectWithAnEmptyTrackIsDrawnWhereItIs) {
    // With no points the box middle stays at the square's own (6,6), and the count of 3 is kept.
    Value object = objectOf(L(square(4, 4)), track(3, MODE_REPEAT, L()));
    Value moved = object;
    EXPECT_EQ(drawAndLocate(moved), L(6, 6));
    EXPECT_EQ(moved, withField(object, O_ORDER, L(1)));
}

TEST_F(Objects, MalformedTracksAndCountsAreTolerated) {
    Value p1 = L(10, 10), p2 = L(20, 20);
    // A track that is not a three-field list of points leaves the object at (6,6) and the track as
    // given. Counts are read as whole numbers: negative and NaN act as 0 and step to p1, and 1.9
    // acts as 1 and steps to p2. A count at or past the end acts as the end, so 1e9 under REPEAT
    // gives p1, and 1e300 under REVERSE turns the points and gives p2.
    struct Case { const char* what; Value track; Value position; Value count; } cases[] = {
        {"not a list", 5, L(6, 6), Value()},
        {"two fields", L(0, MODE_REPEAT), L(6, 6), Value()},
        {"a count that is a list", track(L(), MODE_REPEAT, L(p1)), L(6, 6), Value()},
        {"points that are no list", track(0, MODE_REPEAT, 9), L(6, 6), Value()},
        {"an item that is no point", track(0, MODE_REPEAT, L(p1, L(1, 2, 3))), L(6, 6), Value()},
        {"a negative count", track(-5, MODE_REPEAT, L(p1, p2)), p1, 1},
        {"a NaN count", track(kNaN, MODE_REPEAT, L(p1, p2)), p1, 1},
        {"a count with a fraction", track(1.9, MODE_REPEAT, L(p1, p2)), p2, 2},
        {"a count of a billion", track(1e9, MODE_REPEAT, L(p1, p2)), p1, 1},
        {"a count beyond every integer", track(1e300, MODE_REVERSE, L(p1, p2)), p2, 1},
    };
    for (const Case& c : cases) {
        Value object = objectOf(L(square(4, 4)), c.track);
        EXPECT_EQ(drawAndLocate(object), c.position) << c.what;
        // A nonzero expected count means the step happened; otherwise the whole track must be
        // untouched.
        if (c.count.isNum() && c.count.num() != 0)
            EXPECT_EQ(field(trackOf(object), TRK_COUNT), c.count) << c.what;
        else
            EXPECT_EQ(trackOf(object), c.track) << c.what;  // left as it was
    }
}

TEST_F(Objects, TheOrderPicksTheElementsAndSkipsWhatIsNoIndex) {
    Value first = square(2, 2, wk::BRIGHTBLUE), second = square(20, 20);
    // Order entries that are 0, negative, past the end or lists are skipped. Entry 3 names a list
    // that is not an element and entry 4 an element whose type is not whole, and neither adds red;
    // entry 2 appears twice. The blue first element is never named, so only the square at (20,20)
    // shows, at pixels x 20..24, y 16..20.
    Value object = L(1, L(first, second, L(1, 2, 3), L(CIRCLE + 0.5, kRed, 1, L())), L(2, 0, 2, -1, 9, 3, 4, L(1)),
                     L(0, MODE_REPEAT, L()), L(), 0);
    EXPECT_EQ(S_DrawPolyPic(object, 0), object);
    EXPECT_EQ(extentOf(pixelsOf(pm, kRed)), (Extent{20, 16, 24, 20}));
    EXPECT_TRUE(pixelsOf(pm, wk::BRIGHTBLUE).empty());
}

TEST_F(Objects, ALineIsAThinPolylineWhateverItsFill) {
    // A LINE with fill 1 is still drawn as a one-pixel polyline: world (5,10)-(25,10)-(25,30)
    // becomes row 30 from x 5 to 25 and column 25 from y 10 to 30.
    Value object = L(L(LINE, kRed, 1, L(L(5, 10), L(25, 10), L(25, 30))));
    S_DrawPolyPic(object, 0);
    Pixels red = pixelsOf(pm, kRed);
    EXPECT_EQ(extentOf(red), (Extent{5, 10, 25, 30}));
    EXPECT_EQ(red.size(), 41u);  // 21 + 21 pixels, the corner once
    EXPECT_EQ(red.count({10, 29}), 0u);  // not filled
}

TEST_F(Objects, ClippingKeepsTheElementsInsideTheViewportButNotTheText) {
    // the viewport {{1,1},{30,30}} shows world {{0,0},{29,29}} one unit per pixel: (x + 1, 30 - y)
    InitializePixDraw(pm, kGray, 0, L(0, 0), L(L(1, 1), L(30, 30)), L(L(0, 0), L(29, 29)));
    Value across = L(1, L(L(POLY, kRed, 1, L(L(20, 5), L(20, 15), L(36, 15), L(36, 5)))), L(),
                     L(0, MODE_REPEAT, L()), L(" "), kYellow);
    // Clip 0 lets the polygon run to world 36, pixel 37; clips 1 and 2 stop it at the viewport's
    // right edge, pixel 30. The yellow text box starts at the element box's right edge, pixel 37,
    // in every case.
    struct Case { int clip; int rightmost; } cases[] = {{0, 37}, {1, 30}, {2, 30}};
    for (const Case& c : cases) {
        ClearPixmap();
        S_DrawPolyPic(across, c.clip);
        Extent red = extentOf(pixelsOf(pm, kRed));
        EXPECT_EQ(red.x1, 21) << c.clip;
        EXPECT_EQ(red.x2, c.rightmost) << c.clip;
        EXPECT_EQ(extentOf(pixelsOf(pm, kYellow)).x1, 37) << c.clip;  // the text's box, beyond the viewport
    }
}

TEST_F(Objects, TheLeaderLineIsWhiteThreeWideWithRoundEnds) {
    // two points that draw nothing span the box {{10,10},{30,30}}: C is pixel (20,20), K (30,10)
    Value object = L(1, L(L(LINE, kRed, 0, L(L(10, 10))), L(LINE, kRed, 0, L(L(30, 30)))), L(),
                     L(0, MODE_REPEAT, L()), L(" "), 0);
    S_DrawPolyPic(object, 0);
    // The leader runs from C to K with a round pen of width 3, and afterwards the pen width is 1
    // again.
    EXPECT_EQ(pixelsOf(pm, kWhite), roundPenLine(20, 20, 30, 10, 40, 40));
    EXPECT_EQ(wk::getPenWidth(pm), 1);
}

TEST_F(Objects, TheTextLinesStartAtTheBoxCornerOneTextHeightApart) {
    // the box {{10,30},{14,34}}: centre pixel (12,8), corner K (14,6)
    Value object = objectOf(L(square(10, 30)), L(0, MODE_REPEAT, L()), L("A", "BB"));
    S_DrawPolyPic(object, 0);
    // Reads the harness's record of the pixmap's font to check the face and style the annotation
    // set.
    std::vector<wk::test::ControlInfo> info = wk::test::controls(0);
    auto mine = std::find_if(info.begin(), info.end(), [&](const auto& c) { return c.id == pm; });
    ASSERT_NE(mine, info.end());
    EXPECT_NE(mine->font.find("Serif"), std::string::npos) << mine->font;
    EXPECT_NE(mine->font.find(" 13 bold italic"), std::string::npos) << mine->font;  // the font stays set
    // The text starts at K, and each line is one text height below the last, so two lines fill
    // rows 6 to 6 + 2h.
    int h = wk::getTextHeight(pm, "A"), w = wk::getTextWidth(pm, "BB");
    ASSERT_GT(h, 5);
    Pixels black = pixelsOf(pm, wk::BLACK);
    ASSERT_FALSE(black.empty());
    Extent text = extentOf(black);
    EXPECT_GE(text.x1, 14 - 1);  // an italic glyph may lean a pixel past its cell
    EXPECT_LE(text.x2, 14 + w + 2);
    EXPECT_GE(text.y1, 6);
    EXPECT_LT(text.y2, 6 + 2 * h);
    auto inRows = [&](int from, int to) {
        return std::count_if(black.begin(), black.end(), [&](auto p) { return p.second >= from && p.second < to; });
    };
    EXPECT_GT(inRows(6, 6 + h), 0);
    EXPECT_GT(inRows(6 + h, 6 + 2 * h), inRows(6, 6 + h));  // "BB" has more ink than "A"
    // A back colour of 0 draws no box, but the leader is still drawn.
    EXPECT_TRUE(pixelsOf(pm, kYellow).empty());
    EXPECT_FALSE(pixelsOf(pm, kWhite).empty());
}

TEST_F(Objects, TheTextBoxIsAsWideAsTheWidestLineAndAsHighAsTheLines) {
    Value object = objectOf(L(square(10, 30)), L(0, MODE_REPEAT, L()), L("A", "BB"), kYellow);
    S_DrawPolyPic(object, 0);
    int h = wk::getTextHeight(pm, "A"), w = wk::getTextWidth(pm, "BB");
    // The yellow box runs from K across the widest line's width and down two line heights.
    EXPECT_EQ(extentOf(pixelsOf(pm, kYellow)), (Extent{14, 6, 14 + w, 6 + 2 * h}));
    Extent text = extentOf(pixelsOf(pm, wk::BLACK));
    EXPECT_GE(text.y1, 6);
    EXPECT_LT(text.y2, 6 + 2 * h);
    // the elements cover the annotation: the leader starts under the square
    EXPECT_EQ(wk::getPixel(pm, 12, 8), kRed);
}

TEST_F(Objects, DrawTextBoxCutsItsNumbersTowardZero) {
    wk::setFont(pm, "Times New Roman", 10, 3);
    // Colour, x and y are cut toward zero: kYellow + 0.7 draws kYellow, 3.9 gives x 3 and 5.2
    // gives y 5.
    DrawTextBox(L("AB"), kYellow + 0.7, 3.9, 5.2);
    int h = wk::getTextHeight(pm, "AB"), w = wk::getTextWidth(pm, "AB");
    EXPECT_EQ(extentOf(pixelsOf(pm, kYellow)), (Extent{3, 5, 3 + w, 5 + h}));
}

TEST_F(Objects, TextThatIsNoListAndABackThatIsNoNumberDrawNothing) {
    // Text that is not a list draws no leader at all; a back colour that is a list draws no box,
    // but the leader is still drawn.
    Value object = objectOf(L(square(10, 10)), L(0, MODE_REPEAT, L()), 7, L(kYellow));
    S_DrawPolyPic(object, 0);
    EXPECT_TRUE(pixelsOf(pm, kWhite).empty());
    Value boxless = objectOf(L(square(10, 10)), L(0, MODE_REPEAT, L()), L("A"), L(kYellow));
    S_DrawPolyPic(boxless, 0);
    EXPECT_FALSE(pixelsOf(pm, kWhite).empty());
    EXPECT_TRUE(pixelsOf(pm, kYellow).empty());
}

TEST_F(Objects, GetMaxMinPolyPicSpansEveryPoint) {
    // The answer is {1, {min, max}}, or {0, {}} when no point is found, and both pictures and
    // objects are read. In the first case x runs from -1 to 3 and y from 2 to 5.
    struct Case { Value picture, expected; } cases[] = {
        {L(L(POLY, 0, 1, L(L(1, 5), L(3, 2))), L(LINE, 0, 0, L(L(-1, 4)))), L(1, L(L(-1, 2), L(3, 5)))},
        {BLANK_OBJECT, L(0, L())},
        // seeded from the first point found, not only from the first element
        {L(L(POLY, 0, 1, L()), L(POLY, 0, 1, L(L(7, 8), L(9, 6)))), L(1, L(L(7, 6), L(9, 8)))},
        // items that are no points, and elements that are none, count for nothing
        {L(1, L(5, L(POLY, 0, 1, L(L(2, 2), L(100, 100, 100), 3, L(4, 1)))), L(), 0, 0, 0), L(1, L(L(2, 1), L(4, 2)))},
        {L(L(POLY, 0, 1, L(L(1, 2, 3)))), L(0, L())},
    };
    for (const Case& c : cases) EXPECT_EQ(GetMaxMinPolyPic(c.picture), c.expected) << c.picture;
}

TEST_F(Objects, GetObjPosnDiagGivesTheBoxMiddleNotTheMean) {
    Value picture = L(L(POLY, 0, 1, L(L(0, 0), L(1, 0), L(2, 0), L(10, 4))));
    // The box of (0,0)..(10,4) has middle (5,2), while the mean of the four points would be (3.25,
    // 1); the second part is GetMaxMinPolyPic's answer.
    EXPECT_EQ(GetObjPosnDiag(picture), L(L(5, 2), L(1, L(L(0, 0), L(10, 4)))));
}

TEST_F(Objects, FaultsEndTheProgramWithTheirTexts) {
    const std::string empty = framed("Error in GetObjPosnDiag\n\nThe O_ELEMENTS of a submitted drawing object is empty.");
    const std::string noBox = framed("Error in GetObjPosnDiag\n\nCan't determine diagonal of a drawing object.");
    // An element with no points, so no box can be found.
    Value pointless = L(1, L(L(POLY, kRed, 1, L())), L(), L(0, MODE_REPEAT, L(L(1, 1))), L(), 0);
    // The box is needed only when there is a track point or text. With an empty track and no text,
    // the last two calls are expected to come back normally, which is reported as (returned).
    struct Case { std::function<void()> call; std::string text; } cases[] = {
        {[] { GetObjPosnDiag(BLANK_OBJECT); }, empty},
        {[] { S_DrawPolyPic(withField(BLANK_OBJECT, O_TEXT, L("A")), 0); }, empty},
        {[&] { GetObjPosnDiag(pointless); }, noBox},
        {[&] { S_DrawPolyPic(pointless, 0); }, noBox},
        {[&] { S_DrawPolyPic(withField(pointless, O_TRACK, L(0, 1, L())), 0); }, "(returned)"},
        {[] { S_DrawPolyPic(BLANK_OBJECT, 0); }, "(returned)"},
    };
    for (const Case& c : cases) EXPECT_EQ(fatalText(c.call), c.text);
}

TEST_F(Objects, NotAPictureIsPrintedThenFatal) {
    // The value is printed to the console before the fatal text.
    EXPECT_EQ(fatalText([] { S_DrawPolyPic(5, 0); }),
              framed("In function \"VeriConPolypicFormat()\"\nA submitted sequence is not a PolyPic."));
    EXPECT_EQ(wk::test::takeConsole(), "5\n");
}

TEST(ObjectsBeforeInitialisation, NameTheRoutineThatWasCalled) {
    // Without a fixture the library is left uninitialised; catchEnds is on for these checks and
    // off again at the end. Each routine, called directly, names itself in the message.
    wk::test::catchEnds(true);
    auto text = [](const char* name) {
        return framed(std::string("Error: called from routine \"") + name +
                      "\"\nFunction InitializePixDraw() has not been executed.");
    };
    Value picture = L(square(0, 0));
    EXPECT_EQ(fatalText([&] { S_DrawPolyPic(picture, 0); }), text("S_DrawPolyPic"));
    EXPECT_EQ(fatalText([&] { GetObjPosnDiag(picture); }), text("GetObjPosnDiag"));
    EXPECT_EQ(fatalText([&] { GetMaxMinPolyPic(picture); }), text("GetMaxMinPolyPic"));
    wk::test::catchEnds(false);
}
