// The class library: classes with typed properties and methods, inheritance by copying
// members, objects addressed by an Instance id (1, 2, ... in creation order, never deleted),
// and properties and methods found by name (first match, names compared as values).
//
// A property's type is the routine id of a one-argument predicate (a type reference below); a
// method's type is MethodMarker and its value the routine id of its routine, which gets the
// object id first, then the caller's arguments (18 in all at most). Every object begins with
// the built-in methods "Get" (object, name) and "Set" (object, name, value).
//
// Faults write one of the library's texts to standard error (classio.h) and execution goes
// on; nothing here ends the program. Integers given with a fraction (object ids, type and
// routine references) are cut toward zero.
#pragma once

#include <vector>

#include "value/value.h"

constexpr int MethodMarker = -999;

// The members of one class or one object: three parallel lists.
struct MemberRecord {
    std::vector<Value> MemberNames;
    std::vector<Value> MemberValues;  // a property's value, a method's routine reference
    std::vector<int> MemberTypes;     // a predicate's routine reference, or MethodMarker
};

struct ClassLibraryState {
    // Type references: the routine ids of the predicates of the same names.
    int TypeArray = -1, TypeAtom = -1, TypeBool = -1, TypeByte = -1, TypeCharacter = -1,
        TypeInstance = -1, TypeInteger = -1, TypeObject = -1, TypeSequence = -1, TypeString = -1,
        TypeArrayOfStrings = -1;

    std::vector<Value> ClassNames;
    std::vector<MemberRecord> ClassList;  // parallel to ClassNames
    std::vector<MemberRecord> ObjectList;  // object n at position n
    int ObjectCount = 0;

    // The declaration in progress (Class ... EndClass).
    Value CurrentClass = Value::list();
    MemberRecord Working;
};

// The library's tables, read-only for everyone but this library (and its listings).
const ClassLibraryState& ClassLib();

// Start-up: registers "GetProperty" and "SetProperty", looks up the eleven type references
// (the predicates must be registered first: RegisterTypePredicates), and empties the tables.
// Called again it starts from empty tables (tests).
void InitClassLibrary();

// ---- declaration: Class, [Extends], Property / Method / Override ..., EndClass ----
void Class(const Value& name);
// The first parent's members whole, then of each further parent the members whose names are
// not yet present. {} empties the members declared so far.
void Extends(const Value& parents);
// A default failing its predicate is replaced by a fallback ("" for TypeSequence and
// TypeString, {0} for TypeArray, {""} for TypeArrayOfStrings, else 0); the property is added.
void Property(const Value& name, const Value& type, const Value& defaultValue);
void Method(const Value& name, const Value& routine);    // a negative routine adds nothing
void Override(const Value& name, const Value& routine);  // replaces the first member's value
void EndClass(const Value& name);                        // registers, when it names the class

// ---- objects ----
// A new object of the registered class: "Get", "Set", then the class's members, with the
// initial values {{name, value}, ...} that pass their members' predicates. Answers its id, or 0
// (and no object) for a class that is not registered.
int New(const Value& className, const Value& initialValues);
// Calls the object's method with the object id and the items of arguments. MethodFunc answers
// the routine's result, and 0 when nothing is called (unknown object or member, a member that
// is no method, a negative routine, 18 or more arguments, an unregistered routine or a wrong
// argument count).
Value MethodFunc(const Value& object, const Value& name, const Value& arguments);
void MethodProc(const Value& object, const Value& name, const Value& arguments);

// The position of the first registered class of that name, or 0 after the error text.
int FindClass(const Value& name);
