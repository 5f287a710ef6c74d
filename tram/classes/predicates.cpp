/*
 * Answers 1 or 0 for whether a value fits a class library type. List tests go through arrayOf,
 * which demands a list whose items all share the first item's kind and then tests each item.
 * RegisterTypePredicates exposes eleven of the predicates as named one-argument routines, and the
 * classtypes functions forward to the same predicates.
 */
#include "predicates.h"

#include "platform/winkit.h"

namespace {
bool integerIn(const Value& x, double low, double high) {
    // isInteger is checked first, so the range applies only to whole numbers. Both bounds are
    // inclusive, so is_byte answers 1 for 255 and 0 for 256 or 2.5.
    return isInteger(x) && x.num() >= low && x.num() <= high;
}

// is_array, then every item passes the test.
template <class Test>
int arrayOf(const Value& x, Test test) {
    // An empty list passes, since the loop never runs. A list mixing kinds, such as {65, {}},
    // fails here before any item is tested.
    if (!is_array(x)) return 0;
    for (std::size_t i = 0, n = x.size(); i < n; ++i)
        if (!test(x[i])) return 0;
    return 1;
}

// Items of an array must match on all three flags. 3 gives {1,1,0} and 2.5 gives {1,0,0}, so {3,
// 2.5} is no array.
struct Kind {
    bool number, integer, list;
    bool operator==(const Kind&) const = default;
};
Kind kindOf(const Value& x) { return {x.isNum(), isInteger(x), x.isList()}; }
}  // namespace

int is_atom(const Value& x) { return x.isNum() ? 1 : 0; }
int is_sequence(const Value& x) { return x.isList() ? 1 : 0; }
int is_object(const Value&) { return 1; }
int is_integer(const Value& x) { return isInteger(x) ? 1 : 0; }
int is_bool(const Value& x) { return integerIn(x, 0, 1) ? 1 : 0; }
int is_byte(const Value& x) { return integerIn(x, 0, 255) ? 1 : 0; }
int is_character(const Value& x) { return integerIn(x, 0, 127) ? 1 : 0; }
int is_instance(const Value& x) { return integerIn(x, -1, kIntMax) ? 1 : 0; }

int is_array(const Value& x) {
    if (!x.isList()) return 0;
    std::size_t n = x.size();
    if (n == 0) return 1;
    const Kind first = kindOf(x[0]);
    bool same = true;
    // Every item is compared with the first, and once one differs, same stays false. A one-item
    // list passes because the loop does not run.
    for (std::size_t i = 1; i < n; ++i) same = (kindOf(x[i]) == first) && same;
    return same ? 1 : 0;
}

int is_string(const Value& x) { return arrayOf(x, is_byte); }
int is_array_of_strings(const Value& x) { return arrayOf(x, is_string); }
int is_integer_array(const Value& x) { return arrayOf(x, is_integer); }

Value AtomKind(const Value& x) {
    Kind k = kindOf(x);
    return L(k.number ? 1 : 0, k.integer ? 1 : 0, k.list ? 1 : 0);
}

void RegisterTypePredicates() {
    using Predicate = int (*)(const Value&);
    static constexpr struct {
        const char* name;
        Predicate test;
    } predicates[] = {
        {"is_array", is_array},         {"is_atom", is_atom},
        {"is_bool", is_bool},           {"is_byte", is_byte},
        {"is_character", is_character}, {"is_instance", is_instance},
        {"is_integer", is_integer},     {"is_object", is_object},
        {"is_sequence", is_sequence},   {"is_string", is_string},
        {"is_array_of_strings", is_array_of_strings},
    };
    for (const auto& p : predicates) {
        // The pointer is copied into the lambda. The lambda reads only args[0], matching the
        // declared arity of 1, and wraps the 1 or 0 as a Value.
        Predicate test = p.test;
        wk::registerRoutine(p.name, [test](std::span<const Value> args) { return Value(test(args[0])); }, 1);
    }
}

namespace classtypes {
int array(const Value& x) { return is_array(x); }
int bool_(const Value& x) { return is_bool(x); }
int byte(const Value& x) { return is_byte(x); }
int character(const Value& x) { return is_character(x); }
int Instance(const Value& x) { return is_instance(x); }
int string(const Value& x) { return is_string(x); }
int string_array(const Value& x) { return is_array_of_strings(x); }
int integer_array(const Value& x) { return is_integer_array(x); }
}  // namespace classtypes
