/*
 * Checks the Value type: pair storage, sharing copies, out-of-range reads, equality, texts as
 * character codes, printed form and its locale, integer tests and cuts, and building lists item by
 * item.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "value/format.h"
#include "value/value.h"

TEST(Value, PairsBehaveAsTwoItemLists) {
    // Two numbers are held in pair form, which compares equal to a two-item list. Adding a third
    // item, or putting a list in place of a number, leaves pair form. Slicing to two numbers, or
    // setting the list item back to a number, restores it.
    Value p = L(1, 2);
    EXPECT_TRUE(p.isPair());
    EXPECT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], Value(1));
    EXPECT_EQ(p[1].num(), 2);
    EXPECT_EQ(p, Value::list(std::vector<Value>{Value(1), Value(2)}));
    Value q = p.appended(3);
    EXPECT_FALSE(q.isPair());
    EXPECT_EQ(q.size(), 3u);
    EXPECT_EQ(printed(q), "{1,2,3}");
    EXPECT_EQ(q.slice(0, 2), p);
    EXPECT_TRUE(q.slice(0, 2).isPair());
    Value r = p.with(1, L());
    EXPECT_FALSE(r.isPair());
    EXPECT_EQ(printed(r), "{1,{}}");
    EXPECT_TRUE(r.with(1, 7).isPair());
}

TEST(Value, CopiesShareUntilWritten) {
    // A copy shares storage, so useCount is 2, until set makes the writer take its own. After that
    // the original is unchanged and its count is 1 again.
    Value a = L(1, 2, 3);
    Value b = a;
    EXPECT_EQ(a.useCount(), 2);
    b.set(0, 9);
    EXPECT_EQ(a, L(1, 2, 3));
    EXPECT_EQ(b, L(9, 2, 3));
    EXPECT_EQ(a.useCount(), 1);
}

TEST(Value, OutOfRangeReadsGiveZero) {
    Value a = L(1, 2, 3);
    // Reads past the end or from an atom give 0 instead of failing, and so does back() on an empty
    // list. A set past the end is ignored.
    EXPECT_EQ(a[7], Value(0));
    EXPECT_EQ(Value(5)[0], Value(0));
    EXPECT_EQ(Value(5).size(), 0u);
    Value e = L();
    EXPECT_EQ(e.back(), Value(0));
    a.set(10, 4);  // ignored
    EXPECT_EQ(a, L(1, 2, 3));
}

TEST(Value, EqualityIsByValue) {
    // 65.0 equals 65, but an atom never equals a one-item list, and an empty list is not 0.
    EXPECT_EQ(Value(65.0), Value(65));
    EXPECT_NE(Value(1), L(1));
    EXPECT_NE(L(), Value(0));
    EXPECT_EQ(L(L(1, 2), "ab"), L(L(1.0, 2.0), L(97, 98)));
    EXPECT_NE(L(1, 2), L(1, 2, 3));
}

TEST(Value, TextsAreCharacterCodes) {
    Value t = "A_1";
    // A text equals the list of its character codes, so the empty text equals the empty list.
    EXPECT_EQ(t, L(65, 95, 49));
    EXPECT_EQ(toStdString(t), "A_1");
    EXPECT_EQ(Value(""), L());
    EXPECT_EQ(printed(Value("hi")), "{104,105}");
}

TEST(Value, PrintedForm) {
    // Whole numbers print without a point, and others with up to 10 significant digits, so 1/3
    // gives 0.3333333333. 2147483648 still prints whole, 1e20 prints as 1e+20, and -0.0 prints as
    // 0.
    struct Case { Value v; const char* text; } cases[] = {
        {Value(3.0), "3"},
        {Value(-1073741824), "-1073741824"},
        {Value(0.1), "0.1"},
        {Value(15.95), "15.95"},
        {Value(1.0 / 3), "0.3333333333"},
        {Value(3.141592653589793), "3.141592654"},
        {Value(1e20), "1e+20"},
        {Value(2147483648.0), "2147483648"},
        {Value(-0.0), "0"},
        {L(L(1, 1), L(1, 248)), "{{1,1},{1,248}}"},
        {L(), "{}"},
        {L(L(), 2.5, L(L())), "{{},2.5,{{}}}"},
    };
    for (const auto& c : cases) EXPECT_EQ(printed(c.v), c.text);
}

TEST(Value, NumbersPrintInTheCLocaleWhateverTheUserLocale) {
    // German and French locales use a decimal comma. The output must keep the dot either way. If
    // neither locale exists, the test runs in the C locale.
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!set) set = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(printed(Value(2.5)), "2.5");
    EXPECT_EQ(cformat("%g %.10g %4.2g", 0.5, 15.95, 0.0417), "0.5 15.95 0.042");
    // The C locale is restored so later tests are not affected.
    std::setlocale(LC_ALL, "C");
}

TEST(Value, IntegersAndCuts) {
    // The integer range is -1073741824 to 1073741823.
    EXPECT_TRUE(isIntegerNum(3.0));
    EXPECT_TRUE(isIntegerNum(-1073741824));
    EXPECT_TRUE(isIntegerNum(1073741823));
    EXPECT_FALSE(isIntegerNum(1073741824));
    EXPECT_FALSE(isIntegerNum(2.5));
    EXPECT_FALSE(isInteger(L()));
    // cutInt truncates toward zero, gives 0 for NaN and lists, and clamps to the 32-bit int range.
    EXPECT_EQ(cutInt(3.9), 3);
    EXPECT_EQ(cutInt(-3.9), -3);
    EXPECT_EQ(cutInt(0.0 / 0.0), 0);
    EXPECT_EQ(cutInt(1e300), 2147483647);
    EXPECT_EQ(cutInt(-1e300), -2147483647 - 1);
    EXPECT_EQ(cutInt(L(1)), 0);
}

TEST(Value, ReversedAndIteration) {
    Value a = L(1, L(2), 3);
    // Only the top level is reversed, and nested items stay as they are.
    EXPECT_EQ(a.reversed(), L(3, L(2), 1));
    double sum = 0;
    for (Value item : L(1, 2, 3, 4)) sum += item.num();
    EXPECT_EQ(sum, 10);
    EXPECT_EQ(L().reversed(), L());
}

TEST(Value, BuiltItemByItem) {
    Value flat = Value::list();
    flat.reserve(4);
    flat.push_back(1);
    flat.push_back(2);
    // Two pushed numbers take pair form, and more pushes make a longer list.
    EXPECT_TRUE(flat.isPair());
    EXPECT_EQ(flat, L(1, 2));
    flat.push_back(3);
    flat.push_back(4);
    EXPECT_EQ(flat, L(1, 2, 3, 4));
    Value many = Value::list();
    for (int i = 0; i < 1000; ++i) many.push_back(i);
    EXPECT_EQ(many.size(), 1000u);
    EXPECT_EQ(many[999].num(), 999);
    Value none = Value::list();
    // Reserving space adds no items.
    none.reserve(3);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none, L());
}
