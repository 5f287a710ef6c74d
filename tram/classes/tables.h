// Inside the class library: its writable tables and the helpers its parts share.
#pragma once

#include <string>
#include <vector>

#include "classlib.h"

ClassLibraryState& ClassTables();
// Registers the routines of the built-in "Get" and "Set" ("GetProperty", "SetProperty").
void RegisterBuiltInMethods();

// The 1-based position of the first name equal to the value, or 0.
int firstIndex(const std::vector<Value>& names, const Value& name);
// Calls the predicate with the value; true when it answers a non-zero number. A reference that
// is no one-argument routine answers false, and so does a predicate called again while it is
// running (after the library's text): a test that sets a property it checks never recurses.
bool passes(int predicate, const Value& value);
// A text for "%s": its character codes.
std::string textOf(const Value& v);
