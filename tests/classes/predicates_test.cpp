/*
 * Checks the type predicates against one table of inputs with their expected 0 or 1. The table is
 * run four ways: by direct call, for leaving the argument unchanged, through the routine registry
 * after RegisterTypePredicates, and against the matching named types in classtypes. AtomKind's
 * three flags are checked separately.
 */
#include <gtest/gtest.h>

#include "platform/winkit.h"
#include "tram/classes/predicates.h"

namespace {
using Predicate = int (*)(const Value&);

// name is the name the predicate is registered under, and want is its expected answer.
struct Case {
    const char* name;
    Predicate test;
    Value x;
    int want;
};

const Value num = 5.5, text = "ab";

// The integer range ends at 1073741823 and -1073741824, and values one past either end are refused
// even when whole. 2.0 counts as an integer. is_array accepts lists whose elements share one kind:
// {1,2.0} are all integers and {1.5,2.25} all non-integers, while {1,2.5} mixes the two. is_string
// accepts codes 0 to 255, and is_instance accepts -1 upward.
std::vector<Case> cases() {
    return {
        {"is_integer", is_integer, 1073741823, 1},
        {"is_integer", is_integer, -1073741824, 1},
        {"is_integer", is_integer, 1073741824.0, 0},
        {"is_integer", is_integer, -1073741825.0, 0},
        {"is_integer", is_integer, 2.0, 1},
        {"is_integer", is_integer, 2.5, 0},
        {"is_integer", is_integer, L(1), 0},
        {"is_bool", is_bool, 0, 1},
        {"is_bool", is_bool, 1.0, 1},
        {"is_bool", is_bool, 2, 0},
        {"is_bool", is_bool, 0.5, 0},
        {"is_byte", is_byte, 0, 1},
        {"is_byte", is_byte, 255, 1},
        {"is_byte", is_byte, 256, 0},
        {"is_byte", is_byte, -1, 0},
        {"is_character", is_character, 127, 1},
        {"is_character", is_character, 128, 0},
        {"is_instance", is_instance, -1, 1},
        {"is_instance", is_instance, 0, 1},
        {"is_instance", is_instance, 1073741823, 1},
        {"is_instance", is_instance, -2, 0},
        {"is_instance", is_instance, 3.5, 0},
        {"is_atom", is_atom, L(), 0},
        {"is_atom", is_atom, num, 1},
        {"is_sequence", is_sequence, L(), 1},
        {"is_sequence", is_sequence, num, 0},
        {"is_object", is_object, L(L(1), "x"), 1},
        {"is_object", is_object, num, 1},
        {"is_array", is_array, L(), 1},
        {"is_array", is_array, L(7), 1},
        {"is_array", is_array, L(1, 2.5), 0},
        {"is_array", is_array, L(1.5, 2.25), 1},
        {"is_array", is_array, L(1, 2.0), 1},
        {"is_array", is_array, L(L(1), "ab", L()), 1},
        {"is_array", is_array, L(1, "a"), 0},
        {"is_array", is_array, L(1, 2, 3, 4.5, 5), 0},
        {"is_array", is_array, num, 0},
        {"is_string", is_string, L(), 1},
        {"is_string", is_string, L(72, 105), 1},
        {"is_string", is_string, L(65, 66.0), 1},
        {"is_string", is_string, L(256), 0},
        {"is_string", is_string, L("a"), 0},
        {"is_string", is_string, num, 0},
        {"is_array_of_strings", is_array_of_strings, L(), 1},
        {"is_array_of_strings", is_array_of_strings, L(text, L()), 1},
        {"is_array_of_strings", is_array_of_strings, L(text, 1), 0},
        {"is_array_of_strings", is_array_of_strings, L(L(300)), 0},
        {"is_integer_array", is_integer_array, L(1, 2.0, -3), 1},
        {"is_integer_array", is_integer_array, L(1.5, 2.5), 0},
        {"is_integer_array", is_integer_array, L(), 1},
        {"is_integer_array", is_integer_array, num, 0},
    };
}
}  // namespace

TEST(TypePredicates, AnswerOneExactlyForTheirType) {
    for (const Case& c : cases()) EXPECT_EQ(c.test(c.x), c.want) << c.name << " " << c.x;
}

TEST(TypePredicates, NeverChangeTheirArgument) {
    for (const Case& c : cases()) {
        Value before = c.x;
        c.test(c.x);
        EXPECT_EQ(c.x, before) << c.name;
    }
}

TEST(TypePredicates, KindTriples) {
    // The flags are {atom, integer, sequence}. 1073741824.0 lies beyond the integer range, so it
    // counts as a non-integer atom.
    EXPECT_EQ(AtomKind(3), L(1, 1, 0));
    EXPECT_EQ(AtomKind(3.5), L(1, 0, 0));
    EXPECT_EQ(AtomKind(L()), L(0, 0, 1));
    EXPECT_EQ(AtomKind(1073741824.0), L(1, 0, 0));
}

TEST(TypePredicates, RegisteredPredicatesAnswerThroughTheRegistry) {
    RegisterTypePredicates();
    for (const Case& c : cases()) {
        // is_integer_array is not registered, so it is skipped here and its lookup answers -1.
        if (c.test == is_integer_array) continue;
        int id = wk::routineId(c.name);
        ASSERT_GT(id, 0) << c.name;
        EXPECT_EQ(wk::routineArity(id), 1) << c.name;
        // Each registered predicate takes one argument and answers its result as a Value.
        EXPECT_EQ(wk::callRoutine(id, std::span<const Value>(&c.x, 1)), Value(c.want)) << c.name << " " << c.x;
    }
    EXPECT_EQ(wk::routineId("is_integer_array"), -1);
}

TEST(TypePredicates, NamedTypesApplyTheirPredicates) {
    using namespace classtypes;
    // The samples sit on the range edges the table uses: bytes, characters, instances and string
    // codes.
    const Value samples[] = {0, 1, 2.5, -1, -2, 127, 128, 255, 256, L(), L(72, 105), L("ab", L()), L(1, 2.5), L(L(300))};
    for (const Value& x : samples) {
        EXPECT_EQ(array(x), is_array(x)) << x;
        EXPECT_EQ(bool_(x), is_bool(x)) << x;
        EXPECT_EQ(byte(x), is_byte(x)) << x;
        EXPECT_EQ(character(x), is_character(x)) << x;
        EXPECT_EQ(Instance(x), is_instance(x)) << x;
        EXPECT_EQ(string(x), is_string(x)) << x;
        EXPECT_EQ(string_array(x), is_array_of_strings(x)) << x;
        EXPECT_EQ(integer_array(x), is_integer_array(x)) << x;
    }
}
