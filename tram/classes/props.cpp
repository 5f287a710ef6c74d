/*
 * Reads and writes properties by calling the object's own Get and Set methods. The method names
 * are built once in a static, and each Prop carries its ready-made Get argument list.
 */
#include "props.h"

#include <cmath>

#include "classlib.h"

namespace {
struct MethodNames {
    Value Get = "Get";
    Value Set = "Set";
};
const MethodNames& methods() {
    static const MethodNames m;
    return m;
}
}  // namespace

Prop::Prop(const char* n) : name(n), getArguments(L(name)) {}

Value GetProp(int object, const Prop& p) { return MethodFunc(object, methods().Get, p.getArguments); }

void SetProp(int object, const Prop& p, const Value& v) { MethodProc(object, methods().Set, L(p.name, v)); }

int GetInt(int object, const Prop& p) { return cutInt(GetProp(object, p)); }

double GetWhole(int object, const Prop& p) {
    double d = GetProp(object, p).num();
    // 2.7 gives 2 and -2.7 gives -2.
    return std::isnan(d) ? 0 : std::trunc(d);
}
