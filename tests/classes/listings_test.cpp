/*
 * Checks the exact text that ListClasses, ListClass and ListObject write, read back through
 * listed() after each call. Each test declares classes with Class, Property, Method and EndClass,
 * lists them, compares the captured text character for character, and then reads any error text
 * through errors(). The value table shows how a member's declared type shapes the way its value is
 * written. The last test checks that listing leaves stored values, class names and the object
 * count unchanged.
 */
#include "class_test.h"
#include "platform/winkit.h"
#include "tram/classes/listings.h"

namespace {
class ClassListings : public testsupport::ClassTest {
protected:
    // Returns the listing text gathered since the previous call, so each expectation sees the text
    // of exactly one listing.
    static std::string listed() { return classes::test::takeListings(); }
};
}  // namespace

TEST_F(ClassListings, ListClassesNamesEveryClass) {
    // The classes are declared A then B, and the listing names them in that order, quoted and
    // separated by "; ".
    for (const char* name : {"A", "B"}) {
        Class(name);
        EndClass(name);
    }
    ListClasses();
    EXPECT_EQ(listed(), "\n\n** List of Classes **\n   At this point in time 2 classes have been defined."
                        "\n   These are: \"A\"; \"B\".\n** End **\n");
}

TEST_F(ClassListings, ListClassesOfOneAndOfNone) {
    // With no classes the count is 0 and nothing stands before the full stop; with one class the
    // text still says "1 classes".
    ListClasses();
    EXPECT_EQ(listed(), "\n\n** List of Classes **\n   At this point in time 0 classes have been defined."
                        "\n   These are: .\n** End **\n");
    Class("Only");
    EndClass("Only");
    ListClasses();
    EXPECT_EQ(listed(), "\n\n** List of Classes **\n   At this point in time 1 classes have been defined."
                        "\n   These are: \"Only\".\n** End **\n");
    EXPECT_EQ(errors(), "");
}

TEST_F(ClassListings, ListClassAndListObject) {
    // A registered routine gives the method a real id, and the listing writes that id as the
    // method's value.
    int m = wk::registerRoutine("M", [](std::span<const Value>) { return Value(); });
    Class("A");
    Property("X", lib().TypeInteger, 3);
    Method("M", m);
    EndClass("A");
    ListClass("A");
    std::string method = "\nMethod \"M\": value " + std::to_string(m);
    EXPECT_EQ(listed(), "\n\n** Details of Class: \"A\" **\nProperty \"X\": value 3" + method + "\n** End **\n\n");
    // The first object gets id 1, and its initial X of 4 replaces the class default of 3. The
    // object listing begins with Get and Set, written as the ids of GetProperty and SetProperty,
    // and says "has value" where the class listing says ": value".
    int o = New("A", L(L("X", 4)));
    ListObject(o);
    auto ref = [](const char* r) { return std::to_string(wk::routineId(r)); };
    EXPECT_EQ(listed(), "\n\n** Details of Object: 1 **\nMethod \"Get\" has value " + ref("GetProperty") +
                            "\nMethod \"Set\" has value " + ref("SetProperty") +
                            "\nProperty \"X\" has value 4\nMethod \"M\" has value " + std::to_string(m) +
                            "\n** End **\n\n");
    EXPECT_EQ(errors(), "");
}

// Each row gives a member type, a stored value and the text expected after the member name. In a
// sequence a string is written as its codes, so "ab" becomes {97,98]. Atoms use a short float
// form, so 1/3 is written as 0.333333. Bools are written as TRUE or FALSE.
TEST_F(ClassListings, ValuesAreWrittenInTheFormOfTheirType) {
    const ClassLibraryState& t = lib();
    struct Case {
        int type;
        Value value;
        const char* written;
    } cases[] = {
        {t.TypeString, "ab", " value \"ab\""},
        {t.TypeString, "", " value \"\""},
        {t.TypeArrayOfStrings, L("ab"), " value {\"ab\"}"},
        {t.TypeArrayOfStrings, L("a", "", "c"), " value {\"a\",\"\",\"c\"}"},
        {t.TypeArrayOfStrings, L(), " value {}"},
        {t.TypeSequence, L(1, 2.5, "ab"), " value {1,2.5,{97,98}}"},
        {t.TypeSequence, L(), " value {}"},
        {t.TypeArray, L(), " value {}"},
        {t.TypeObject, L(), " value {}"},
        {t.TypeObject, L(L(1, 1), L(0.125, 14)), " value {{1,1},{0.125,14}}"},
        {t.TypeObject, wk::WHITE, " value 1.47376e+07"},
        {t.TypeAtom, 2.5, " value 2.5"},
        {t.TypeAtom, 1.0 / 3, " value 0.333333"},
        {t.TypeInteger, -12, " value -12"},
        {t.TypeByte, 200, " value 200"},
        {t.TypeBool, 1, " value TRUE"},
        {t.TypeBool, 0, " value FALSE"},
        {t.TypeInstance, -1, " value -1"},
    };
    for (const Case& c : cases) {
        Class("C");
        Property("P", c.type, c.value);
        EndClass("C");
        ListClass("C");
        EXPECT_EQ(listed(), std::string("\n\n** Details of Class: \"C\" **\nProperty \"P\":") + c.written +
                                "\n** End **\n\n")
            << c.value;
        EXPECT_EQ(errors(), "") << c.value;
        // Resets the library so that the next row declares "C" afresh rather than a second class
        // of that name.
        InitClassLibrary();
    }
}

TEST_F(ClassListings, ValuesTheirTypeDoesNotCoverStillListInPlainForm) {
    // Override stores values that fall outside each member's type, and the listing then writes
    // them plainly: 12 without quotes, and {1} rather than TRUE.
    Class("C");
    Property("S", lib().TypeString, "ab");
    Override("S", 12);  // a number in a string member
    Property("B", lib().TypeBool, 1);
    Override("B", L(1));  // a list in a bool member
    EndClass("C");
    ListClass("C");
    EXPECT_EQ(listed(), "\n\n** Details of Class: \"C\" **\nProperty \"S\": value 12\nProperty \"B\": value {1}"
                        "\n** End **\n\n");
}

TEST_F(ClassListings, ClassesWithoutMembersAndUnknownOnes) {
    Class("Empty");
    EndClass("Empty");
    ListClass("Empty");
    EXPECT_EQ(listed(), "\n\n** Details of Class: \"Empty\" **\n** End **\n\n");
    // An unknown class still gets its header and end lines plus one not-found error. An object id
    // that does not exist gets an empty body and no error.
    ListClass("Nope");
    EXPECT_EQ(listed(), "\n\n** Details of Class: \"Nope\" **\n** End **\n\n");
    EXPECT_EQ(errors(), "\n**ERROR** Class: 'Nope' not found!\n");
    ListObject(3);
    EXPECT_EQ(listed(), "\n\n** Details of Object: 3 **\n** End **\n\n");
    EXPECT_EQ(errors(), "");
}

TEST_F(ClassListings, ListingChangesNothing) {
    Class("A");
    Property("X", lib().TypeSequence, L(1, 2));
    EndClass("A");
    int o = New("A", L());
    // Lists the object, the class and all classes in turn before checking that the property, the
    // class count and the object count are as they were.
    ListObject(o);
    ListClass("A");
    ListClasses();
    EXPECT_EQ(MethodFunc(o, "Get", L("X")), L(1, 2));
    EXPECT_EQ(lib().ClassNames.size(), 1u);
    EXPECT_EQ(lib().ObjectCount, 1);
}
