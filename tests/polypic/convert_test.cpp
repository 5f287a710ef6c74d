/*
 * Checks how ConvertToPolyPic turns a plain picture, a list of elements, into a six-field drawing
 * object of active flag, elements, drawing order, track, text and back colour, and how circle,
 * rectangle and star elements are expanded into POLY outlines along the way. The tests also fix
 * which inputs stop the program: bad shape parameters, values that are not pictures, and calls
 * made before the library is initialised. Each of these is compared with the framed text that
 * fatalText captures. The fixture initialises the library, and the last test resets it on purpose.
 */
#include <gtest/gtest.h>

#include <functional>

#include "library/polypic/convert.h"
#include "library/polypic/transform.h"
#include "library/shapes/shapes.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "tests/support/library_test.h"
#include "tests/support/points.h"

namespace {
using Convert = testsupport::InitialisedTest;

using testsupport::fatalText;
using testsupport::framed;

// An element is {type, colour, fill, struct}; this filled POLY triangle and the LINE below already
// need no expansion, so conversion leaves them as they are.
const Value kPoly = L(POLY, 255, 1, L(L(0, 0), L(1, 0), L(1, 1)));
const Value kLine = L(LINE, 0, 0, L(L(0, 0), L(2, 2)));
// The track a fresh conversion gets: count 0, MODE_REPEAT and no points.
const Value kTrack = L(0, MODE_REPEAT, L());

// Compares points with a tolerance of 1e-9, for results that pass through trigonometry.
void near(const Value& points, const Value& expected) {
    testsupport::expectPointsNear(points, expected, 1e-9);
}
}  // namespace

TEST_F(Convert, PlainPictureIsWrappedAndOrdered) {
    // A bare picture becomes {1, picture, order, track, {}, 0}: active, with an order numbering
    // the elements 1..n ({1, 2} for two), and empty text and back colour 0.
    EXPECT_EQ(ConvertToPolyPic(L(kPoly), "TranslatePolyPic"), L(1, L(kPoly), L(1), kTrack, L(), 0));
    EXPECT_EQ(VeriConPolypicFormat(L(kPoly, kLine)), L(1, L(kPoly, kLine), L(1, 2), kTrack, L(), 0));
}

TEST_F(Convert, DrawingObjectOrder) {
    // An object with an empty order keeps every other field, including the inactive flag, the text
    // and back colour 7, and gets the order {1, 2}.
    Value unordered = L(0, L(kPoly, kLine), L(), kTrack, L("a"), 7);
    EXPECT_EQ(ConvertToPolyPic(unordered, "x"), L(0, L(kPoly, kLine), L(1, 2), kTrack, L("a"), 7));
    // An order that is empty but has reserved capacity must still count as empty, so emptiness is
    // judged by size and not by storage.
    Value reserved = Value::list();
    reserved.reserve(2);
    EXPECT_EQ(ConvertToPolyPic(withField(unordered, O_ORDER, reserved), "x"), ConvertToPolyPic(unordered, "x"));
    // Any non-empty order is kept as given, even one naming only some elements or holding
    // duplicates, negatives and indices past the end.
    Value second = L(1, L(kPoly, kLine), L(2), kTrack, L(), 0);
    EXPECT_EQ(ConvertToPolyPic(second, "x"), second);
    Value twice = L(1, L(kPoly), L(1, 1, -3, 9), kTrack, L(), 0);
    EXPECT_EQ(ConvertToPolyPic(twice, "x"), twice);
    // BLANK_OBJECT has no elements and an empty order, and comes back equal.
    EXPECT_EQ(ConvertToPolyPic(BLANK_OBJECT, "x"), BLANK_OBJECT);
}

TEST_F(Convert, ConvertedObjectPassesThroughUnrebuilt) {
    Value once = ConvertToPolyPic(L(kPoly, L(RECTANGLE, 5, 1, L(L(L(0, 0), L(4, 2))))), "x");
    Value again = ConvertToPolyPic(once, "x");
    EXPECT_EQ(again, once);
    // Comparing listData checks that the second conversion returns the same list storage instead
    // of building a new list.
    EXPECT_EQ(again.listData(), once.listData());
}

TEST_F(Convert, ShapesBecomePolygons) {
    Value circle = L(CIRCLE, 65280, 1, L(20, L(0, 0), L(3, 1)));
    // The circle's struct goes unchanged to bustout_circle; colour and fill are carried over.
    EXPECT_EQ(ExpandCircle(circle), L(POLY, 65280, 1, bustout_circle(20, L(0, 0), L(3, 1))));

    // The closed outline walks (0,0), (0,2), (4,2), (4,0) and back to (0,0); an explicit angle of
    // 0 gives the same outline as no angle.
    Value outline = L(L(0, 0), L(0, 2), L(4, 2), L(4, 0), L(0, 0));
    EXPECT_EQ(ExpandRectangle(L(RECTANGLE, 9, 0, L(L(L(0, 0), L(4, 2))))), L(POLY, 9, 0, outline));
    EXPECT_EQ(ExpandRectangle(L(RECTANGLE, 9, 0, L(L(L(0, 0), L(4, 2)), 0))), L(POLY, 9, 0, outline));
    // The diagonal is not tested for rising.
    EXPECT_EQ(field(ExpandRectangle(L(RECTANGLE, 9, 0, L(L(L(4, 2), L(0, 0))))), el_struct),
              bustout_rectangle(L(L(4, 2), L(0, 0))));

    // The star outline is the first list from bustout_star, with the struct's third value first
    // and its point count last; 5.0 is accepted as a whole count, and an angle of 0.5 turns the
    // outline about the centre with RotatePolyline.
    Value star = bustout_star(2, L(1, 1), 5).front();
    EXPECT_EQ(ExpandStar(L(STAR, 3, 1, L(5, L(1, 1), 2))), L(POLY, 3, 1, star));
    EXPECT_EQ(ExpandStar(L(STAR, 3, 1, L(5.0, L(1, 1), 2, 0))), L(POLY, 3, 1, star));
    EXPECT_EQ(ExpandStar(L(STAR, 3, 1, L(5, L(1, 1), 2, 0.5))), L(POLY, 3, 1, RotatePolyline(star, L(1, 1), 0.5)));
}

TEST_F(Convert, RectangleTurnedAQuarterAboutItsMiddle) {
    // Worked example: the middle of (0,0)-(4,2) is (2,1); a quarter turn maps the offset (-2,-1)
    // of corner (0,0) to (1,-2), giving (3,-1), and the offset (-2,1) of (0,2) to (-1,-2), giving
    // (1,-1).
    Value turned = L(L(3, -1), L(1, -1), L(1, 3), L(3, 3), L(3, -1));
    // Runs under both library PI values, so the turn must land within 1e-9 whichever one is set.
    for (double pi : {PI_TEN_DIGITS, PI_FULL}) {
        SetLibraryPI(pi);
        Value e = ExpandRectangle(L(RECTANGLE, 1, 1, L(L(L(0, 0), L(4, 2)), PI / 2)));
        EXPECT_EQ(field(e, el_type), Value(POLY));
        near(field(e, el_struct), turned);
    }
}

TEST_F(Convert, ExpandElementsKeepsEverythingElse) {
    // Only the element whose type equals CIRCLE is expanded: 3.0 is, but 3.5 is kept, as are the
    // three-field list and the number 7; the list keeps its order.
    Value odd = L(3.5, 1, 1, L(20, L(0, 0), 1));
    Value notElement = L(CIRCLE, 1, 1);
    Value circle = L(3.0, 1, 1, L(8, L(0, 0), 1));
    Value out = ExpandElements(L(kPoly, odd, notElement, 7, circle, kLine));
    EXPECT_EQ(out, L(kPoly, odd, notElement, 7, ExpandCircle(circle), kLine));
    EXPECT_EQ(ExpandElements(L()), L());
}

TEST_F(Convert, ConversionLeavesItsArgumentAlone) {
    // make builds a fresh copy on each call, so comparing with it shows the expansion inside
    // ConvertToPolyPic did not change its argument.
    auto make = [] { return L(L(CIRCLE, 1, 1, L(8, L(0, 0), 1)), L(STAR, 2, 0, L(5, L(1, 1), 2, 1))); };
    Value picture = make();
    Value object = ConvertToPolyPic(picture, "x");
    EXPECT_EQ(picture, make());
    EXPECT_EQ(field(field(object, O_ELEMENTS)[0], el_type), Value(POLY));
    EXPECT_EQ(field(field(object, O_ELEMENTS)[1], el_type), Value(POLY));
    // BLANK_OBJECT is still equal to its literal after the conversions.
    EXPECT_EQ(BLANK_OBJECT, L(1, L(), L(), kTrack, L(), 0));
}

TEST_F(Convert, BadShapeParameters) {
    // Parameter counts are checked first; among the type checks, the later parameter is reported
    // when several are wrong. For example, {2.5, 7, 1} for a star names parameter 2 and not 1, and
    // {{}, {0,0,0}, 1} for a circle names parameter 2.
    struct Case { Value element; std::string message; } cases[] = {
        {L(CIRCLE, 1, 1, L(20, L(0, 0))), "Insufficient parameters for func \"ExpandCircle\"."},
        {L(CIRCLE, 1, 1, L(20, 5, 1)), "Parameter 2 should be a point in func \"ExpandCircle\"."},
        {L(CIRCLE, 1, 1, L(L(), L(0, 0, 0), 1)), "Parameter 2 should be a point in func \"ExpandCircle\"."},
        {L(CIRCLE, 1, 1, L(L(), L(0, 0), 1)), "Parameter 1 should be a atom in func \"ExpandCircle\"."},
        {L(RECTANGLE, 1, 1, L()), "Insufficient parameters for func \"ExpandRectangle\"."},
        {L(RECTANGLE, 1, 1, L(L(L(0, 0), L(1, 1)), 0, 0)), "Too many parameters for func \"ExpandRectangle\"."},
        {L(RECTANGLE, 1, 1, L(L(1, 2), 0)), "Parameter 1 should be a diagonal in func \"ExpandRectangle\"."},
        {L(RECTANGLE, 1, 1, L(L(L(0, 0), L(1, 1), L(2, 2)))),
         "Parameter 1 should be a diagonal in func \"ExpandRectangle\"."},
        {L(RECTANGLE, 1, 1, L(L(1, 2), L())), "Parameter 2 should be a atom in func \"ExpandRectangle\"."},
        {L(STAR, 1, 1, L(2.5, L(0, 0), 1)), "Parameter 1 should be a integer in func \"ExpandStar\"."},
        {L(STAR, 1, 1, L(2.5, 7, 1)), "Parameter 2 should be a point in func \"ExpandStar\"."},
        {L(STAR, 1, 1, L(5, 7, L())), "Parameter 3 should be a atom in func \"ExpandStar\"."},
        {L(STAR, 1, 1, L(5, L(0, 0), 1, L())), "Parameter 4 should be a atom in func \"ExpandStar\"."},
        {L(STAR, 1, 1, L(5, L(0, 0), 1, 0, 0)), "Too many parameters for func \"ExpandStar\"."},
    };
    // Each bad element follows a valid one inside ConvertToPolyPic, so the message names the
    // expand routine and not the converter.
    for (const auto& c : cases)
        EXPECT_EQ(fatalText([&] { ConvertToPolyPic(L(kPoly, c.element), "x"); }), framed(c.message))
            << printed(c.element);
    // Shape faults print nothing to the console.
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(Convert, NotAPicture) {
    // A non-picture is first printed to the console in {a,b} list form and then ends the program
    // with this text, whatever name is passed. The cases are a number, a mixed list, the empty
    // list, and a picture whose second element has a number for its struct.
    std::string message = "In function \"VeriConPolypicFormat()\"\nA submitted sequence is not a PolyPic.";
    struct Case { Value value; std::string printed; } cases[] = {
        {5, "5\n"},
        {L(1, 2.5, L(3)), "{1,2.5,{3}}\n"},
        {L(), "{}\n"},
        {L(kPoly, L(1, 2, 3, 4)), "{{1,255,1,{{0,0},{1,0},{1,1}}},{1,2,3,4}}\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fatalText([&] { ConvertToPolyPic(c.value, "x"); }), framed(message));
        EXPECT_EQ(wk::test::takeConsole(), c.printed);
    }
}

TEST_F(Convert, InitialisationComesFirst) {
    // With the state reset, the initialisation check comes before the picture check, so nothing is
    // printed for 5. The routine named is CheckPolyPic for 5 with an empty name, and the passed
    // name for a valid picture.
    ResetLibraryState();
    auto initMessage = [](const char* name) {
        return framed(std::string("Error: called from routine \"") + name +
                      "\"\nFunction InitializePixDraw() has not been executed.");
    };
    EXPECT_EQ(fatalText([] { ConvertToPolyPic(5, ""); }), initMessage("CheckPolyPic"));
    EXPECT_EQ(fatalText([] { ConvertToPolyPic(L(kPoly), "S_DrawPolyPic"); }), initMessage("S_DrawPolyPic"));
    EXPECT_EQ(wk::test::takeConsole(), "");
}
