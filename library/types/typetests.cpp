/*
 * Implements the type tests by reading each value's tag and items; tests over items stop at the
 * first item that fails. Several build on others: point on num_pair, PolyPic on polypic_dep and
 * polypic_dep on polypic_element, and fieldname on alphanum, which uses alpha and num.
 */
#include "typetests.h"

#include <cmath>

// Answers by the Pair tag alone, the form Value::list gives a list of exactly two numbers.
int num_pair(const Value& v) { return v.isPair() ? 1 : 0; }

int point(const Value& v) { return num_pair(v); }

int polyline(const Value& v) {
    if (!v.isList() || v.size() == 0) return 0;
    if (const Value* items = v.listData()) {
        for (std::size_t i = 0, n = v.size(); i < n; ++i)
            if (!items[i].isPair()) return 0;
        return 1;
    }
    return 0;  // a pair's items are numbers, not points
}

int r_diag(const Value& v) {
    if (!v.isList() || v.size() != 2) return 0;
    Value a = v[0], b = v[1];
    if (!point(a) || !point(b)) return 0;
    // Both coordinates must rise strictly: {{0,0},{1,1}} passes, {{0,0},{1,0}} does not.
    return a.x() < b.x() && a.y() < b.y() ? 1 : 0;
}

int polypic_element(const Value& v) {
    return v.isList() && v.size() == 4 && v[0].isNum() && v[1].isNum() && v[2].isNum() && v[3].isList()
               ? 1
               : 0;
}

int polypic_dep(const Value& v) {
    if (!v.isList() || v.size() == 0) return 0;
    for (std::size_t i = 0, n = v.size(); i < n; ++i)
        if (!polypic_element(v[i])) return 0;
    return 1;
}

int PolyPic(const Value& v) {
    if (polypic_dep(v)) return 1;
    // Otherwise a six-item record whose first three items are a number and two lists, in the
    // places of the O_ACTIVE, O_ELEMENTS and O_ORDER fields.
    return v.isList() && v.size() == 6 && v[0].isNum() && v[1].isList() && v[2].isList() ? 1 : 0;
}

int bool_(const Value& v) { return isInteger(v) && (v.num() == 0 || v.num() == 1) ? 1 : 0; }

int even(const Value& v) {
    if (!v.isNum()) return 0;
    double x = v.num();
    // Non-integers and odd numbers fail: -3 gives floor(-1.5)·2 = -4.
    return std::floor(x / 2) * 2 == x ? 1 : 0;
}

int ascii(const Value& v) { return v.isNum() && v.num() >= 0 && v.num() <= 255 ? 1 : 0; }

int nul_string(const Value& v) { return v.isEmpty() ? 1 : 0; }

int ascii_string(const Value& v) {
    if (!v.isList()) return 0;
    for (std::size_t i = 0, n = v.size(); i < n; ++i)
        if (!ascii(v[i])) return 0;
    return 1;
}

int alpha(const Value& v) {
    if (!v.isNum()) return 0;
    double x = v.num();
    if (isIntegerNum(x) && x >= 65 && x <= 90) return 1;
    return x >= 97 && x <= 122 ? 1 : 0;
}

int num(const Value& v) { return isInteger(v) && v.num() >= 48 && v.num() <= 57 ? 1 : 0; }

int alphanum(const Value& v) { return isInteger(v) && (alpha(v) || num(v)) ? 1 : 0; }

int fieldname(const Value& v) {
    if (!v.isList() || v.size() == 0) return 0;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        Value c = v[i];
        if (!isInteger(c)) return 0;
        // Code 95 is accepted besides the letter and digit codes.
        if (!alphanum(c) && c.num() != 95) return 0;
    }
    return 1;
}
