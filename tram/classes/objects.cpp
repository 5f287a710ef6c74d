// Objects: New, the built-in "Get" and "Set", and method calls by name.
#include <array>

#include "classio.h"
#include "platform/winkit.h"
#include "tables.h"
#include "value/format.h"

namespace {
constexpr std::size_t kMaxArguments = 18;  // the object id included

void notFound(int object, const Value& name) {
    ClassErrorWrite(cformat("\n**ERROR** Object #%d: '%s' not found!\n", object, textOf(name).c_str()));
}

// The object's record, or null for an id outside 1..ObjectCount. Valid until the next New.
MemberRecord* objectRecord(int object) {
    ClassLibraryState& s = ClassTables();
    if (object < 1 || object > s.ObjectCount) return nullptr;
    return &s.ObjectList[static_cast<std::size_t>(object - 1)];
}

// FindMember: the 1-based position of the member, or 0 after the not-found text (also for an
// unknown object).
int FindMember(int object, const Value& name) {
    const MemberRecord* r = objectRecord(object);
    int p = r ? firstIndex(r->MemberNames, name) : 0;
    if (!p) notFound(object, name);
    return p;
}

void typeConflict(const Value& name, const char* when) {
    ClassErrorWrite(
        cformat("**ERROR** Type conflict in Property '%s' when %s!\n", textOf(name).c_str(), when));
}

Value GetProperty(std::span<const Value> args) {
    // Any member's value is answered, a method's routine reference included; 0 comes back after
    // the not-found text.
    int object = cutInt(args[0]);
    int p = FindMember(object, args[1]);
    if (!p) return 0;
    return objectRecord(object)->MemberValues[static_cast<std::size_t>(p - 1)];
}

// Answers 0 in every case; a method member is refused, a value failing the member's predicate is
// refused, and only otherwise is the value stored.
Value SetProperty(std::span<const Value> args) {
    int object = cutInt(args[0]);
    const Value& name = args[1];
    const Value& value = args[2];
    int p = FindMember(object, name);
    if (!p) return 0;
    auto at = static_cast<std::size_t>(p - 1);
    int type = objectRecord(object)->MemberTypes[at];
    if (type == MethodMarker) {
        ClassErrorWrite(cformat("\n**ERROR** Attempt made to change Method \"%s\". ", textOf(name).c_str()));
        ClassErrorWrite("\n(Use \"Override\" function to do this).\n");
    } else if (!passes(type, value)) {
        typeConflict(name, "using \"Set\" Method");
    } else {
        objectRecord(object)->MemberValues[at] = value;  // looked up again: the predicate may have run New
    }
    return 0;
}

// The pair's value into the record, when it names a property and passes its predicate.
void applyInitialValue(MemberRecord& r, const Value& pair) {
    // A malformed pair or an unknown name is ignored without any text, while a method name or a
    // failing value writes the conflict text; a later pair for the same name overwrites an earlier
    // one.
    if (!pair.isList() || pair.size() < 2) return;
    Value name = pair[0];
    int p = firstIndex(r.MemberNames, name);
    if (!p) return;
    auto at = static_cast<std::size_t>(p - 1);
    if (r.MemberTypes[at] != MethodMarker && passes(r.MemberTypes[at], pair[1]))
        r.MemberValues[at] = pair[1];
    else
        typeConflict(name, "instantiating Object");
}
}  // namespace

void RegisterBuiltInMethods() {
    wk::registerRoutine("GetProperty", GetProperty, 2);
    wk::registerRoutine("SetProperty", SetProperty, 3);
}

int New(const Value& className, const Value& initialValues) {
    int c = FindClass(className);
    if (!c) return 0;
    MemberRecord r;
    r.MemberNames = {Value("Get"), Value("Set")};
    // The built-ins are looked up by name on each New, so they must be registered first; coming
    // before the class's members, they win over any class member of the same name.
    r.MemberValues = {wk::routineId("GetProperty"), wk::routineId("SetProperty")};
    r.MemberTypes = {MethodMarker, MethodMarker};
    const MemberRecord& cls = ClassLib().ClassList[static_cast<std::size_t>(c - 1)];
    r.MemberNames.insert(r.MemberNames.end(), cls.MemberNames.begin(), cls.MemberNames.end());
    r.MemberValues.insert(r.MemberValues.end(), cls.MemberValues.begin(), cls.MemberValues.end());
    r.MemberTypes.insert(r.MemberTypes.end(), cls.MemberTypes.begin(), cls.MemberTypes.end());
    // Initial values that are not a list are ignored.
    if (initialValues.isList())
        for (std::size_t i = 0; i < initialValues.size(); ++i) applyInitialValue(r, initialValues[i]);
    ClassLibraryState& s = ClassTables();
    s.ObjectList.push_back(std::move(r));
    // The count after the push is the new object's id: the third object created answers 3.
    return ++s.ObjectCount;
}

Value MethodFunc(const Value& object, const Value& name, const Value& arguments) {
    int id = cutInt(object);
    int p = FindMember(id, name);
    if (!p) return 0;
    auto at = static_cast<std::size_t>(p - 1);
    const MemberRecord& r = *objectRecord(id);
    int routine = cutInt(r.MemberValues[at]);
    // A property member or a negative routine reference writes the text and calls nothing.
    if (r.MemberTypes[at] != MethodMarker || routine < 0) {
        ClassErrorWrite("Method not defined!");
        return 0;
    }
    std::size_t n = arguments.isList() ? arguments.size() : 0;
    // The id takes one of the 18 slots: 17 arguments are passed, 18 return 0 silently.
    if (n + 1 > kMaxArguments) return 0;
    std::array<Value, kMaxArguments> args;
    args[0] = id;
    for (std::size_t i = 0; i < n; ++i) args[i + 1] = arguments[i];
    return wk::callRoutine(routine, std::span<const Value>(args.data(), n + 1));
}

void MethodProc(const Value& object, const Value& name, const Value& arguments) {
    // The same call with the routine's answer dropped.
    MethodFunc(object, name, arguments);
}
