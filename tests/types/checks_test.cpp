/*
 * Checks the library's fatal error frame, parameter checking, the point-count limit, the
 * initialisation check and the start-up constants. The TEST_F cases catch fatal ends and reset
 * state through LibraryTest. The plain TESTs restore anything they change themselves.
 */
#include <gtest/gtest.h>

#include "library/types/checks.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "tests/support/library_test.h"

namespace {
using Checks = testsupport::LibraryTest;
using testsupport::fatalText;
using testsupport::framed;
}  // namespace

TEST_F(Checks, FatalErrorFramesTheMessage) {
    EXPECT_EQ(fatalText([] { FatalError("boom"); }), "Fatal Error:\n\nboom\n\nProgram will close.\n\n");
}

TEST_F(Checks, CheckParamsMessages) {
    // A count below min or above max is reported before types. In the type letters, 'a' means
    // atom, 'i' integer and 's' sequence. When several parameters fail, the highest-numbered one
    // is named, as in the first "aaa" case and the last case.
    struct Case { Value params; int min, max; const char* letters; std::string expected; } cases[] = {
        {L(L(), L()), 3, 3, "aso", "Insufficient parameters for func \"ExpandCircle\"."},
        {L(1, 2, 3, 4, 5), 3, 4, "isaa", "Too many parameters for func \"ExpandCircle\"."},
        {L(L(), 2, L()), 3, 3, "aaa", "Parameter 3 should be a atom in func \"ExpandCircle\"."},
        {L(2.5, L(), 1), 3, 4, "isaa", "Parameter 1 should be a integer in func \"ExpandCircle\"."},
        {L(1073741824, L(), 1), 3, 4, "isaa", "Parameter 1 should be a integer in func \"ExpandCircle\"."},
        {L(3, 4, 1), 3, 4, "isaa", "Parameter 2 should be a sequence in func \"ExpandCircle\"."},
        {L(L(), L()), 1, 2, "aa", "Parameter 2 should be a atom in func \"ExpandCircle\"."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fatalText([&] { CheckParams(c.params, c.min, c.max, c.letters, "ExpandCircle"); }),
                  framed(c.expected))
            << printed(c.params);
}

TEST_F(Checks, CheckParamsPasses) {
    // 3.0 counts as an integer, and the fourth parameter is optional since max is 4.
    CheckParams(L(3.0, L(), 1, 2), 3, 4, "isaa", "ExpandStar");
    CheckParams(L(-1073741824, L(L(1, 2)), 0.5), 3, 4, "isaa", "ExpandStar");
    // A text passes 'o'. The console stays empty, because passing checks write nothing.
    CheckParams(L(L(), "x"), 1, 2, "so", "ExpandRectangle");
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(Checks, PointCountsHaveOneLimit) {
    // A count equal to the limit returns, and so does a negative one.
    CheckPointCount(kMaxPoints, "bustout_annulus");  // returns
    CheckPointCount(-5, "bustout_annulus");
    // The count prints whole when it is whole, as 4294967296, and in exponent form when large, as
    // 9.2e+18.
    EXPECT_EQ(fatalText([] { CheckPointCount(4294967296.0, "bustout_annulus"); }),
              framed("Error in bustout_annulus():\n\n4294967296 points asked for; at most 4000000 can be made."));
    EXPECT_EQ(fatalText([] { CheckPointCount(9.2e18, "ExpandCircle"); }),
              framed("Error in ExpandCircle():\n\n9.2e+18 points asked for; at most 4000000 can be made."));
}

TEST_F(Checks, InitialisationCheckLooksAtTheViewport) {
    // Fresh state has scale factors (0,0) and an empty viewport and world window. Setting only the
    // viewport is enough to pass the check.
    EXPECT_EQ(Lib().ScaleFactors, L(0, 0));
    EXPECT_EQ(Lib().Viewport, L());
    EXPECT_EQ(Lib().WorldWindow, L());
    EXPECT_EQ(fatalText([] { CheckPixDrawInit("S_DrawPolygon"); }),
              "Fatal Error:\n\nError: called from routine \"S_DrawPolygon\"\n"
              "Function InitializePixDraw() has not been executed.\n\nProgram will close.\n\n");
    Lib().Viewport = L(L(1, 1), L(10, 10));
    CheckPixDrawInit("S_DrawPolygon");  // returns
}

TEST(LibraryState, Constants) {
    EXPECT_EQ(BLANK_OBJECT, L(1, L(), L(), L(0, 1, L()), L(), 0));
    EXPECT_EQ(BLANK_ELEMENT, L(1, 0, 1, L()));
    EXPECT_EQ(BLANK_KEYFRAME, L(0, 0, L(), L(), L(), L()));
    EXPECT_EQ(Lib().KEYFRAME_LIST, L(BLANK_KEYFRAME));
    EXPECT_EQ(printed(CHART_COLORS), "{255,16711680,65535,255,65280,16711935,32768,8388736,8388608,8421504}");
    EXPECT_EQ(CHART_FONT, L("Ms Sans Serif", 10, 0));
    EXPECT_EQ(Lib().ScrollerInitialised, 0);
    EXPECT_EQ(Lib().ReportCreated, 0);
    // withField returns a changed copy; the last check shows BLANK_OBJECT itself is unchanged.
    Value built = withField(BLANK_OBJECT, O_ACTIVE, 0);
    EXPECT_EQ(field(built, O_ACTIVE), Value(0));
    EXPECT_EQ(BLANK_OBJECT, L(1, L(), L(), L(0, 1, L()), L(), 0));
}

TEST(LibraryState, PiPerProgram) {
    // PI starts as the ten-digit value. The test sets it back at the end, since a plain TEST has
    // no TearDown to do it.
    EXPECT_EQ(PI, 3.141592654);
    SetLibraryPI(PI_FULL);
    EXPECT_EQ(PI, 3.141592653589793);
    SetLibraryPI(PI_TEN_DIGITS);
}
