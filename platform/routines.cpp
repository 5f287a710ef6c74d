// The routine registry: routines by name and by id.
#include <deque>
#include <string>
#include <unordered_map>

#include "winkit.h"

namespace wk {

namespace {
// One registered routine: its name, the callable, and the argument count it demands (a negative
// count accepts any count).
struct Entry {
    std::string name;
    Routine routine;
    int arity;
};
struct Registry {
    // Slot 0 holds an empty Entry, so a routine's id is its index and entry() can reject 0 and
    // negative ids by range alone.
    std::deque<Entry> entries{Entry{}};  // index = id, 0 never handed out; entries never move
    std::unordered_map<std::string, int> ids;
};
Registry& registry() {
    // Allocated once and never deleted, so the registry stays usable while other static objects
    // are being destroyed.
    static auto* r = new Registry;
    return *r;
}
const Entry* entry(int id) {
    auto& e = registry().entries;
    // Valid ids run from 1 to size-1; with two routines registered the size is 3, so only ids 1
    // and 2 resolve.
    return id > 0 && static_cast<std::size_t>(id) < e.size() ? &e[static_cast<std::size_t>(id)] : nullptr;
}
}  // namespace

int registerRoutine(std::string_view name, Routine routine, int arity) {
    Registry& r = registry();
    std::string key(name);
    // Registering a known name again replaces its routine and arity in place and keeps its id, so
    // bindings made with the old id reach the new routine.
    if (auto it = r.ids.find(key); it != r.ids.end()) {
        r.entries[static_cast<std::size_t>(it->second)] = Entry{key, std::move(routine), arity};
        return it->second;
    }
    int id = static_cast<int>(r.entries.size());
    r.entries.push_back(Entry{key, std::move(routine), arity});
    r.ids.emplace(std::move(key), id);
    return id;
}

int registerHandler(std::string_view name, Handler handler) {
    // The wrapper demands three arguments; callRoutine rejects any other count, which keeps a[0]
    // to a[2] in range.
    return registerRoutine(name, [handler](std::span<const Value> a) {
        handler(a[0], a[1], a[2]);
        return Value();
    }, 3);
}

int routineId(std::string_view name) {
    Registry& r = registry();
    auto it = r.ids.find(std::string(name));
    return it == r.ids.end() ? -1 : it->second;
}

bool isRoutine(int id) { return entry(id) != nullptr; }

int routineArity(int id) {
    const Entry* e = entry(id);
    return e ? e->arity : -1;
}

std::string routineName(int id) {
    const Entry* e = entry(id);
    return e ? e->name : std::string();
}

Value callRoutine(int id, std::span<const Value> args) {
    const Entry* e = entry(id);
    // Unknown ids, empty routines, an empty argument list and more than 18 arguments all give 0
    // without calling anything.
    if (!e || !e->routine || args.empty() || args.size() > 18) return 0;
    if (e->arity >= 0 && args.size() != static_cast<std::size_t>(e->arity)) return 0;
    return e->routine(args);
}

}  // namespace wk
