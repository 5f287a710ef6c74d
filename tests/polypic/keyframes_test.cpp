/*
 * Tests key-frame animation. InterpolatePolyFrames makes n evenly spaced frames between two nested
 * number lists, and InterpolatePolyPics does the same for pictures while moving only their points.
 * RenderKeyFrames advances a key-frame record one frame per call, draws that frame and returns
 * {notice, updated record}. Key pictures of different shape, and requests for too many points, end
 * the program with framed texts. The fixture draws onto a 40 by 40 pixmap and finds the red
 * square's left edge to read back where each frame was placed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "library/polypic/keyframes.h"
#include "library/polypic/pixdraw.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "platform/winkit.h"
#include "tests/support/library_test.h"

namespace {
using testsupport::fatalText;
using testsupport::framed;

// The square is red and the background gray, so red pixels are exactly the drawn frame; kNaN is
// used as a frame count that is not a number.
constexpr int kRed = wk::BRIGHTRED, kGray = wk::GRAY;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// The text expected whenever the two sides differ in structure.
const std::string kDiffer = framed("Error in InterpolatePolyFrames():\n\nKey pictures differ in shape.");

// A filled square of side 4 with its lower-left corner at the origin.
Value square(int colour = kRed) {
    return L(L(POLY, colour, 1, L(L(0, 0), L(0, 4), L(4, 4), L(4, 0), L(0, 0))));
}

// Builds a key-frame record from BLANK_KEYFRAME with the key pictures, their offsets and the list
// of keys that raise a notice; every other field keeps its blank value.
Value record(Value pictures, Value positions, Value notice) {
    Value r = BLANK_KEYFRAME;
    r = withField(r, KF_PICTURES, pictures);
    r = withField(r, KF_POSITIONS, positions);
    return withField(r, KF_NOTICE, notice);
}

class KeyFrames : public testsupport::LibraryTest {
protected:
    int pm = 0;
    // One world unit per pixel on a 40 x 40 pixmap: pixel (x, 40 - y) shows world (x, y).
    void SetUp() override {
        LibraryTest::SetUp();
        pm = wk::createEx(wk::PIXMAP, "", 0, 0, 0, 40, 40, 0, 0);
        // The viewport and world are both {{0,0},{40,40}} over a gray background.
        InitializePixDraw(pm, kGray, 0, L(0, 0), L(L(0, 0), L(40, 40)), L(L(0, 0), L(40, 40)));
    }
    // One call on a cleared pixmap: {notice, world x of the drawn square's left edge} (-1: none).
    Value renderOnce(Value& r, const Value& n) {
        ClearPixmap();
        // RenderKeyFrames answers {notice, record}; the record is written back so the next call
        // continues from it.
        Value result = RenderKeyFrames(r, n);
        r = result[1];
        // Columns are scanned right to left and every red hit overwrites left, so it ends at the
        // smallest red x, or -1 if nothing red was drawn.
        int left = -1;
        for (int x = 39; x >= 0; --x)
            for (int y = 0; y < 40; ++y)
                if (wk::getPixel(pm, x, y) == kRed) left = x;
        return L(result[0], left);
    }
};
}  // namespace

TEST_F(KeyFrames, InterpolationAddsTheStepRepeatedlyAndLeavesOutB) {
    // Frame k is a + k(b - a)/n for k = 0..n-1, so b itself is never made: 0 to 10 over 5 steps by
    // 2. n is cut toward zero, and a value below 1 or NaN gives just {a}.
    struct Case { Value a, b, n, expected; } cases[] = {
        {0, 10, 5, L(0, 2, 4, 6, 8)},
        {0, 10, 1, L(0)},
        {L(0, 0), L(4, 8), 4, L(L(0, 0), L(1, 2), L(2, 4), L(3, 6))},
        {0, 10, 2.9, L(0, 5)},
        {0, 10, 0, L(0)},
        {0, 10, -3, L(0)},
        {0, 10, kNaN, L(0)},
        {L(), L(), 2, L(L(), L())},
        // every number takes part, types and colours too
        {L(L(1, 0, 1, L(L(0, 0)))), L(L(3, 4, 1, L(L(2, 2)))), 2,
         L(L(L(1, 0, 1, L(L(0, 0)))), L(L(2, 2, 1, L(L(1, 1)))))},
    };
    for (const Case& c : cases) EXPECT_EQ(InterpolatePolyFrames(c.a, c.b, c.n), c.expected) << c.a << " " << c.n;
}

TEST_F(KeyFrames, InterpolatePolyPicsMovesOnlyThePoints) {
    // The halfway frame for n = 2 moves the points (0,0) to (8,4) giving (4,2), (4,0) to (4,8)
    // giving (4,4), and (0,8) to (4,0) giving (2,4). The types, colours and fills stay those of a,
    // even where b's differ.
    Value a = L(L(POLY, kRed, 1, L(L(0, 0), L(4, 0))), L(LINE, 0, 0, L(L(0, 8))));
    Value b = L(L(LINE, wk::BRIGHTBLUE, 0, L(L(8, 4), L(4, 8))), L(POLY, 255, 1, L(L(4, 0))));
    EXPECT_EQ(InterpolatePolyPics(a, b, 2),
              L(a, L(L(POLY, kRed, 1, L(L(4, 2), L(4, 4))), L(LINE, 0, 0, L(L(2, 4))))));
    // n = 0.5 gives only a.
    EXPECT_EQ(InterpolatePolyPics(a, b, 0.5), L(a));
}

TEST_F(KeyFrames, DifferentShapesAreFatal) {
    Value a = L(L(POLY, kRed, 1, L(L(0, 0), L(4, 0))));
    // The mismatches are list lengths 2 and 3, a number against a list, point counts 2 and 1,
    // element counts 1 and 2, and a mismatch reached through RenderKeyFrames.
    struct Case { std::function<void()> call; } cases[] = {
        {[] { InterpolatePolyFrames(L(0, 0), L(1, 2, 3), 2); }},
        {[] { InterpolatePolyFrames(0, L(1), 2); }},
        {[&] { InterpolatePolyPics(a, L(L(POLY, kRed, 1, L(L(0, 0)))), 2); }},
        {[&] { InterpolatePolyPics(a, L(a[0], a[0]), 2); }},
        {[&] { RenderKeyFrames(record(L(a, L(L(POLY, kRed, 1, L(L(1, 1))))), L(), L()), 2); }},
    };
    for (const Case& c : cases) EXPECT_EQ(fatalText(c.call), kDiffer);
}

TEST_F(KeyFrames, TooManyFramesEndThroughTheLimitWithoutMakingThem) {
    Value a = L(L(POLY, kRed, 1, L(L(0, 0), L(4, 0))));
    auto limit = [](const char* name, const char* count) {
        return framed(std::string("Error in ") + name + "():\n\n" + count +
                      " points asked for; at most 4000000 can be made.");
    };
    // The count is checked before any frame is built; with n = 1e300 the text reports 2147483647.
    EXPECT_EQ(fatalText([] { InterpolatePolyFrames(L(0, 0), L(4, 8), 1e9); }),
              limit("InterpolatePolyFrames", "1000000000"));
    EXPECT_EQ(fatalText([] { InterpolatePolyFrames(0, 1, 1e300); }), limit("InterpolatePolyFrames", "2147483647"));
    EXPECT_EQ(fatalText([&] { InterpolatePolyPics(a, a, 3e6); }), limit("InterpolatePolyPics", "12000000"));
    // Every list of a frame counts, so nesting cannot hide what the frames copy.
    const Value nested = L(L(L(L(L(L(L(0)))))));
    // 31999992 is 8 per frame over 3999999 frames, so a frame count below 4000000 still fails. The
    // 499999 frames below, at 8 each, make 3999992 and pass.
    EXPECT_EQ(fatalText([&] { InterpolatePolyFrames(nested, nested, 3999999); }),
              limit("InterpolatePolyFrames", "31999992"));
    EXPECT_EQ(InterpolatePolyFrames(nested, nested, 499999).size(), 499999u);
    // RenderKeyFrames reaches the limit through InterpolatePolyFrames, whose name the text
    // carries.
    EXPECT_EQ(fatalText([&] { RenderKeyFrames(record(L(a, a), L(), L()), 2e6); }),
              limit("InterpolatePolyFrames", "36000000"));
    EXPECT_EQ(InterpolatePolyFrames(L(0, 0), L(4, 8), 1000).size(), 1000u);
}

TEST_F(KeyFrames, ThreeKeysTwoFramesCycleThroughTwoIntervalsWithNotices) {
    // Three keys 10 apart, notices for keys 1 and 2, and n = 2: each interval gives its key frame
    // and then the midpoint, so x runs 10, 15, 20, 25. After interval 2 to 3, play returns to key
    // 1, so x = 30 is never drawn.
    Value r = record(L(square(), square(), square()), L(L(10, 10), L(20, 10), L(30, 10)), L(1, 2));
    // The notice is the starting key's number on an interval's first frame when that key is
    // listed, and 0 otherwise.
    std::vector<Value> expected = {L(1, 10), L(0, 15), L(2, 20), L(0, 25), L(1, 10), L(0, 15)};
    std::vector<Value> keys = {1, 1, 2, 2, 1, 1};
    for (std::size_t call = 0; call < expected.size(); ++call) {
        EXPECT_EQ(renderOnce(r, 2), expected[call]) << "call " << call + 1;
        EXPECT_EQ(field(r, KF_KEY), keys[call]) << "call " << call + 1;
        EXPECT_EQ(field(r, KF_FRAME), Value(call % 2 + 1)) << "call " << call + 1;
    }
    // KF_FRAMES holds only the current interval's two frames.
    EXPECT_EQ(field(r, KF_FRAMES).size(), 2u);
}

TEST_F(KeyFrames, AnIntervalUsedUpOrSetBackFollowsTheRecord) {
    Value pictures = L(square(), square(), square()), positions = L(L(10, 10), L(20, 10), L(30, 10));
    // the last interval's start with no frames: the next call starts interval 1 -> 2
    Value last = withField(record(pictures, positions, L(1)), KF_KEY, 2);
    EXPECT_EQ(renderOnce(last, 2), L(1, 10));
    // set back to 0 with frames held: frame 1 of those frames again, no new interval, notice 0
    Value held = withField(record(pictures, positions, L(1)), KF_FRAMES, L(withField(BLANK_OBJECT, O_ELEMENTS, square())));
    held = withField(held, KF_KEY, 1);
    // The held frame's square sits at the origin and is drawn there, at left 0, so no position
    // offset is added to held frames.
    EXPECT_EQ(renderOnce(held, 2), L(0, 0));
    // Key and frame stay at 1 because no new interval began.
    EXPECT_EQ(field(held, KF_KEY), Value(1));
    EXPECT_EQ(field(held, KF_FRAME), Value(1));
    // a negative frame counts as 0
    Value negative = withField(held, KF_FRAME, -7);
    EXPECT_EQ(renderOnce(negative, 2), L(0, 0));
}

TEST_F(KeyFrames, FewKeysMissingOffsetsAndSmallCountsAreSettled) {
    // one key picture: drawn at its offset, no interpolation
    Value one = record(L(square()), L(L(12, 10)), L(1));
    // A single key keeps one frame and draws it at x 12 with notice 1 on every call.
    EXPECT_EQ(renderOnce(one, 5), L(1, 12));
    EXPECT_EQ(field(one, KF_FRAMES).size(), 1u);
    EXPECT_EQ(renderOnce(one, 5), L(1, 12));
    // none: nothing drawn, notice 0, the record as it was
    Value none = record(L(), L(), L(1));
    Value before = none;
    EXPECT_EQ(renderOnce(none, 5), L(0, -1));
    // The whole record comes back unchanged.
    EXPECT_EQ(none, before);
    // a missing offset counts as {0, 0}
    Value missing = record(L(square(), square()), L(L(20, 10)), L());
    // With n = 2, from offset 20 to the missing (0,0), the frames land at 20 and then at the
    // midpoint 10; an empty notice list always answers 0.
    EXPECT_EQ(renderOnce(missing, 2), L(0, 20));
    EXPECT_EQ(renderOnce(missing, 2), L(0, 10));
    // n below 1 counts as 1: every call starts the next interval
    Value quick = record(L(square(), square(), square()), L(L(10, 10), L(20, 10), L(30, 10)), L(2));
    // With notice {2}, key 1 answers 0 and key 2 answers 2.
    std::vector<Value> expected = {L(0, 10), L(2, 20), L(0, 10), L(2, 20)};
    for (const Value& e : expected) EXPECT_EQ(renderOnce(quick, 0), e);
}

TEST_F(KeyFrames, RenderAutoKeyFramesReturnsItsArgument) {
    // Any value, record or not, comes back equal.
    for (const Value& v : {Value(3), L(), BLANK_KEYFRAME, L(1, L(2, 3), "text")}) EXPECT_EQ(RenderAutoKeyFrames(v), v);
}
