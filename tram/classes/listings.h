// Listings of the class library's state on standard output (classio.h). They only read.
#pragma once

#include "classlib.h"
#include "value/value.h"

void ListClasses();                      // the names of the registered classes
void ListClass(const Value& className);  // the members of a class
void ListObject(const Value& object);    // the members of an object, "Get" and "Set" first
// One line per member: its kind, the name through the name format (one "%s") and its value in
// the form its type asks for.
void ListMembers(const char* nameFormat, const MemberRecord& members);
