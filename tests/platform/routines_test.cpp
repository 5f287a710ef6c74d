/*
 * Checks the routine registry. Names map to positive ids and routines are called by id with a span
 * of arguments. Counts are checked against the routine's arity or against the 1 to 18 range, and a
 * name registered again keeps its id.
 */
#include <gtest/gtest.h>

#include "helpers.h"

using namespace wk;

namespace {
// Adds num() of every argument, so a call with n arguments of 1 returns n.
Value sum(std::span<const Value> args) {
    double s = 0;
    for (const Value& a : args) s += a.num();
    return s;
}
}  // namespace

TEST(Routines, AreFoundByNameAndCalledById) {
    int id = registerRoutine("Sum", sum);
    EXPECT_GT(id, 0);
    EXPECT_EQ(routineId("Sum"), id);
    EXPECT_EQ(routineName(id), "Sum");
    EXPECT_TRUE(isRoutine(id));
    // Lookup is case-sensitive: "sum" is not "Sum" and gives -1.
    EXPECT_EQ(routineId("sum"), -1);
    EXPECT_EQ(routineId("NoSuchRoutine"), -1);
    EXPECT_FALSE(isRoutine(-1));
    EXPECT_FALSE(isRoutine(0));
    const Value args[] = {1, 2, 3};
    EXPECT_EQ(callRoutine(id, args), Value(6));
}

TEST(Routines, TakeOneToEighteenArgumentsAndTheirOwnCount) {
    int any = registerRoutine("Any", sum);
    int three = registerRoutine("Three", sum, 3);
    std::vector<Value> args(19, Value(1));
    EXPECT_EQ(callRoutine(any, std::span(args.data(), 18)), Value(18));
    // Nineteen arguments give Value(0) instead of 19, so the routine is not run.
    EXPECT_EQ(callRoutine(any, std::span(args.data(), 19)), Value(0));
    EXPECT_EQ(callRoutine(any, std::span(args.data(), 0)), Value(0));
    EXPECT_EQ(callRoutine(three, std::span(args.data(), 3)), Value(3));
    // With an arity of 3, two arguments give 0 instead of 2. A routine registered without an arity
    // reports -1.
    EXPECT_EQ(callRoutine(three, std::span(args.data(), 2)), Value(0));
    EXPECT_EQ(routineArity(three), 3);
    EXPECT_EQ(routineArity(any), -1);
    // An unknown id gives Value(0).
    EXPECT_EQ(callRoutine(999, std::span(args.data(), 1)), Value(0));
}

TEST(Routines, RegisteringANameAgainKeepsItsId) {
    int a = registerRoutine("Twice", [](std::span<const Value>) { return Value(1); });
    // The second body replaces the first under the same id, so calls now return 2.
    int b = registerRoutine("Twice", [](std::span<const Value>) { return Value(2); });
    EXPECT_EQ(a, b);
    const Value arg[] = {0};
    EXPECT_EQ(callRoutine(a, arg), Value(2));
}

TEST(Routines, HandlersGetIdEventAndParameters) {
    std::vector<Call> log;
    int w = createEx(WINDOW, "w", 0, 0, 0, 200, 100, 0, 0);
    setHandler(w, Timer, recorder("DrawWindow_onTime", log));
    setTimer(w, 2, 6000);
    test::fireTimer(w, 2);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].id, w);
    // The Timer event arrives as number 16.
    EXPECT_EQ(log[0].event, 16);
    EXPECT_EQ(log[0].params, L(2));
}
