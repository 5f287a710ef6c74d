// Methods read and write their object's properties through the object's own "Get" and "Set",
// one call per property each time; the argument lists are built once per name.
#pragma once

#include "value/value.h"

struct Prop {
    explicit Prop(const char* name);
    Value name;
    Value getArguments;  // {name}
};

Value GetProp(int object, const Prop& p);                  // MethodFunc(object, "Get", {name})
void SetProp(int object, const Prop& p, const Value& v);   // MethodProc(object, "Set", {name, v})
// An integer property, cut toward zero (0 for a list).
int GetInt(int object, const Prop& p);
// The same without the int range: any size, infinities kept, NaN and lists 0. For counters that
// a draw does arithmetic on.
double GetWhole(int object, const Prop& p);
