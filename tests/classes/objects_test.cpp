/*
 * Tests object creation with New and member access through MethodFunc and MethodProc, using a
 * class Thing that SetUp declares with three typed properties and three methods. Probe routines
 * record the arguments of every call. Tests use those records to check what a method call passes
 * and whether a refused call reached the routine at all. Error text is read back through errors()
 * after each step.
 */
#include <vector>

#include "class_test.h"

namespace {
// A routine that keeps its arguments and answers their count.
struct Probe {
    // Each entry holds one call's arguments in order, including the object id that a method call
    // puts first.
    std::vector<Value> calls;  // each call's arguments as a list
    int id = 0;
    explicit Probe(const char* name, int arity = -1) {
        // The lambda captures this, so a Probe must stay where it was made; the fixture keeps both
        // probes as members for that reason.
        id = wk::registerRoutine(
            name,
            [this](std::span<const Value> a) {
                calls.push_back(Value::list(std::vector<Value>(a.begin(), a.end())));
                return Value(static_cast<int>(a.size()));
            },
            arity);
    }
};

class ClassObjects : public testsupport::ClassTest {
protected:
    Probe probe{"Probe"};
    Probe eighteen{"Eighteen", 18};
    void SetUp() override {
        ClassTest::SetUp();
        Class("Thing");
        Property("Count", lib().TypeInteger, 5);
        Property("Name", lib().TypeString, "none");
        Property("Flag", lib().TypeBool, 0);
        Method("Do", probe.id);
        Method("Wide", eighteen.id);
        // A method whose routine id is 0.
        Method("Gone", 0);
        EndClass("Thing");
    }
};

// Builds the list {1, ..., n}.
Value args(int n) {
    std::vector<Value> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return Value::list(std::move(v));
}
}  // namespace

TEST_F(ClassObjects, IdsCountUpFromOne) {
    EXPECT_EQ(New("Thing", L()), 1);
    EXPECT_EQ(New("Thing", L()), 2);
    EXPECT_EQ(New("Thing", L()), 3);
    EXPECT_EQ(lib().ObjectCount, 3);
    EXPECT_EQ(lib().ObjectList.size(), 3u);
}

TEST_F(ClassObjects, AnObjectIsGetAndSetThenTheClassDefaults) {
    int o = New("Thing", L());
    const MemberRecord& r = lib().ObjectList[0];
    // Every object begins with Get and Set, marked as methods, followed by the class members in
    // declaration order.
    EXPECT_EQ(namesOf(r), L("Get", "Set", "Count", "Name", "Flag", "Do", "Wide", "Gone"));
    EXPECT_EQ(valuesOf(o), L(wk::routineId("GetProperty"), wk::routineId("SetProperty"), 5, "none", 0, probe.id,
                             eighteen.id, 0));
    EXPECT_EQ(r.MemberTypes[0], MethodMarker);
    EXPECT_EQ(r.MemberTypes[1], MethodMarker);
    EXPECT_EQ(errors(), "");
}

TEST_F(ClassObjects, InitialValues) {
    // Pairs are applied in order, so the later Count of 8 replaces 7. Name 3 and Count 2.5 fail
    // their types, so the earlier values stay and one error each is written. The unknown name, the
    // pair with no value and the bare 4 are skipped silently, and the item after Flag's value is
    // ignored.
    int o = New("Thing", L(L("Count", 7), L("Missing", 1), L("Name", 3), L("Count", 8), L("Count", 2.5),
                           L("Flag", 1, "extra"), L("Count"), 4));
    EXPECT_EQ(MethodFunc(o, "Get", L("Count")), Value(8));
    EXPECT_EQ(MethodFunc(o, "Get", L("Name")), Value("none"));
    EXPECT_EQ(MethodFunc(o, "Get", L("Flag")), Value(1));
    EXPECT_EQ(errors(), "**ERROR** Type conflict in Property 'Name' when instantiating Object!\n"
                        "**ERROR** Type conflict in Property 'Count' when instantiating Object!\n");
}

TEST_F(ClassObjects, InitialValuesNamingAMethodAreRefused) {
    // Get and Do are methods, so initial values naming them are refused as type conflicts.
    int o = New("Thing", L(L("Get", 1), L("Do", 99)));
    EXPECT_EQ(valuesOf(o)[0], Value(wk::routineId("GetProperty")));
    EXPECT_EQ(valuesOf(o)[5], Value(probe.id));
    EXPECT_EQ(errors(), "**ERROR** Type conflict in Property 'Get' when instantiating Object!\n"
                        "**ERROR** Type conflict in Property 'Do' when instantiating Object!\n");
}

TEST_F(ClassObjects, InitialValuesThatAreNoListCountAsNone) {
    // A non-list initial value gives an object with the class defaults and no error.
    int o = New("Thing", 12);
    EXPECT_EQ(o, 1);
    EXPECT_EQ(MethodFunc(o, "Get", L("Count")), Value(5));
    EXPECT_EQ(errors(), "");
}

TEST_F(ClassObjects, NewOfAnUnregisteredClassMakesNoObject) {
    // No object is made and the count stays 0, so the next New still gets id 1.
    EXPECT_EQ(New("Nothing", L()), 0);
    EXPECT_EQ(lib().ObjectCount, 0);
    EXPECT_EQ(errors(), "\n**ERROR** Class: 'Nothing' not found!\n");
    EXPECT_EQ(New("Thing", L()), 1);
}

TEST_F(ClassObjects, NewInsideADeclarationLeavesItUntouched) {
    Class("Open");
    Property("A", lib().TypeAtom, 1);
    // New during an open declaration adds no members to it, so Open, at index 1 after Thing, keeps
    // exactly A and B.
    New("Thing", L());
    Property("B", lib().TypeAtom, 2);
    EndClass("Open");
    EXPECT_EQ(namesOf(lib().ClassList.at(1)), L("A", "B"));
}

TEST_F(ClassObjects, SetStoresValuesThatPassAndGetReadsThem) {
    int o = New("Thing", L());
    MethodProc(o, "Set", L("Count", 9));
    EXPECT_EQ(MethodFunc(o, "Get", L("Count")), Value(9));
    MethodProc(o, "Set", L("Count", "nine"));
    EXPECT_EQ(MethodFunc(o, "Get", L("Count")), Value(9));
    EXPECT_EQ(errors(), "**ERROR** Type conflict in Property 'Count' when using \"Set\" Method!\n");
    int other = New("Thing", L());
    EXPECT_EQ(MethodFunc(other, "Get", L("Count")), Value(5));  // objects never share values
}

TEST_F(ClassObjects, GetOfAMethodAnswersItsRoutineAndSetOfAMethodIsRefused) {
    int o = New("Thing", L());
    EXPECT_EQ(MethodFunc(o, "Get", L("Do")), Value(probe.id));
    // Set is refused for every method, Get and Set included, and the routine never runs.
    for (const char* m : {"Get", "Set", "Do"}) {
        MethodProc(o, "Set", L(m, 1));
        EXPECT_EQ(errors(), std::string("\n**ERROR** Attempt made to change Method \"") + m +
                                "\". \n(Use \"Override\" function to do this).\n");
    }
    EXPECT_EQ(MethodFunc(o, "Get", L("Do")), Value(probe.id));
    EXPECT_TRUE(probe.calls.empty());
}

TEST_F(ClassObjects, UnknownMembersAndObjects) {
    int o = New("Thing", L());
    // An unknown member answers 0 and names the object id in the error. Ids 0, 2 (not yet made)
    // and -1 fail at the lookup of Get.
    EXPECT_EQ(MethodFunc(o, "Get", L("Nope")), Value(0));
    EXPECT_EQ(errors(), "\n**ERROR** Object #1: 'Nope' not found!\n");
    MethodProc(o, "Set", L("Nope", 1));
    EXPECT_EQ(errors(), "\n**ERROR** Object #1: 'Nope' not found!\n");
    EXPECT_EQ(MethodFunc(o, "Nope", L()), Value(0));
    EXPECT_EQ(errors(), "\n**ERROR** Object #1: 'Nope' not found!\n");
    for (int id : {0, 2, -1}) {
        EXPECT_EQ(MethodFunc(id, "Get", L("Count")), Value(0));
        EXPECT_EQ(errors(), "\n**ERROR** Object #" + std::to_string(id) + ": 'Get' not found!\n");
    }
    EXPECT_TRUE(probe.calls.empty());
}

TEST_F(ClassObjects, MethodCallsPassTheIdThenTheArguments) {
    int o = New("Thing", L());
    // The routine receives the object id first, and its answer is that argument count. The id 1.9
    // reaches object 1.
    EXPECT_EQ(MethodFunc(o, "Do", L()), Value(1));
    MethodProc(o, "Do", L("x"));
    EXPECT_EQ(MethodFunc(1.9, "Do", L(L(1, 2), 3)), Value(3));
    ASSERT_EQ(probe.calls.size(), 3u);
    EXPECT_EQ(probe.calls[0], L(1));
    EXPECT_EQ(probe.calls[1], L(1, "x"));
    EXPECT_EQ(probe.calls[2], L(1, L(1, 2), 3));
    EXPECT_EQ(errors(), "");
}

TEST_F(ClassObjects, EighteenArgumentsInAllAtMost) {
    int o = New("Thing", L());
    // The object id counts as one of the arguments. Wide with 17 arguments makes 18, which matches
    // its arity; Do with 18 makes 19, which is too many; and Wide with 16 makes 17, which is not
    // its 18.
    EXPECT_EQ(MethodFunc(o, "Wide", args(17)), Value(18));
    EXPECT_EQ(MethodFunc(o, "Do", args(18)), Value(0));
    EXPECT_EQ(MethodFunc(o, "Wide", args(16)), Value(0));  // the routine takes 18
    EXPECT_EQ(eighteen.calls.size(), 1u);
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_EQ(errors(), "");
}

TEST_F(ClassObjects, CallsOfUnregisteredRoutinesOrWrongCountsCallNothingAndWriteNothing) {
    Class("Odd");
    Method("Unregistered", 424242);
    EndClass("Odd");
    int o = New("Odd", L());
    // An unregistered routine, or a call with the wrong number of arguments, answers 0 and writes
    // no error text.
    EXPECT_EQ(MethodFunc(o, "Unregistered", L()), Value(0));
    EXPECT_EQ(MethodFunc(o, "Get", L()), Value(0));  // GetProperty takes two
    EXPECT_EQ(MethodFunc(o, "Set", L("x")), Value(0));
    EXPECT_EQ(errors(), "");
}

TEST_F(ClassObjects, PropertiesAreNoMethods) {
    Class("Neg");
    Property("Do", lib().TypeInteger, -3);
    Property("Id", lib().TypeInteger, probe.id);
    EndClass("Neg");
    int o = New("Neg", L());
    // A property is not callable even when its integer equals a registered routine's id. The error
    // text has no leading newline.
    EXPECT_EQ(MethodFunc(o, "Do", L()), Value(0));
    EXPECT_EQ(errors(), "Method not defined!");
    MethodProc(o, "Id", L());
    EXPECT_EQ(errors(), "Method not defined!");
    EXPECT_TRUE(probe.calls.empty());
}

TEST_F(ClassObjects, ArgumentsThatAreNoListCountAsNone) {
    int o = New("Thing", L());
    // A non-list argument counts as no arguments, so the routine receives only the id.
    MethodProc(o, "Do", 7);
    ASSERT_EQ(probe.calls.size(), 1u);
    EXPECT_EQ(probe.calls[0], L(1));
}
