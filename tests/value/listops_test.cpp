/*
 * Checks the list helpers: searching, joining, comparing shape and element-wise arithmetic. Pairs
 * and longer lists are treated alike, and arguments are left unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "value/listops.h"

TEST(ListOps, IndexOfFindsTheFirstEqualItem) {
    Value names = L("World", "Get", "Set", "Get");
    // The index counts from 1, and 0 means not found. Text matching is exact, so "get" is not
    // found.
    EXPECT_EQ(indexOf(names, Value("Get")), 2);
    EXPECT_EQ(indexOf(names, Value("get")), 0);
    EXPECT_EQ(indexOf(L(3, 4), Value(4)), 2);  // an inline pair
    EXPECT_EQ(indexOf(L(L(1, 2), L(3, 4)), L(3, 4)), 2);
    // An atom is not searched, and gives 0.
    EXPECT_EQ(indexOf(Value(5), Value(5)), 0);
    EXPECT_EQ(indexOf(L(), Value(0)), 0);
}

TEST(ListOps, JoinedKeepsBothInOrder) {
    EXPECT_EQ(joined(L(1), L(2)), L(1, 2));
    // A two-item result is stored as a pair.
    EXPECT_TRUE(joined(L(1), L(2)).isPair());
    EXPECT_EQ(joined(L(1, 2), L(3)), L(1, 2, 3));
    EXPECT_EQ(joined(L(), L(L(1, 2))), L(L(1, 2)));
    EXPECT_EQ(joined(L(1, 2), L()), L(1, 2));
    // An atom as the first argument becomes the first item.
    EXPECT_EQ(joined(Value(7), L(8, 9)), L(7, 8, 9));
    Value a = L(1, 2, 3);
    Value j = joined(a, L(4));
    EXPECT_EQ(a, L(1, 2, 3));  // the argument is untouched
    EXPECT_EQ(j.size(), 4u);
}

TEST(ListOps, SameShapeComparesStructureNotNumbers) {
    // Only nesting and lengths count, so the two elements match despite different numbers.
    Value element = L(1, 255, 1, L(L(0, 0), L(1, 0), L(1, 1)));
    Value other = L(2, 0, 0, L(L(5, 5), L(6, 0), L(-1, 1)));
    EXPECT_TRUE(sameShape(element, other));
    EXPECT_TRUE(sameShape(Value(1), Value(2)));
    // A pair and a built two-item list have the same shape.
    EXPECT_TRUE(sameShape(L(1, 2), Value::list(std::vector<Value>{Value(3), Value(4)})));
    EXPECT_FALSE(sameShape(Value(1), L(1)));
    EXPECT_FALSE(sameShape(L(1, 2), L(1, 2, 3)));
    EXPECT_FALSE(sameShape(element, L(1, 255, 1, L(L(0, 0), L(1, 0)))));
    // A number and a one-item list differ.
    EXPECT_FALSE(sameShape(L(L(1, 2)), L(L(1, L(2)))));
    EXPECT_TRUE(sameShape(L(), L()));
}

TEST(ListOps, ArithmeticWorksElementByElement) {
    EXPECT_EQ(add(Value(1), Value(2)), Value(3));
    EXPECT_EQ(subtract(L(4, 8), L(1, 2)), L(3, 6));
    EXPECT_TRUE(subtract(L(4, 8), L(1, 2)).isPair());
    EXPECT_EQ(multiply(L(2, 3), Value(0.5)), L(1, 1.5));
    EXPECT_EQ(divide(Value(10), L(2, 5)), L(5, 2));
    Value line = L(L(0, 0), L(2, 4), L(6, 8));
    // Arithmetic descends through nested lists, and an atom applies to every item.
    EXPECT_EQ(divide(subtract(line, L(L(0, 0), L(0, 0), L(0, 0))), Value(2)), L(L(0, 0), L(1, 2), L(3, 4)));
    Value a = L(1, 0xFF, 1, L(L(0, 0), L(10, 0)));
    Value b = L(1, 0xFF, 0, L(L(4, 8), L(10, 20)));
    // This interpolates a quarter of the way from a to b: 1 + (0 - 1)/4 = 0.75. The point (0,0) to
    // (4,8) gives (1,2), and (10,0) to (10,20) gives (10,5).
    EXPECT_EQ(add(a, divide(subtract(b, a), Value(4))), L(1, 0xFF, 0.75, L(L(1, 2), L(10, 5))));
    // Of lists of different lengths, the shorter sets the length.
    EXPECT_EQ(add(L(1, 2, 3), L(1, 1)), L(2, 3));
    // Division by zero gives infinity, not an error.
    EXPECT_TRUE(std::isinf(divide(Value(1), Value(0)).num()));
}
