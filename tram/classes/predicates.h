// The type predicates of the class library: each takes any value and answers 1 or 0, and never
// changes its argument. Eleven of them are registered routines, whose ids are the class
// library's type references.
#pragma once

#include "value/value.h"

int is_atom(const Value& x);       // a number
int is_sequence(const Value& x);   // a list
int is_object(const Value& x);     // anything
int is_integer(const Value& x);    // a number without fraction in -1073741824..1073741823
int is_bool(const Value& x);       // the integer 0 or 1
int is_byte(const Value& x);       // an integer in 0..255
int is_character(const Value& x);  // an integer in 0..127
int is_instance(const Value& x);   // an integer above -2 (so -1 and 0 pass, as every object id)
// A list whose items all have the kind of its first item: {is a number, is an integer, is a
// list}. The empty list and every one-item list pass.
int is_array(const Value& x);
int is_string(const Value& x);            // an array of bytes
int is_array_of_strings(const Value& x);  // an array of strings
int is_integer_array(const Value& x);     // an array of integers; no routine of its own

// The kind triple {is a number, is an integer, is a list} by which is_array compares items.
Value AtomKind(const Value& x);

// Registers the eleven predicates under their names ("is_array" ... "is_array_of_strings"),
// each taking one argument. Called by the program's start-up before the class library looks
// them up.
void RegisterTypePredicates();

// Named types: each applies one predicate and answers its result unchanged. Those that take
// a list answer 0 for a number.
namespace classtypes {
int array(const Value& x);
int bool_(const Value& x);  // the type named "bool"
int byte(const Value& x);
int character(const Value& x);
int Instance(const Value& x);
int string(const Value& x);
int string_array(const Value& x);
int integer_array(const Value& x);
}  // namespace classtypes
