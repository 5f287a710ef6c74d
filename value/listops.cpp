/*
 * Implements search, joining, shape testing and element-wise arithmetic on Value trees; combine
 * walks two trees in step, pairing numbers and spreading a lone number across a list.
 */
#include "value/listops.h"

#include <algorithm>

int indexOf(const Value& list, const Value& item) {
    for (std::size_t i = 0, n = list.size(); i < n; ++i)
        if (list[i] == item) return static_cast<int>(i + 1);
    return 0;
}

Value joined(const Value& a, const Value& b) {
    // An empty side returns the other list unchanged; otherwise joined(L(1, 2), 3) reserves, which
    // turns the pair into a general list, and gives {1, 2, 3}.
    if (b.isEmpty() && a.isList()) return a;
    if (a.isEmpty() && b.isList()) return b;
    Value r = a.isNum() ? L(a) : a;
    r.reserve(r.size() + (b.isNum() ? 1 : b.size()));
    if (b.isNum()) {
        r.push_back(b);
    } else {
        for (std::size_t i = 0, n = b.size(); i < n; ++i) r.push_back(b[i]);
    }
    return r;
}

bool sameShape(const Value& a, const Value& b) noexcept {
    if (a.isNum() || b.isNum()) return a.isNum() && b.isNum();
    std::size_t n = a.size();
    if (n != b.size()) return false;
    // Two pairs hold only numbers, so they match without an item check.
    if (a.isPair() && b.isPair()) return true;
    for (std::size_t i = 0; i < n; ++i)
        if (!sameShape(a[i], b[i])) return false;
    return true;
}

namespace {
template <class Op>
Value combine(const Value& a, const Value& b, Op op) {
    if (a.isNum() && b.isNum()) return Value(op(a.num(), b.num()));
    if (a.isPair() && b.isPair()) return Value::pair(op(a.x(), b.x()), op(a.y(), b.y()));
    if (a.isPair() && b.isNum()) return Value::pair(op(a.x(), b.num()), op(a.y(), b.num()));
    if (a.isNum() && b.isPair()) return Value::pair(op(a.num(), b.x()), op(a.num(), b.y()));
    // A number against a list takes the list's length, and two lists stop at the shorter, so L(1,
    // 2, 3) plus L(10, 20) gives the pair {11, 22}.
    std::size_t n = a.isNum() ? b.size() : b.isNum() ? a.size() : std::min(a.size(), b.size());
    Value r = Value::list();
    r.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        r.push_back(combine(a.isNum() ? a : a[i], b.isNum() ? b : b[i], op));
    // Items pushed one at a time leave a general block, so a two-number result is repacked inline.
    return r.isPair() ? Value::pair(r.x(), r.y()) : r;
}
}  // namespace

Value add(const Value& a, const Value& b) { return combine(a, b, [](double x, double y) { return x + y; }); }
Value subtract(const Value& a, const Value& b) { return combine(a, b, [](double x, double y) { return x - y; }); }
Value multiply(const Value& a, const Value& b) { return combine(a, b, [](double x, double y) { return x * y; }); }
Value divide(const Value& a, const Value& b) { return combine(a, b, [](double x, double y) { return x / y; }); }
