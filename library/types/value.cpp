/*
 * Implements Value, a tagged value holding a number, an empty value, a pair of numbers stored
 * inline, or a reference-counted list of Values. Copies share a list and own() copies it only
 * before a change. list() and normalise keep an empty list Empty and a list of exactly two numbers
 * a Pair. set, push_back and reserve first widen the value to an owned List with toGeneral.
 */
#include "value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

// The temporary takes a reference to o's list before this value lets go of its own, so assigning
// from a value held inside this one still works.
Value& Value::operator=(const Value& o) noexcept {
    if (this != &o) {
        Value t(o);
        *this = std::move(t);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this != &o) {
        release();
        tag_ = o.tag_;
        u_ = o.u_;
        // The source is left as the number 0, which owns no list.
        o.tag_ = Tag::Num;
        o.u_.num = 0;
    }
    return *this;
}

void Value::release() noexcept {
    // Only a List owns a Rep; the last reference deletes it.
    if (tag_ == Tag::List && --u_.rep->refs == 0) delete u_.rep;
    tag_ = Tag::Num;
    u_.num = 0;
}

Value Value::list(std::initializer_list<Value> items) {
    return list(std::vector<Value>(items));
}

Value Value::list(std::vector<Value> items) {
    Value v(Tag::Empty);
    if (items.empty()) return v;
    // Example: {3, 4} becomes the pair {3,4}, while {3} and {3, {4}} get a Rep with one reference.
    if (items.size() == 2 && items[0].isNum() && items[1].isNum())
        return pair(items[0].u_.num, items[1].u_.num);
    v.tag_ = Tag::List;
    v.u_.rep = new Rep{1, std::move(items)};
    return v;
}

Value Value::pair(double x, double y) noexcept {
    Value v(Tag::Pair);
    v.u_.xy[0] = x;
    v.u_.xy[1] = y;
    return v;
}

Value Value::text(std::string_view s) {
    std::vector<Value> codes;
    codes.reserve(s.size());
    // Each byte becomes its code 0..255, so a two-character string comes back as a pair.
    for (unsigned char c : s) codes.emplace_back(static_cast<double>(c));
    return list(std::move(codes));
}

std::size_t Value::size() const noexcept {
    switch (tag_) {
    case Tag::Pair: return 2;
    case Tag::List: return u_.rep->items.size();
    default: return 0;
    }
}

Value Value::operator[](std::size_t i) const noexcept {
    switch (tag_) {
    case Tag::Pair: return i < 2 ? Value(u_.xy[i]) : Value();
    case Tag::List: return i < u_.rep->items.size() ? u_.rep->items[i] : Value();
    default: return Value();
    }
}

double Value::numAt(std::size_t i) const noexcept {
    switch (tag_) {
    case Tag::Pair: return i < 2 ? u_.xy[i] : 0.0;
    case Tag::List: return i < u_.rep->items.size() ? u_.rep->items[i].num() : 0.0;
    default: return 0.0;
    }
}

Value::Rep& Value::own() {
    // Copy-on-write: a shared list is copied before a change so its other holders keep the old
    // items.
    if (u_.rep->refs > 1) {
        Rep* copy = new Rep{1, u_.rep->items};
        --u_.rep->refs;
        u_.rep = copy;
    }
    return *u_.rep;
}

void Value::toGeneral(std::size_t extra) {
    switch (tag_) {
    case Tag::List: {
        auto& items = own().items;
        if (items.capacity() < items.size() + extra)
            items.reserve(std::max(items.size() + extra, 2 * items.capacity()));
        return;
    }
    case Tag::Pair: {
        double x = u_.xy[0], y = u_.xy[1];
        Rep* r = new Rep{1, {}};
        r->items.reserve(2 + extra);
        r->items.emplace_back(x);
        r->items.emplace_back(y);
        tag_ = Tag::List;
        u_.rep = r;
        return;
    }
    default: {
        Rep* r = new Rep{1, {}};
        r->items.reserve(extra);
        tag_ = Tag::List;
        u_.rep = r;
        return;
    }
    }
}

// Restores the canonical forms after an edit, so a list emptied or reduced to two numbers tests as
// list() would have built it.
void Value::normalise() noexcept {
    if (tag_ != Tag::List) return;
    auto& it = u_.rep->items;
    if (it.empty()) {
        release();
        tag_ = Tag::Empty;
    } else if (it.size() == 2 && it[0].isNum() && it[1].isNum()) {
        double x = it[0].u_.num, y = it[1].u_.num;
        release();
        tag_ = Tag::Pair;
        u_.xy[0] = x;
        u_.xy[1] = y;
    }
}

void Value::set(std::size_t i, Value v) {
    if (i >= size()) return;
    // A number written into a pair stays inline. Otherwise, {1,2} with item 1 set to {5,6} becomes
    // the List {1,{5,6}}, and setting it back to 2 normalises it to a pair again.
    if (tag_ == Tag::Pair && v.isNum()) {
        u_.xy[i] = v.u_.num;
        return;
    }
    toGeneral(0);
    u_.rep->items[i] = std::move(v);
    normalise();
}

void Value::push_back(Value v) {
    toGeneral(1);
    u_.rep->items.push_back(std::move(v));
}

void Value::reserve(std::size_t n) {
    if (n <= size() || n == 2) return;
    toGeneral(n - size());
}

// The range is half-open. to is clamped to the size, and an empty or inverted range gives the
// empty value. The result goes through list(), so a two-number slice is a pair.
Value Value::slice(std::size_t from, std::size_t to) const {
    std::size_t n = size();
    if (to > n) to = n;
    if (from >= to) return list();
    std::vector<Value> items;
    items.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) items.push_back((*this)[i]);
    return list(std::move(items));
}

Value Value::reversed() const {
    std::size_t n = size();
    std::vector<Value> items;
    items.reserve(n);
    for (std::size_t i = n; i-- > 0;) items.push_back((*this)[i]);
    return list(std::move(items));
}

bool operator==(const Value& a, const Value& b) noexcept {
    // A number equals only a number of equal value, so NaN equals nothing. Other values compare
    // item by item, so a pair equals a List of the same two numbers; a shared Rep skips the walk.
    if (a.isNum() || b.isNum()) return a.isNum() && b.isNum() && a.u_.num == b.u_.num;
    if (a.tag_ == Value::Tag::List && b.tag_ == Value::Tag::List && a.u_.rep == b.u_.rep) return true;
    std::size_t n = a.size();
    if (n != b.size()) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

bool isIntegerNum(double d) noexcept {
    return d >= kIntMin && d <= kIntMax && d == std::trunc(d);
}

bool isInteger(const Value& v) noexcept { return v.isNum() && isIntegerNum(v.num()); }

// Truncates toward zero and clamps: 2.9 gives 2, -2.9 gives -2, 1e12 gives the largest int and NaN
// gives 0.
int cutInt(double d) noexcept {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

int cutInt(const Value& v) noexcept { return v.isNum() ? cutInt(v.num()) : 0; }

bool isText(const Value& v) noexcept {
    if (!v.isList()) return false;
    for (std::size_t i = 0, n = v.size(); i < n; ++i)
        if (!v[i].isNum()) return false;
    return true;
}

std::string toStdString(const Value& text) {
    std::string s;
    std::size_t n = text.size();
    s.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Value c = text[i];
        // Non-number items are skipped. Each number is cut and only its low 8 bits are kept, so
        // 300 becomes 44 and -1 becomes 255.
        if (c.isNum()) s.push_back(static_cast<char>(static_cast<unsigned char>(cutInt(c.num()) & 0xFF)));
    }
    return s;
}

namespace {
void printNumber(std::string& out, double d) {
    char buf[64];
    std::to_chars_result r;
    // Whole numbers in range print without a fraction; others print in general format with 10
    // significant digits, so 2.5 prints as 2.5.
    if (isIntegerNum(d))
        r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d));
    else
        r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 10);
    out.append(buf, r.ptr);
}

void printInto(std::string& out, const Value& v) {
    if (v.isNum()) {
        printNumber(out, v.num());
        return;
    }
    out.push_back('{');
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        if (i) out.push_back(',');
        printInto(out, v[i]);
    }
    out.push_back('}');
}
}  // namespace

std::string printed(const Value& v) {
    std::string out;
    printInto(out, v);
    return out;
}
