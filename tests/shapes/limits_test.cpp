/*
 * Checks that each point generator ends the program when asked for too many points, and that the
 * message names the generator and the point count. It also checks that huge step counts which
 * cannot move along end with one point and no error. LibraryTest catches each fatal end and resets
 * library state afterward.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/shapes/shapes.h"
#include "library/types/checks.h"
#include "library/types/libstate.h"
#include "tests/support/library_test.h"

namespace {
using Limits = testsupport::LibraryTest;
using testsupport::fatalText;
using testsupport::framed;

std::string tooMany(const std::string& name, const std::string& count) {
    return framed("Error in " + name + "():\n\n" + count +
                  " points asked for; at most 4000000 can be made.");
}

TEST_F(Limits, HugeCountsEndNamingTheGenerator) {
    const Value o = L(0, 0), p = L(1, 1);
    // Each case pairs a generator name with its call and the count its message must show. That
    // count is not always the argument: a star of 1e9 tips reports 2000000002.
    struct Case { const char* name; std::function<Value()> call; const char* count; } cases[] = {
        {"bustout_line", [&] { return bustout_line(o, p, 4294967296.0); }, "2147483648"},
        {"bustout_jag_line", [&] { return bustout_jag_line(o, p, 1e9, 1); }, "1000000001"},
        {"bustout_sincos", [&] { return bustout_sincos(1e9, 1, 0, 10, 0); }, "1000000001"},
        {"bustout_sincos", [&] { return bustout_sincos(5e6, 1, 10, 0, 2, 0, 1); }, "5000001"},
        {"bustout_arc", [&] { return bustout_arc(1e12, 1, PI, 0); }, "1e+12"},
        // A step of 1e-300 would take some 1e16 rounds before rounding stopped it.
        {"bustout_arc", [&] { return bustout_arc(1e300, 1, 1, 0); }, "1e+300"},
        {"bustout_circle", [&] { return bustout_circle(9.2e18, o, L(39, 39)); }, "2147483648"},
        {"bustout_arc_slice", [&] { return bustout_arc_slice(1e9, 1, o, PI, 0); }, "1000000003"},
        {"bustout_annulus", [&] { return bustout_annulus(4294967296.0, 0); }, "4294967297"},
        {"bustout_star", [&] { return bustout_star(1, o, 1e9); }, "2000000002"},
        {"bustout_rock", [&] { return bustout_rock(1e9, o, 1); }, "1000000001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fatalText([&] { c.call(); }), tooMany(c.name, c.count)) << c.name;
}

// A line of kMaxPoints steps has kMaxPoints + 1 points, one past the limit of 4000000, so the
// limit applies to points.
TEST_F(Limits, TheCountIsOfPointsNotSteps) {
    EXPECT_EQ(fatalText([] { bustout_line(L(0, 0), L(1, 1), kMaxPoints); }),
              tooMany("bustout_line", "4000001"));
}

// Each call asks for 1e9 steps but returns a single point instead of ending the program.
TEST_F(Limits, StepsThatCannotAdvanceCountOnce) {
    EXPECT_EQ(bustout_arc(1e9, 1, 1, 1e20).size(), 1u);
    EXPECT_EQ(bustout_arc(1e9, 1, 0, 1).size(), 1u);
    EXPECT_EQ(bustout_sincos(1e9, 1, 2, 2, 0).size(), 1u);
}

}  // namespace
