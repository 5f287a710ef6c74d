#include "tables.h"

#include <algorithm>

#include "classio.h"
#include "platform/winkit.h"
#include "value/format.h"

namespace {
ClassLibraryState& state() {
    static ClassLibraryState s;
    return s;
}

// The type tests running now, outermost first.
std::vector<int>& runningTests() {
    static std::vector<int> running;
    return running;
}
}  // namespace

ClassLibraryState& ClassTables() { return state(); }
const ClassLibraryState& ClassLib() { return state(); }

void InitClassLibrary() {
    RegisterBuiltInMethods();
    ClassLibraryState s;
    s.TypeArray = wk::routineId("is_array");
    s.TypeAtom = wk::routineId("is_atom");
    s.TypeBool = wk::routineId("is_bool");
    s.TypeByte = wk::routineId("is_byte");
    s.TypeCharacter = wk::routineId("is_character");
    s.TypeInstance = wk::routineId("is_instance");
    s.TypeInteger = wk::routineId("is_integer");
    s.TypeObject = wk::routineId("is_object");
    s.TypeSequence = wk::routineId("is_sequence");
    s.TypeString = wk::routineId("is_string");
    s.TypeArrayOfStrings = wk::routineId("is_array_of_strings");
    state() = std::move(s);
}

int firstIndex(const std::vector<Value>& names, const Value& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i + 1);
    return 0;
}

bool passes(int predicate, const Value& value) {
    // Any routine of one argument can be a type test, also one that sets properties (a draw);
    // if that reaches a "Set" checked by the same routine, the loop ends there.
    std::vector<int>& running = runningTests();
    if (std::find(running.begin(), running.end(), predicate) != running.end()) {
        ClassErrorWrite(cformat("\n**ERROR** Type test '%s' called itself: value refused!\n",
                                wk::routineName(predicate).c_str()));
        return false;
    }
    running.push_back(predicate);
    struct Done {
        std::vector<int>& running;
        ~Done() { running.pop_back(); }
    } done{running};
    Value r = wk::callRoutine(predicate, std::span<const Value>(&value, 1));
    return r.isNum() && r.num() != 0;
}

std::string textOf(const Value& v) { return toStdString(v); }
