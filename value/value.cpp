/*
 * Implements Value's four forms: a number, the empty form, an inline pair and a reference-counted
 * heap block with its items after the header. Builders repack two numbers inline and no items as
 * the empty form; set and the slow push first call toGeneral, which through own makes the block
 * private.
 */
#include "value/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <ostream>

// Copying into a temporary retains o's block before this value releases its own, so o's block
// outlives the release even when o is an item of this very list.
Value& Value::operator=(const Value& o) noexcept {
    if (this != &o) {
        Value t(o);
        *this = std::move(t);
    }
    return *this;
}


void Value::releaseList() noexcept {
    if (--u_.rep->refs == 0) freeRep(u_.rep);
}

// Header and items share one raw block; the items start unconstructed and are built one at a time
// as size grows.
Value::Rep* Value::allocRep(std::size_t cap) {
    void* block = ::operator new(sizeof(Rep) + cap * sizeof(Value));
    return new (block) Rep{1, 0, cap};
}

void Value::freeRep(Rep* r) noexcept {
    Value* items = r->items();
    for (std::size_t i = 0; i < r->size; ++i) items[i].~Value();
    r->~Rep();
    ::operator delete(r);
}

Value Value::list(std::initializer_list<Value> items) {
    std::size_t n = items.size();
    if (n == 0) return Value(Tag::Empty);
    auto it = items.begin();
    if (n == 2 && it[0].isNum() && it[1].isNum()) return pair(it[0].u_.num, it[1].u_.num);
    Value v(Tag::List);
    v.u_.rep = allocRep(n);
    for (const Value& item : items) new (v.u_.rep->items() + v.u_.rep->size++) Value(item);
    return v;
}

Value Value::list(std::vector<Value> items) {
    std::size_t n = items.size();
    if (n == 0) return Value(Tag::Empty);
    if (n == 2 && items[0].isNum() && items[1].isNum()) return pair(items[0].u_.num, items[1].u_.num);
    Value v(Tag::List);
    v.u_.rep = allocRep(n);
    for (Value& item : items) new (v.u_.rep->items() + v.u_.rep->size++) Value(std::move(item));
    return v;
}

Value Value::pair(double x, double y) noexcept {
    Value v(Tag::Pair);
    v.u_.xy[0] = x;
    v.u_.xy[1] = y;
    return v;
}

Value Value::text(std::string_view s) {
    Value v = list();
    v.reserve(s.size());
    // Each byte becomes its unsigned code from 0 to 255; an empty string stays the empty form, and
    // "Hi" is repacked as the pair {72, 105}.
    for (unsigned char c : s) v.push_back(static_cast<double>(c));
    if (v.isPair()) return pair(v.numAt(0), v.numAt(1));
    return v;
}

Value::Rep& Value::own(std::size_t cap) {
    Rep* r = u_.rep;
    // A sole owner with room is written in place; otherwise items move if no other value sees
    // them, or are copied from a shared block.
    if (r->refs == 1 && r->cap >= cap) return *r;
    Rep* copy = allocRep(std::max(cap, r->size));
    Value* from = r->items();
    Value* to = copy->items();
    if (r->refs == 1) {
        for (std::size_t i = 0; i < r->size; ++i) new (to + i) Value(std::move(from[i]));
    } else {
        for (std::size_t i = 0; i < r->size; ++i) new (to + i) Value(from[i]);
    }
    copy->size = r->size;
    release();
    tag_ = Tag::List;
    u_.rep = copy;
    return *copy;
}

void Value::toGeneral(std::size_t extra) {
    switch (tag_) {
    case Tag::List: {
        std::size_t need = u_.rep->size + extra;
        // Growth doubles: a full block of 4 needing one more gets capacity 8; with room to spare,
        // a shared block is copied at exactly the needed size.
        own(u_.rep->cap >= need ? need : std::max(need, 2 * u_.rep->cap));
        return;
    }
    case Tag::Pair: {
        double x = u_.xy[0], y = u_.xy[1];
        Rep* r = allocRep(2 + extra);
        new (r->items()) Value(x);
        new (r->items() + 1) Value(y);
        r->size = 2;
        tag_ = Tag::List;
        u_.rep = r;
        return;
    }
    // A number or the empty form gets a fresh block of extra empty slots; a number's value is not
    // kept.
    default:
        tag_ = Tag::List;
        u_.rep = allocRep(extra);
        return;
    }
}

// After general writing, a block of no items becomes the empty form and one of two numbers an
// inline pair.
void Value::normalise() noexcept {
    if (tag_ != Tag::List) return;
    Rep* r = u_.rep;
    if (r->size == 0) {
        release();
        tag_ = Tag::Empty;
    } else if (r->size == 2 && r->items()[0].isNum() && r->items()[1].isNum()) {
        double x = r->items()[0].u_.num, y = r->items()[1].u_.num;
        release();
        tag_ = Tag::Pair;
        u_.xy[0] = x;
        u_.xy[1] = y;
    }
}

void Value::set(std::size_t i, Value v) {
    if (i >= size()) return;
    // A number written into an inline pair needs no block; anything else converts first and is
    // repacked by normalise.
    if (tag_ == Tag::Pair && v.isNum()) {
        u_.xy[i] = v.u_.num;
        return;
    }
    toGeneral(0);
    u_.rep->items()[i] = std::move(v);
    normalise();
}

void Value::pushSlow(Value v) {
    // toGeneral(1) leaves a private block with a free slot; with no normalise, pushing onto {1}
    // leaves a general two-number list, which isPair accepts.
    toGeneral(1);
    Rep* r = u_.rep;
    new (r->items() + r->size) Value(std::move(v));
    ++r->size;
}

void Value::reserve(std::size_t n) {
    if (n <= size()) return;
    toGeneral(n - size());
}

Value Value::slice(std::size_t from, std::size_t to) const {
    std::size_t n = size();
    // A range past the end is cut to the size, an empty or inverted one gives the empty list, and
    // two numbers come back inline.
    if (to > n) to = n;
    if (from >= to) return list();
    if (to - from == 2 && (*this)[from].isNum() && (*this)[from + 1].isNum())
        return pair(numAt(from), numAt(from + 1));
    Value v = list();
    v.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) v.push_back((*this)[i]);
    return v;
}

Value Value::reversed() const {
    std::size_t n = size();
    if (isPair()) return pair(numAt(1), numAt(0));
    Value v = list();
    v.reserve(n);
    for (std::size_t i = n; i-- > 0;) v.push_back((*this)[i]);
    return v;
}

bool operator==(const Value& a, const Value& b) noexcept {
    // A number equals only a number of the same value, so NaN never equals itself; values sharing
    // one block are equal without a walk.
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

int cutInt(double d) noexcept {
    if (std::isnan(d)) return 0;
    // Saturates before the cast, which truncates toward zero: -2.7 gives -2.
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
        // Only the low byte is kept: 321 becomes 65 and -1 becomes 255.
        if (c.isNum()) s.push_back(static_cast<char>(static_cast<unsigned char>(cutInt(c.num()) & 0xFF)));
    }
    return s;
}

namespace {
void printNumber(std::string& out, double d) {
    char buf[64];
    std::to_chars_result r;
    // Integers in range print with no fraction; others use ten significant digits, so 1e10, past
    // kIntMax, prints as 1e+10.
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
    // Lists print recursively in braces: L(1, L(2.5, 3)) gives {1,{2.5,3}}, and the empty list
    // gives {}.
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

std::ostream& operator<<(std::ostream& os, const Value& v) { return os << printed(v); }
