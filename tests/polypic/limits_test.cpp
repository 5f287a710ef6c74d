/*
 * Checks the shared limit of 4000000 made points. Huge counts given to circle and star expansion,
 * line subdivision and polyline interpolation end the program with a framed text naming the
 * routine that would have made the points, even when it is reached through ConvertToPolyPic or
 * ExpandElements. Huge or negative counts that would make nothing pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/polypic/convert.h"
#include "library/polypic/pixdraw.h"
#include "library/polypic/transform.h"
#include "library/types/records.h"
#include "tests/support/library_test.h"

namespace {
using Limits = testsupport::InitialisedTest;
using testsupport::fatalText;
using testsupport::framed;

// The expected framed text for a count over the limit.
std::string tooMany(const std::string& name, const std::string& count) {
    return framed("Error in " + name + "():\n\n" + count +
                  " points asked for; at most 4000000 can be made.");
}

TEST_F(Limits, HugeCountsEndNamingTheRoutine) {
    // In each case the text names the inner routine, not the entry point the case calls.
    const Value circle = L(CIRCLE, 71, 0, L(9.2e18, L(39, 39), L(39, 39)));
    const Value star = L(STAR, 71, 1, L(1073741823, L(0, 0), 1));
    const Value line = L(L(0, 0), L(1, 1));
    struct Case { const char* name; std::function<Value()> call; const char* count; } cases[] = {
        {"ExpandCircle", [&] { return ConvertToPolyPic(L(circle), "S_DrawPolyPic"); }, "2147483648"},
        {"ExpandStar", [&] { return ExpandElements(L(star)); }, "2147483648"},
        {"SubdivideLine", [&] { return SubdivideLine(line, 4294967296.0); }, "2147483648"},
        {"InterpolatePolylinePoints", [&] { return InterpolatePolylinePoints(line, 1e10); }, "2147483647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fatalText([&] { c.call(); }), tooMany(c.name, c.count)) << c.name;
}

TEST_F(Limits, CountsThatMakeNothingPass) {
    // A single point has no segment to fill, so 1e10 makes nothing; a negative subdivision gives
    // back only the first point, and a negative circle count gives an empty POLY.
    EXPECT_EQ(InterpolatePolylinePoints(L(L(0, 0)), 1e10), L(L(0, 0)));
    EXPECT_EQ(SubdivideLine(L(L(1, 2), L(3, 4)), -1e10), L(L(1, 2)));
    EXPECT_EQ(ExpandCircle(L(CIRCLE, 71, 0, L(-9.2e18, L(0, 0), 1))), L(POLY, 71, 0, L()));
}

}  // namespace
