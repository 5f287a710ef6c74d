// List operations over values of any depth: search, joining, the shape test and element-wise
// arithmetic. All are pure and work alike on inline pairs and general lists.
#pragma once

#include "value/value.h"

// The 1-based position of the first item equal to the value, or 0 when there is none (and for a
// number, which has no items).
int indexOf(const Value& list, const Value& item);

// The items of a followed by the items of b; a number counts as a one-item list.
Value joined(const Value& a, const Value& b);

// True when both are numbers, or both lists of the same length whose items at each place again
// have the same shape.
bool sameShape(const Value& a, const Value& b) noexcept;

// Element-wise arithmetic through the whole structure: numbers combine as numbers, lists item by
// item, and a number against a list combines with every number of that list (so a point times
// 0.5, or a polyline minus a point's coordinate, work as expected). Lists of different lengths
// combine over the shorter one: callers that need equal shapes test sameShape first.
Value add(const Value& a, const Value& b);
Value subtract(const Value& a, const Value& b);
Value multiply(const Value& a, const Value& b);
Value divide(const Value& a, const Value& b);
