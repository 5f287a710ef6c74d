/*
 * Tests the editors and readers of drawing objects and elements. Each Change function returns a
 * copy with one field replaced, and numbers are cut toward zero where a whole value is needed. A
 * refused value prints a message ending in a pause and ends the program with status 1. The tests
 * also check that elements added to an object are left out of its existing drawing order, and how
 * OverlapPoint and OverlapDiags treat rectangle edges and diagonal direction. The refusal helper
 * turns the harness's Ended exception into console text and fails if the edit returns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "library/polypic/convert.h"
#include "library/polypic/editors.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "tests/support/library_test.h"

namespace {
using Editors = testsupport::LibraryTest;

// One POLY element drawn in order {1}, with a MODE_REPEAT track of two points that has not yet
// been stepped (count 0).
const Value kObject = L(1, L(L(POLY, 0, 1, L(L(0, 0)))), L(1), L(0, MODE_REPEAT, L(L(0, 0), L(1, 1))), L(), 0);
// A two-point polyline used as the replacement track.
const Value kTrack = L(L(5, 5), L(6, 6));

// The console output of a refused edit; fails unless the process was ended with status 1.
std::string refusal(const std::function<void()>& edit) {
    try {
        // An edit that returns normally is a failure; a refused one throws Ended out of edit.
        edit();
        ADD_FAILURE() << "the edit was stored";
    } catch (const wk::test::Ended& e) {
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.text, "");
    }
    // The refusal text is read from the console, while Ended's own text must be empty.
    return wk::test::takeConsole();
}
}  // namespace

TEST_F(Editors, EditorsReplaceOneField) {
    Value track = field(kObject, O_TRACK);
    Value element = BLANK_ELEMENT;
    // Worked values: a count of -2.7 is cut to -2, mode 3.9 to 3 (MODE_REVERSE), colour 255.9 to
    // 255 and type 2.5 to 2 (LINE). Active, order, text and struct take any value as given.
    struct Case { Value got, expected; } cases[] = {
        {ChangeObjActive(kObject, 0), withField(kObject, O_ACTIVE, 0)},
        {ChangeObjActive(kObject, L("any")), withField(kObject, O_ACTIVE, L("any"))},
        {ChangeObjElOrder(kObject, L(1, 1, 7)), withField(kObject, O_ORDER, L(1, 1, 7))},
        {ChangeObjTrackCount(kObject, 5), withField(kObject, O_TRACK, withField(track, TRK_COUNT, 5))},
        {ChangeObjTrackCount(kObject, -2.7), withField(kObject, O_TRACK, withField(track, TRK_COUNT, -2))},
        {ChangeObjTrack(kObject, kTrack), withField(kObject, O_TRACK, withField(track, TRK_POINTS, kTrack))},
        {ChangeObjTrackMode(kObject, 3.9), withField(kObject, O_TRACK, withField(track, TRK_MODE, MODE_REVERSE))},
        {ChangeObjTrackMode(kObject, MODE_STOP), withField(kObject, O_TRACK, withField(track, TRK_MODE, 2))},
        {ChangeObjText(kObject, L("a", "bc")), withField(kObject, O_TEXT, L("a", "bc"))},
        {ChangeElementColor(element, 255.9), L(POLY, 255, 1, L())},
        {ChangeElementType(element, 2.5), L(LINE, 0, 1, L())},
        {ChangeElementType(element, STAR), L(STAR, 0, 1, L())},
        {ChangeElementFill(element, 0), L(POLY, 0, 0, L())},
        {ChangeElementStruct(element, L(5, L(0, 0), 1)), L(POLY, 0, 1, L(5, L(0, 0), 1))},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << printed(c.got);
    EXPECT_EQ(wk::test::takeConsole(), "");
    // Both BLANK_ELEMENT and kObject still equal their literals after all the edits, so no editor
    // changed its argument.
    EXPECT_EQ(BLANK_ELEMENT, L(1, 0, 1, L()));
    EXPECT_EQ(kObject, L(1, L(L(POLY, 0, 1, L(L(0, 0)))), L(1), L(0, MODE_REPEAT, L(L(0, 0), L(1, 1))), L(), 0));
}

TEST_F(Editors, Readers) {
    Value o = L(0, L(BLANK_ELEMENT), L(1), L(4, MODE_STOP, kTrack), L("t"), 7);
    EXPECT_EQ(GetObjActive(o), Value(0));
    EXPECT_EQ(GetObjElements(o), L(BLANK_ELEMENT));
    EXPECT_EQ(GetObjOrder(o), L(1));
    EXPECT_EQ(GetObjTrackCount(o), Value(4));
    EXPECT_EQ(GetObjTrackMode(o), Value(MODE_STOP));
    EXPECT_EQ(GetObjTrack(o), kTrack);
    EXPECT_EQ(GetObjText(o), L("t"));
    // A malformed record answers 0 and is never read out of bounds.
    EXPECT_EQ(GetObjTrack(L(1, L(), L(), 0)), Value(0));
    // A count edit on a record too short to hold a track returns that record unchanged instead of
    // growing it.
    EXPECT_EQ(ChangeObjTrackCount(L(1, L()), 3), L(1, L()));
}

TEST_F(Editors, RefusedEditsEndTheProgram) {
    // Every message ends with a blank line and <pause>. The track must be a non-empty list of
    // two-number points, the mode a whole 1 to 3, and the type a whole number naming one of the
    // five element types; 0.5 is refused because it cuts to 0.
    const std::string track = "Invalid track submitted to ChangeObjTrack ( )\nTrack should be a polyline\n\n<pause>";
    const std::string mode =
        "Invalid track mode in ChangeObjTrackMode()\nShould be MODE_REPEAT, MODE_STOP or MODE_REVERSE\n\n<pause>";
    const std::string type =
        "Invalid el_type submitted to ChangeElementType()\nMust be one of POLY, LINE, CIRCLE, RECTANGLE or STAR \n\n<pause>";
    EXPECT_EQ(refusal([] { ChangeObjTrack(kObject, L()); }), track);
    EXPECT_EQ(refusal([] { ChangeObjTrack(kObject, L(1, 2)); }), track);
    EXPECT_EQ(refusal([] { ChangeObjTrack(kObject, L(L(1, 2), L(1, 2, 3))); }), track);
    EXPECT_EQ(refusal([] { ChangeObjTrackMode(kObject, 0); }), mode);
    EXPECT_EQ(refusal([] { ChangeObjTrackMode(kObject, 4); }), mode);
    EXPECT_EQ(refusal([] { ChangeObjTrackMode(kObject, L(1)); }), mode);
    EXPECT_EQ(refusal([] { ChangeElementType(BLANK_ELEMENT, 6); }), type);
    EXPECT_EQ(refusal([] { ChangeElementType(BLANK_ELEMENT, 0.5); }), type);
}

TEST_F(Editors, AddedElementsAndTheDrawingOrder) {
    Lib().Viewport = L(L(1, 1), L(100, 100));
    Value a = ChangeElementColor(BLANK_ELEMENT, 1), b = ChangeElementColor(BLANK_ELEMENT, 2);
    // AddElementToObj appends to the elements but leaves the order empty, so the next conversion
    // numbers both.
    Value object = AddElementToObj(AddElementToObj(BLANK_OBJECT, a), b);
    EXPECT_EQ(GetObjElements(object), L(a, b));
    EXPECT_EQ(GetObjOrder(object), L());
    Value converted = ConvertToPolyPic(object, "S_DrawPolyPic");
    EXPECT_EQ(GetObjOrder(converted), L(1, 2));
    // After conversion the order is non-empty, so a third element is stored but not ordered, and
    // converting again keeps {1, 2}.
    Value third = AddElementToObj(converted, BLANK_ELEMENT);
    EXPECT_EQ(GetObjElements(third).size(), 3u);
    EXPECT_EQ(GetObjOrder(ConvertToPolyPic(third, "S_DrawPolyPic")), L(1, 2));
    EXPECT_EQ(BLANK_OBJECT, L(1, L(), L(), L(0, 1, L()), L(), 0));
}

TEST_F(Editors, OverlapPoint) {
    Value box = L(L(0, 0), L(10, 10));
    // Edges count as inside: x = 10 and the corner (0,0) both answer 1.
    EXPECT_EQ(OverlapPoint(L(10, 5), box), 1);
    EXPECT_EQ(OverlapPoint(L(0, 0), box), 1);
    EXPECT_EQ(OverlapPoint(L(10.5, 5), box), 0);
    EXPECT_EQ(OverlapPoint(L(5, -0.1), box), 0);
    // The box must be given lower corner first: a falling diagonal contains nothing, not even its
    // middle.
    EXPECT_EQ(OverlapPoint(L(5, 5), L(L(10, 10), L(0, 0))), 0);
}

TEST_F(Editors, OverlapDiagsIsATrueOverlap) {
    Value box = L(L(0, 0), L(10, 10));
    // A true overlap is required, not a corner of one box lying in the other: crossing bars and
    // boxes that only touch count, and unlike OverlapPoint, a falling diagonal works.
    struct Case { Value d1, d2; int expected; } cases[] = {
        {box, L(L(5, 5), L(20, 20)), 1},
        {box, L(L(2, 2), L(3, 3)), 1},
        {L(L(2, 2), L(3, 3)), box, 1},
        {box, L(L(5, -5), L(15, 5)), 1},      // no defining corner of either lies in the other
        {L(L(0, 4), L(10, 6)), L(L(4, 0), L(6, 10)), 1},  // a cross
        {box, L(L(10, 10), L(11, 11)), 1},    // touching at a corner
        {box, L(L(10.5, 0), L(11, 10)), 0},
        {box, L(L(0, -3), L(10, -1)), 0},
        {L(L(5, 5), L(0, 0)), L(L(4, 4), L(6, 6)), 1},  // a falling diagonal spans the same rectangle
    };
    // Each pair is checked both ways round, so the answer must not depend on which diagonal comes
    // first.
    for (const auto& c : cases) {
        EXPECT_EQ(OverlapDiags(c.d1, c.d2), c.expected) << printed(c.d1) << " " << printed(c.d2);
        EXPECT_EQ(OverlapDiags(c.d2, c.d1), c.expected) << printed(c.d2) << " " << printed(c.d1);
    }
}
