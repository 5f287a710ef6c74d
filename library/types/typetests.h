// Type tests: each takes any value and answers 1 or 0.
#pragma once

#include "value/value.h"

int num_pair(const Value& v);
int point(const Value& v);
int polyline(const Value& v);
int r_diag(const Value& v);
int polypic_element(const Value& v);
int polypic_dep(const Value& v);
int PolyPic(const Value& v);
int bool_(const Value& v);  // the test named "bool"
int even(const Value& v);
int ascii(const Value& v);
int nul_string(const Value& v);
int ascii_string(const Value& v);
int alpha(const Value& v);
int num(const Value& v);
int alphanum(const Value& v);
int fieldname(const Value& v);
