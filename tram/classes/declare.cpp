// Declaring classes: Class, Extends, Property, Method, Override, EndClass.
#include "classio.h"
#include "tables.h"
#include "value/format.h"

namespace {
// Pushes onto all three lists together, so a member's name, value and type always share one
// position.
void append(MemberRecord& r, const Value& name, const Value& value, int type) {
    r.MemberNames.push_back(name);
    r.MemberValues.push_back(value);
    r.MemberTypes.push_back(type);
}

void appendWhole(MemberRecord& r, const MemberRecord& from) {
    for (std::size_t i = 0; i < from.MemberNames.size(); ++i)
        append(r, from.MemberNames[i], from.MemberValues[i], from.MemberTypes[i]);
}

// Checks against r as it grows, so a name repeated inside from is added only once, at its first
// occurrence.
void appendNewNames(MemberRecord& r, const MemberRecord& from) {
    for (std::size_t i = 0; i < from.MemberNames.size(); ++i)
        if (!firstIndex(r.MemberNames, from.MemberNames[i]))
            append(r, from.MemberNames[i], from.MemberValues[i], from.MemberTypes[i]);
}

Value fallbackFor(int type) {
    const ClassLibraryState& s = ClassLib();
    if (type == s.TypeSequence || type == s.TypeString) return Value::list();
    if (type == s.TypeArray) return L(0);
    if (type == s.TypeArrayOfStrings) return L(Value::list());
    return 0;
}

// Only a number can be negative, and it is cut first: -1.5 becomes -1 and counts, -0.5 becomes 0
// and does not; a list never counts.
bool negative(const Value& routine) { return routine.isNum() && cutInt(routine) < 0; }
}  // namespace

int FindClass(const Value& name) {
    // Classes are searched in registration order, so a later class registered under the same name
    // is never found.
    int c = firstIndex(ClassLib().ClassNames, name);
    if (!c) ClassErrorWrite(cformat("\n**ERROR** Class: '%s' not found!\n", textOf(name).c_str()));
    return c;
}

void Class(const Value& name) {
    ClassLibraryState& s = ClassTables();
    s.CurrentClass = name;
    s.Working = MemberRecord{};
}

void Extends(const Value& parents) {
    ClassLibraryState& s = ClassTables();
    // Members declared before Extends stay in front; the first parent's members are appended even
    // where a name repeats, and the earlier one then wins every lookup.
    if (!parents.isList() || parents.isEmpty()) {
        s.Working = MemberRecord{};
        return;
    }
    for (std::size_t i = 0; i < parents.size(); ++i) {
        int c = FindClass(parents[i]);
        // An unknown parent is skipped after its error text; if it was the first, the next parent
        // is still merged by new names only.
        if (!c) continue;
        const MemberRecord parent = s.ClassList[static_cast<std::size_t>(c - 1)];
        if (i == 0) appendWhole(s.Working, parent);
        else appendNewNames(s.Working, parent);
    }
}

void Property(const Value& name, const Value& type, const Value& defaultValue) {
    int t = cutInt(type);
    Value stored = defaultValue;
    // The fallback is stored without being checked, and the property is added even after the
    // conflict text.
    if (!passes(t, defaultValue)) {
        stored = fallbackFor(t);
        ClassErrorWrite(cformat("**ERROR** Type conflict in Property '%s' when setting default!\n",
                                textOf(name).c_str()));
    }
    append(ClassTables().Working, name, stored, t);
}

void Method(const Value& name, const Value& routine) {
    if (negative(routine)) {
        ClassErrorWrite(cformat("\n\n**ERROR** Method '%s' undefined!\n", textOf(name).c_str()));
        return;
    }
    append(ClassTables().Working, name, routine, MethodMarker);
}

void Override(const Value& name, const Value& routine) {
    MemberRecord& w = ClassTables().Working;
    int p = firstIndex(w.MemberNames, name);
    if (!p) {
        ClassErrorWrite(cformat("\n**ERROR** Method: '%s' not found!\n", textOf(name).c_str()));
        return;
    }
    if (negative(routine)) {
        ClassErrorWrite("\n**ERROR** Invalid routine-id!\n");
        return;
    }
    // Only the working record changes, so a parent class's own record keeps its routine; the
    // member's type is left as it was.
    w.MemberValues[static_cast<std::size_t>(p - 1)] = routine;
}

void EndClass(const Value& name) {
    ClassLibraryState& s = ClassTables();
    // On a mismatch nothing is registered and the working record is kept, so a later EndClass with
    // the right name still registers it.
    if (!(name == s.CurrentClass)) {
        ClassErrorWrite(cformat("\n**ERROR** Class name conflict: '%s' is not '%s'!\n", textOf(name).c_str(),
                                textOf(s.CurrentClass).c_str()));
        return;
    }
    s.ClassNames.push_back(s.CurrentClass);
    s.ClassList.push_back(s.Working);
}
