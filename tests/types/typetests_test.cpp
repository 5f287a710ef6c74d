/*
 * Checks the type tests for points, polylines, diagonals, picture elements and pictures, numbers
 * and texts. Each answers 1 or 0 and never fails on a value of the wrong kind. Texts are lists of
 * character codes, so text tests work on number lists.
 */
#include <gtest/gtest.h>

#include "library/types/typetests.h"

namespace {
// A picture element here is four items whose last is a list.
const Value element = L(1, 2, 3, L());
}

TEST(TypeTests, EmptyList) {
    // A list that has space reserved but no items must act exactly as the empty list.
    Value reserved = Value::list();
    reserved.reserve(4);
    for (const Value& e : {L(), reserved}) {
        EXPECT_EQ(nul_string(e), 1);
        EXPECT_EQ(ascii_string(e), 1);
        EXPECT_EQ(polyline(e), 0);
        EXPECT_EQ(polypic_dep(e), 0);
        EXPECT_EQ(PolyPic(e), 0);
        EXPECT_EQ(fieldname(e), 0);
    }
}

TEST(TypeTests, Points) {
    // A point is exactly two numbers, and a polyline is a list of one or more points. A bare pair
    // is not a polyline, because its items are numbers.
    EXPECT_EQ(point(L(1, 2)), 1);
    EXPECT_EQ(num_pair(L(1, 2)), 1);
    EXPECT_EQ(point(L(1, L(2))), 0);
    EXPECT_EQ(point(L(1, 2, 3)), 0);
    EXPECT_EQ(point(Value(5)), 0);
    EXPECT_EQ(polyline(L(L(1, 2))), 1);
    EXPECT_EQ(polyline(L(L(1, 2), L(3, 4), 5)), 0);
    EXPECT_EQ(polyline(L(1, 2)), 0);
}

TEST(TypeTests, RisingDiagonals) {
    // The test is true only for exactly two points where the second is higher in both x and y. A
    // flat or vertical pair, a falling pair or three points give 0.
    EXPECT_EQ(r_diag(L(L(0, 0), L(0, 5))), 0);
    EXPECT_EQ(r_diag(L(L(0, 0), L(4, 5))), 1);
    EXPECT_EQ(r_diag(L(L(4, 5), L(0, 0))), 0);
    EXPECT_EQ(r_diag(L(L(0, 0), L(4, 0))), 0);
    EXPECT_EQ(r_diag(L(L(0, 0), L(4, 5), L(6, 7))), 0);
}

TEST(TypeTests, Pictures) {
    // A fourth item that is not a list, or a list in the third place, fails.
    EXPECT_EQ(polypic_element(element), 1);
    EXPECT_EQ(polypic_element(L(1, 2, 3, 4)), 0);
    EXPECT_EQ(polypic_element(L(1, 2, L(), L())), 0);
    Value six = L(element, element, element, element, element, element);
    EXPECT_EQ(polypic_dep(six), 1);
    EXPECT_EQ(PolyPic(six), 1);
    // PolyPic also accepts a six-item form starting with a number and two lists, which polypic_dep
    // does not. A number in the second place fails.
    EXPECT_EQ(PolyPic(L(1, L(), L(), 0, 0, 0)), 1);
    EXPECT_EQ(polypic_dep(L(1, L(), L(), 0, 0, 0)), 0);
    EXPECT_EQ(PolyPic(L(1, 0, L(), 0, 0, 0)), 0);
    EXPECT_EQ(PolyPic(L(element, 5)), 0);
    EXPECT_EQ(PolyPic(Value(3)), 0);
}

TEST(TypeTests, NumberTests) {
    // bool_ accepts only 0 and 1. even holds for 1e20 too, so it is not limited to the integer
    // range.
    EXPECT_EQ(bool_(Value(1.0)), 1);
    EXPECT_EQ(bool_(Value(0)), 1);
    EXPECT_EQ(bool_(Value(2)), 0);
    EXPECT_EQ(bool_(Value(0.5)), 0);
    for (double d : {-4.0, 0.0, 6.0, 1e20}) EXPECT_EQ(even(Value(d)), 1) << d;
    for (double d : {3.0, 2.5}) EXPECT_EQ(even(Value(d)), 0) << d;
    // A fractional code inside 0..255 passes ascii.
    EXPECT_EQ(ascii(Value(65.5)), 1);
    EXPECT_EQ(ascii(Value(256)), 0);
    EXPECT_EQ(ascii(Value(-1)), 0);
    EXPECT_EQ(alpha(Value(97.5)), 1);
    EXPECT_EQ(alpha(Value(65.5)), 0);
    EXPECT_EQ(alpha(Value(90)), 1);
    EXPECT_EQ(alpha(Value(91)), 0);
    EXPECT_EQ(num(Value(48)), 1);
    EXPECT_EQ(num(Value(57.5)), 0);
    EXPECT_EQ(alphanum(Value(97.5)), 0);
    EXPECT_EQ(alphanum(Value(122)), 1);
    EXPECT_EQ(alphanum(Value(53)), 1);
    // Values of the wrong kind answer 0.
    EXPECT_EQ(even(L()), 0);
    EXPECT_EQ(alpha(L(65)), 0);
    EXPECT_EQ(fieldname(Value(65)), 0);
}

TEST(TypeTests, Texts) {
    // A field name is letters, digits and underscores. Every item of an ascii_string must be a
    // number within range, so a nested list fails.
    EXPECT_EQ(fieldname(Value("A_1")), 1);
    EXPECT_EQ(fieldname(Value("a-b")), 0);
    EXPECT_EQ(ascii_string(L(72, 105)), 1);
    EXPECT_EQ(ascii_string(L(72, 300)), 0);
    EXPECT_EQ(ascii_string(L(L(72))), 0);
    EXPECT_EQ(ascii_string(Value(72)), 0);
    // An atom is never a nul_string.
    EXPECT_EQ(nul_string(Value(0)), 0);
}
