/*
 * Tests the polyline transforms (translate, flip, shear, resize, rotate and interpolate) on bare
 * point lists, then the picture forms that apply them to each element's points. Polyline results
 * are checked against worked values. Items that are not two-number points pass through unchanged,
 * and a bad axis or a zero resize factor stops with a framed fatal message. Picture forms are
 * checked to match the polyline form on their first element, to leave their arguments unchanged,
 * to expand shapes before moving them, and to name themselves in the stop raised once the library
 * state is reset.
 */
#include <gtest/gtest.h>

#include <functional>

#include "library/polypic/convert.h"
#include "library/polypic/transform.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "tests/support/library_test.h"
#include "tests/support/points.h"

namespace {
using Transform = testsupport::InitialisedTest;

using testsupport::fatalText;
using testsupport::framed;
// The exact fatal texts, passed through framed() because fatalText results are compared against
// the framed form.
const std::string kFlipAxis = framed("Bad axis param in function FlipPolylineAcrossAxis().");
const std::string kShearAxis = framed("Bad value for axis in ShearPoint()");
const std::string kZeroFactor = framed("Error in ResizePolyline(), a resize factor may not be zero.");

// Rotations go through a library PI that may hold only ten digits, so their results are compared
// within 1e-9 rather than exactly.
void expectNear(const Value& points, const Value& expected) {
    testsupport::expectPointsNear(points, expected, 1e-9);
}

// A picture with a track, a text and a shape: built afresh to compare arguments with.
Value sample() {
    // The element list, the second item, holds a POLY and a LINE; PicturesMoveTheirElementsOnly
    // shows every other item, the track included, comes back equal after a transform.
    return L(1, L(L(POLY, 255, 1, L(L(10, 10), L(12, 10), L(12, 14))), L(LINE, 3, 0, L(L(-1, 0), L(1, 0)))),
             L(2, 1), L(2, MODE_REVERSE, L(L(0, 0), L(5, 5))), L("note"), 99);
}
}  // namespace

// Flip takes either case of letter, and a numeric axis is cut to its whole part, so 121.9 acts as
// the code of 'y'. Shear about (0,0) by 0.5 along X gives x = 1 + 0.5*2 = 2; along Y it gives y =
// 2 + 0.5*1 = 2.5. About (1,1) along x, x = 1 + 0.5*(2-1) = 1.5. Resize multiplies each coordinate
// by its factor.
TEST_F(Transform, PolylineForms) {
    Value p = L(L(1, 2));
    struct Case { Value got, expected; } cases[] = {
        {TranslatePolyline(L(L(1, 2), L(3, 4)), L(10, 20)), L(L(11, 22), L(13, 24))},
        {TranslatePolyline(L(), L(10, 20)), L()},
        {FlipPolylineAcrossAxis(p, 'x'), L(L(1, -2))},
        {FlipPolylineAcrossAxis(p, 'X'), L(L(1, -2))},
        {FlipPolylineAcrossAxis(p, 'Y'), L(L(-1, 2))},
        {FlipPolylineAcrossAxis(p, 121.9), L(L(-1, 2))},
        {ShearPolyline(p, L(0, 0), 0.5, 'X'), L(L(2, 2))},
        {ShearPolyline(p, L(0, 0), 0.5, 'Y'), L(L(1, 2.5))},
        {ShearPolyline(p, L(1, 1), 0.5, 'x'), L(L(1.5, 2))},
        {ShearPoint(L(1, 2), L(0, 0), 0.5, 'y'), L(1, 2.5)},
        {ResizePolyline(p, L(2, 3)), L(L(2, 6))},
        {ResizePolyline(p, L(-1, 1)), L(L(-1, 2))},
        {ResizePolyline(L(), L(2, 3)), L()},
        {RotatePolyline(L(L(2, 1), L(3, 5)), L(1, 1), 0), L(L(2, 1), L(3, 5))},
    };
    // The printed value shows the whole result when a case fails, since the case array carries no
    // label.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << printed(c.got);
}

// A quarter turn about (1,1) moves offset (1,0) to (0,1), giving (1,2), and offset (0,2) to
// (-2,0), giving (-1,1); both PI precisions must land within tolerance.
TEST_F(Transform, RotateAQuarterTurnWithEitherPi) {
    for (double pi : {PI_TEN_DIGITS, PI_FULL}) {
        SetLibraryPI(pi);
        expectNear(RotatePolyline(L(L(2, 1), L(1, 3)), L(1, 1), PI / 2), L(L(1, 2), L(-1, 1)));
        expectNear(L(RotatePoint(L(2, 1), L(1, 1), PI / 2)), L(L(1, 2)));
        expectNear(RotatePolyline(L(L(2, 1)), L(0, 0), PI), L(L(-2, -1)));
    }
}

// The number 7, the three-number list, the empty list and the nested list are not points, so every
// transform keeps them in place. Shear by 1 along X maps (1,2) to (1+2, 2) = (3,2) and (3,4) to
// (7,4). A polyline that is not a list at all comes back as it is.
TEST_F(Transform, ItemsThatAreNotPointsAreKept) {
    Value mixed = L(L(1, 2), 7, L(1, 2, 3), L(), L(L(1, 2)), L(3, 4));
    auto kept = [](const Value& a, const Value& b) { return L(a, 7, L(1, 2, 3), L(), L(L(1, 2)), b); };
    EXPECT_EQ(TranslatePolyline(mixed, L(1, 1)), kept(L(2, 3), L(4, 5)));
    EXPECT_EQ(FlipPolylineAcrossAxis(mixed, 'y'), kept(L(-1, 2), L(-3, 4)));
    EXPECT_EQ(ResizePolyline(mixed, L(2, 2)), kept(L(2, 4), L(6, 8)));
    EXPECT_EQ(ShearPolyline(mixed, L(0, 0), 1, 'X'), kept(L(3, 2), L(7, 4)));
    EXPECT_EQ(RotatePolyline(mixed, L(0, 0), 0), mixed);
    EXPECT_EQ(RotatePoint(L(1, 2, 3), L(0, 0), 1), L(1, 2, 3));
    EXPECT_EQ(TranslatePolyline(5, L(1, 1)), Value(5));
}

// Axis checks run only when a point is reached: L(7, L(1,2)) still fails because its second item
// is a point, but an empty polyline with axis 'z' returns empty. The resize factor is checked up
// front, even for an empty polyline, and a bare number as factor gets the same zero-factor
// message.
TEST_F(Transform, BadArguments) {
    EXPECT_EQ(fatalText([] { FlipPolylineAcrossAxis(L(L(1, 2)), 'z'); }), kFlipAxis);
    EXPECT_EQ(fatalText([] { FlipPolylineAcrossAxis(L(L(1, 2)), L('x')); }), kFlipAxis);
    EXPECT_EQ(fatalText([] { ShearPolyline(L(L(1, 2)), L(0, 0), 1, 'z'); }), kShearAxis);
    EXPECT_EQ(fatalText([] { ShearPolyline(L(7, L(1, 2)), L(0, 0), 1, 0); }), kShearAxis);
    EXPECT_EQ(fatalText([] { ShearPoint(L(1, 2), L(0, 0), 1, 'z'); }), kShearAxis);
    EXPECT_EQ(ShearPolyline(L(), L(0, 0), 1, 'z'), L());
    EXPECT_EQ(fatalText([] { ResizePolyline(L(L(1, 2)), L(0, 3)); }), kZeroFactor);
    EXPECT_EQ(fatalText([] { ResizePolyline(L(), L(2, 0)); }), kZeroFactor);
    EXPECT_EQ(fatalText([] { ResizePolyline(L(L(1, 2)), 2); }), kZeroFactor);
}

TEST_F(Transform, PicturesMoveTheirElementsOnly) {
    Value picture = sample();
    Value moved = TranslatePolyPic(picture, L(1, -1));
    EXPECT_EQ(moved, L(1, L(L(POLY, 255, 1, L(L(11, 9), L(13, 9), L(13, 13))), L(LINE, 3, 0, L(L(0, -1), L(2, -1)))),
                       L(2, 1), L(2, MODE_REVERSE, L(L(0, 0), L(5, 5))), L("note"), 99));
    // Comparing the list data shows the track is handed on, not rebuilt.
    EXPECT_EQ(field(moved, O_TRACK).listData(), field(picture, O_TRACK).listData());  // shared, not copied

    // A bare element list is accepted and completed into a full picture with default items around
    // the resized element.
    Value grown = ResizePolyPic(L(L(POLY, 1, 1, L(L(10, 10)))), L(2, 2));
    EXPECT_EQ(grown, L(1, L(L(POLY, 1, 1, L(L(20, 20)))), L(1), L(0, MODE_REPEAT, L()), L(), 0));

    // The third item comes back as 1..n for the n items of the element list, here three, even
    // though 5 and L(1,2) are not elements; the non-point 9 inside the LINE's points is kept.
    Value mixed = L(1, L(L(LINE, 1, 0, L(L(1, 2), 9)), 5, L(1, 2)), L(), L(0, 1, L()), L(), 0);
    EXPECT_EQ(FlipPolyPicAcrossAxis(mixed, 'x'),
              L(1, L(L(LINE, 1, 0, L(L(1, -2), 9)), 5, L(1, 2)), L(1, 2, 3), L(0, 1, L()), L(), 0));
}

// Each picture form must put exactly what its polyline form returns into the first element's
// points.
TEST_F(Transform, EveryPictureFormMatchesItsPolylineForm) {
    Value points = field(field(sample(), O_ELEMENTS)[0], el_struct);
    auto firstPoints = [](const Value& object) { return field(field(object, O_ELEMENTS)[0], el_struct); };
    EXPECT_EQ(firstPoints(FlipPolyPicAcrossAxis(sample(), 'Y')), FlipPolylineAcrossAxis(points, 'Y'));
    EXPECT_EQ(firstPoints(RotatePolyPic(sample(), L(1, 1), 0.3)), RotatePolyline(points, L(1, 1), 0.3));
    EXPECT_EQ(firstPoints(ShearPolyPic(sample(), L(1, 1), 0.3, 'y')), ShearPolyline(points, L(1, 1), 0.3, 'y'));
    EXPECT_EQ(firstPoints(ResizePolyPic(sample(), L(3, -1))), ResizePolyline(points, L(3, -1)));
}

// The rectangle from (0,0) to (4,2) becomes a closed five-point POLY
// (0,0),(0,2),(4,2),(4,0),(0,0), and only then is each point moved by (1,1).
TEST_F(Transform, ShapesAreExpandedFirst) {
    Value rect = L(RECTANGLE, 4, 1, L(L(L(0, 0), L(4, 2))));
    EXPECT_EQ(TranslatePolyPic(L(rect), L(1, 1)),
              L(1, L(L(POLY, 4, 1, L(L(1, 1), L(1, 3), L(5, 3), L(5, 1), L(1, 1)))), L(1), L(0, 1, L()), L(), 0));
}

// Every form returns a new value; the picture, the points and the plain rectangle list must still
// equal fresh copies afterwards.
TEST_F(Transform, ArgumentsAreLeftAlone) {
    Value picture = sample();
    Value points = L(L(1, 2), L(3, 4));
    Value plain = L(L(RECTANGLE, 4, 1, L(L(L(0, 0), L(4, 2)))));
    TranslatePolyPic(picture, L(1, 1));
    FlipPolyPicAcrossAxis(picture, 'x');
    RotatePolyPic(picture, L(0, 0), 1);
    ShearPolyPic(picture, L(0, 0), 1, 'x');
    ResizePolyPic(plain, L(2, 2));
    TranslatePolyline(points, L(1, 1));
    InterpolatePolylinePoints(points, 9);
    EXPECT_EQ(picture, sample());
    EXPECT_EQ(points, L(L(1, 2), L(3, 4)));
    EXPECT_EQ(plain, L(L(RECTANGLE, 4, 1, L(L(L(0, 0), L(4, 2))))));
}

// A picture with no elements comes back before any argument is checked, but one element, even with
// no points, is enough to trigger the checks.
TEST_F(Transform, EmptyPicturesNeverCheckTheirArguments) {
    EXPECT_EQ(FlipPolyPicAcrossAxis(BLANK_OBJECT, 'z'), BLANK_OBJECT);
    EXPECT_EQ(ShearPolyPic(BLANK_OBJECT, L(0, 0), 1, 'z'), BLANK_OBJECT);
    EXPECT_EQ(ResizePolyPic(BLANK_OBJECT, L(0, 0)), BLANK_OBJECT);
    EXPECT_EQ(fatalText([] { ResizePolyPic(L(L(POLY, 1, 1, L())), L(0, 1)); }), kZeroFactor);
    EXPECT_EQ(fatalText([] { FlipPolyPicAcrossAxis(L(L(POLY, 1, 1, L())), 'z'); }), kFlipAxis);
}

// With the library state reset, each picture form stops and the message names that form as the
// calling routine.
TEST_F(Transform, PictureFormsNameThemselves) {
    ResetLibraryState();
    std::pair<const char*, std::function<void()>> cases[] = {
        {"TranslatePolyPic", [] { TranslatePolyPic(sample(), L(0, 0)); }},
        {"FlipPolyPicAcrossAxis", [] { FlipPolyPicAcrossAxis(sample(), 'x'); }},
        {"RotatePolyPic", [] { RotatePolyPic(sample(), L(0, 0), 1); }},
        {"ShearPolyPic", [] { ShearPolyPic(sample(), L(0, 0), 1, 'x'); }},
        {"ResizePolyPic", [] { ResizePolyPic(sample(), L(1, 1)); }},
    };
    // Each case's name is spliced into the same framed message text.
    for (const auto& [name, call] : cases)
        EXPECT_EQ(fatalText(call), framed(std::string("Error: called from routine \"") + name +
                                          "\"\nFunction InitializePixDraw() has not been executed."));
}

// Each pass puts a midpoint into every segment, and, as these cases show, passes repeat while the
// point count is below the asked number: for 4, two points grow 2 to 3 to 5; for 2, nothing is
// added; a fraction such as 4.9 ends like 4.
TEST_F(Transform, Interpolation) {
    Value two = L(L(0, 0), L(4, 0));
    EXPECT_EQ(InterpolatePolylinePoints(two, 4), L(L(0, 0), L(1, 0), L(2, 0), L(3, 0), L(4, 0)));
    EXPECT_EQ(InterpolatePolylinePoints(two, 4.9), InterpolatePolylinePoints(two, 4));
    EXPECT_EQ(InterpolatePolylinePoints(two, 2), two);
    EXPECT_EQ(InterpolatePolylinePoints(L(L(0, 0), L(2, 2), L(2, 0)), 4),
              L(L(0, 0), L(1, 1), L(2, 2), L(2, 1), L(2, 0)));
    // For 400 the count runs 2, 3, 5, 9, …, 257, 513, so the first step is 4/512.
    Value many = InterpolatePolylinePoints(two, 400);
    EXPECT_EQ(many.size(), 513u);
    EXPECT_EQ(many[1], L(4.0 / 512, 0));
    EXPECT_EQ(many[512], L(4, 0));
    // No pass can add a point to these.
    EXPECT_EQ(InterpolatePolylinePoints(L(L(1, 1)), 10), L(L(1, 1)));
    EXPECT_EQ(InterpolatePolylinePoints(L(), 10), L());
    EXPECT_EQ(InterpolatePolylinePoints(L(L(0, 0), 5), 10), L(L(0, 0), 5));
}
