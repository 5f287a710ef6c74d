/*
 * Tests how classes are declared. Class opens a declaration, Property, Method, Extends and
 * Override build it, and EndClass registers a copy under the name. The fixture catches each fault
 * line written to standard error, and the tests read the registered classes back through
 * ClassList. Most fault lines begin with a blank line.
 */
#include "class_test.h"

namespace {
class ClassDeclare : public testsupport::ClassTest {
protected:
    // A class "A" with X (integer 1) and Y (sequence {}), and "B" with Y ("b") and Z (atom 2).
    void declareAB() {
        Class("A");
        Property("X", lib().TypeInteger, 1);
        Property("Y", lib().TypeSequence, L());
        EndClass("A");
        Class("B");
        Property("Y", lib().TypeSequence, "b");
        Property("Z", lib().TypeAtom, 2);
        EndClass("B");
    }
    // Reads class c by its 1-based position in ClassList; at() throws when the class is missing,
    // which fails the test instead of reading past the end.
    static const MemberRecord& cls(int c) { return lib().ClassList.at(static_cast<std::size_t>(c - 1)); }
};
}  // namespace

// SetUp registers the predicates, so each Type field must equal the routine id registered under
// the predicate's name. Before any Class call, no class or object exists.
TEST_F(ClassDeclare, StartUpLooksUpTheElevenTypeReferences) {
    const char* names[] = {"is_array", "is_atom",    "is_bool",     "is_byte",   "is_character",       "is_instance",
                           "is_integer", "is_object", "is_sequence", "is_string", "is_array_of_strings"};
    const int refs[] = {lib().TypeArray,   lib().TypeAtom,   lib().TypeBool,     lib().TypeByte,
                        lib().TypeCharacter, lib().TypeInstance, lib().TypeInteger, lib().TypeObject,
                        lib().TypeSequence, lib().TypeString, lib().TypeArrayOfStrings};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(refs[i], wk::routineId(names[i])) << names[i];
    EXPECT_TRUE(lib().ClassNames.empty());
    EXPECT_EQ(lib().ObjectCount, 0);
}

// A method member stores its routine id as its value and MethodMarker as its type. The property
// added after EndClass proves that the registered class is a copy.
TEST_F(ClassDeclare, EndClassRegistersACopyOfTheMembers) {
    int m = wk::registerRoutine("M", [](std::span<const Value>) { return Value(); });
    Class("A");
    Property("X", lib().TypeInteger, 3);
    Method("M", m);
    EndClass("A");
    Property("late", lib().TypeAtom, 0);  // after EndClass: not in the registered class
    ASSERT_EQ(FindClass("A"), 1);
    EXPECT_EQ(namesOf(cls(1)), L("X", "M"));
    EXPECT_EQ(Value::list(cls(1).MemberValues), L(3, m));
    EXPECT_EQ(cls(1).MemberTypes, (std::vector<int>{lib().TypeInteger, MethodMarker}));
    EXPECT_EQ(errors(), "");
}

// Each default that fails its type is replaced by that type's fallback, and one error line is
// written. For example, TypeArray with 2.5 stores {0}. Seven members are kept because the repeated
// name "P" is not merged.
TEST_F(ClassDeclare, ADefaultFailingItsTypeStoresTheFallback) {
    struct Case {
        int type;
        Value failing, fallback;
    } cases[] = {{lib().TypeSequence, 2.5, L()},      {lib().TypeString, L(1000), L()},
                 {lib().TypeArray, 2.5, L(0)},        {lib().TypeArrayOfStrings, L(1), L(L())},
                 {lib().TypeInteger, 2.5, 0},         {lib().TypeAtom, L(), 0}};
    Class("C");
    for (const Case& c : cases) Property("P", c.type, c.failing);
    Property("Q", lib().TypeSequence, 7);
    EndClass("C");
    EXPECT_EQ(Value::list(cls(1).MemberValues), L(L(), L(), L(0), L(L()), 0, 0, L()));
    std::string one = "**ERROR** Type conflict in Property 'P' when setting default!\n";
    std::string all;
    for (int i = 0; i < 6; ++i) all += one;
    EXPECT_EQ(errors(), all + "**ERROR** Type conflict in Property 'Q' when setting default!\n");
}

// Type 99999 names no routine and {1} is a list; both fail the type test, and both store 0.
TEST_F(ClassDeclare, ABadTypeReferenceFailsTheTypeTest) {
    Class("C");
    Property("P", 99999, 5);
    Property("R", L(1), 5);
    EndClass("C");
    EXPECT_EQ(Value::list(cls(1).MemberValues), L(0, 0));
    EXPECT_NE(errors().find("'R' when setting default"), std::string::npos);
}

// A comes whole (X, Y). From B, only Z is new, so Y keeps A's default {} and not "b". W follows,
// giving 1, {}, 2, 9.
TEST_F(ClassDeclare, ExtendsCopiesTheFirstParentWholeAndOnlyNewNamesOfTheOthers) {
    declareAB();
    Class("C");
    Extends(L("A", "B"));
    Property("W", lib().TypeAtom, 9);
    EndClass("C");
    EXPECT_EQ(namesOf(cls(3)), L("X", "Y", "Z", "W"));
    EXPECT_EQ(Value::list(cls(3).MemberValues), L(1, L(), 2, 9));
    EXPECT_EQ(errors(), "");
}

// E copies D whole, so it gets both K values. In F, "Missing" fails first, yet D is still treated
// as a later parent. Only D's first K is new, so F gets {1}.
TEST_F(ClassDeclare, ExtendsCatchesDuplicatesInsideALaterParent) {
    Class("D");
    Property("K", lib().TypeAtom, 1);
    Property("K", lib().TypeAtom, 2);
    EndClass("D");
    Class("E");
    Extends(L("D"));  // the first parent comes whole, duplicates and all
    EndClass("E");
    Class("F");
    Extends(L("Missing", "D"));
    EndClass("F");
    EXPECT_EQ(Value::list(cls(2).MemberValues), L(1, 2));
    EXPECT_EQ(Value::list(cls(3).MemberValues), L(1));
    EXPECT_EQ(errors(), "\n**ERROR** Class: 'Missing' not found!\n");
}

// An empty Extends drops X, which was declared before it. Only Y, declared after it, remains.
TEST_F(ClassDeclare, ExtendsOfNoParentsEmptiesTheDeclaration) {
    Class("C");
    Property("X", lib().TypeAtom, 1);
    Extends(L());
    Property("Y", lib().TypeAtom, 2);
    EndClass("C");
    EXPECT_EQ(namesOf(cls(1)), L("Y"));
}

// Both routine ids are cut toward zero before the sign test. -1 is rejected with an error line,
// while -0.5 becomes 0 and is added.
TEST_F(ClassDeclare, MethodWithANegativeRoutineAddsNothing) {
    Class("C");
    Method("M", -1);
    Method("N", -0.5);  // cut toward zero: 0 is not negative
    EndClass("C");
    EXPECT_EQ(namesOf(cls(1)), L("N"));
    EXPECT_EQ(errors(), "\n\n**ERROR** Method 'M' undefined!\n");
}

// Override changes only the value. The member's type stays TypeInteger, and class 1 (A) keeps its
// own defaults.
TEST_F(ClassDeclare, OverrideReplacesTheFirstMembersValueOnly) {
    declareAB();
    Class("C");
    Extends(L("A"));
    Override("X", 42);
    EndClass("C");
    EXPECT_EQ(Value::list(cls(3).MemberValues), L(42, L()));
    EXPECT_EQ(cls(3).MemberTypes[0], lib().TypeInteger);
    EXPECT_EQ(Value::list(cls(1).MemberValues), L(1, L()));  // the parent is untouched
    EXPECT_EQ(errors(), "");
}

// An unknown name writes "not found". A known name with the negative value -5 writes "Invalid
// routine-id" and leaves X at 1.
TEST_F(ClassDeclare, OverrideFaults) {
    Class("C");
    Property("X", lib().TypeAtom, 1);
    Override("Nope", -5);
    Override("X", -5);
    EndClass("C");
    EXPECT_EQ(Value::list(cls(1).MemberValues), L(1));
    EXPECT_EQ(errors(), "\n**ERROR** Method: 'Nope' not found!\n\n**ERROR** Invalid routine-id!\n");
}

// A mismatched EndClass registers nothing, so a later New of "A" answers 0 and writes its own
// error.
TEST_F(ClassDeclare, EndClassWithAnotherNameRegistersNothing) {
    Class("A");
    EndClass("B");
    EXPECT_EQ(errors(), "\n**ERROR** Class name conflict: 'B' is not 'A'!\n");
    EXPECT_TRUE(lib().ClassNames.empty());
    EXPECT_EQ(New("A", L()), 0);
    EXPECT_EQ(errors(), "\n**ERROR** Class: 'A' not found!\n");
}

// Both declarations are registered. Lookup finds the first, so Get of X answers 1, not 2.
TEST_F(ClassDeclare, ANameDeclaredTwiceIsRegisteredTwiceAndTheFirstIsFound) {
    Class("A");
    Property("X", lib().TypeAtom, 1);
    EndClass("A");
    Class("A");
    Property("X", lib().TypeAtom, 2);
    EndClass("A");
    EXPECT_EQ(lib().ClassNames.size(), 2u);
    int o = New("A", L());
    EXPECT_EQ(MethodFunc(o, "Get", L("X")), Value(1));
}

// Opening B drops A's open declaration, so class 1 is B, with no members, and "A" is never found.
TEST_F(ClassDeclare, ClassAbandonsAnOpenDeclaration) {
    Class("A");
    Property("X", lib().TypeAtom, 1);
    Class("B");
    EndClass("B");
    EXPECT_TRUE(cls(1).MemberNames.empty());
    EXPECT_EQ(FindClass("A"), 0);
}

// The codes {65, 66.0} equal "AB" as a value. The lookup is case-sensitive and matches whole names
// only. Each failed lookup writes one error line.
TEST_F(ClassDeclare, NamesCompareAsValues) {
    Class(L(65, 66.0));
    EndClass("AB");
    EXPECT_EQ(FindClass("AB"), 1);
    EXPECT_EQ(FindClass("ab"), 0);
    EXPECT_EQ(FindClass("ABC"), 0);
    EXPECT_EQ(errors(), "\n**ERROR** Class: 'ab' not found!\n\n**ERROR** Class: 'ABC' not found!\n");
}
