// The one dynamic value of the library: a number (a double) or an ordered list of values.
// A text is a list of character codes.
//
// Values are cheap to copy: list storage is shared and copied only when a shared list is
// written to. A list of exactly two numbers (a point, by far the most common value) is held
// inline, with no heap block, and behaves in every way as a two-item list.
//
// Indexing is 0-based in C++; the records' field numbers (1-based) are named constants.
// Reading past the end of a list, or indexing a number, yields the number 0 and never reads
// out of bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <new>
#include <string>
#include <string_view>
#include <vector>

class Value {
public:
    Value() noexcept : tag_(Tag::Num) { u_.num = 0; }
    Value(double d) noexcept : tag_(Tag::Num) { u_.num = d; }
    Value(int i) noexcept : Value(static_cast<double>(i)) {}
    Value(long i) noexcept : Value(static_cast<double>(i)) {}
    Value(long long i) noexcept : Value(static_cast<double>(i)) {}
    Value(unsigned i) noexcept : Value(static_cast<double>(i)) {}
    Value(unsigned long i) noexcept : Value(static_cast<double>(i)) {}
    Value(unsigned long long i) noexcept : Value(static_cast<double>(i)) {}
    Value(const char* text) : Value(Value::text(text)) {}
    Value(std::string_view text) : Value(Value::text(text)) {}
    Value(const std::string& text) : Value(Value::text(text)) {}

    Value(const Value& o) noexcept : tag_(o.tag_), u_(o.u_) { retain(); }
    Value(Value&& o) noexcept : tag_(o.tag_), u_(o.u_) { o.tag_ = Tag::Num; o.u_.num = 0; }
    Value& operator=(const Value& o) noexcept;
    Value& operator=(Value&& o) noexcept {
        if (this != &o) {
            release();
            tag_ = o.tag_;
            u_ = o.u_;
            o.tag_ = Tag::Num;
            o.u_.num = 0;
        }
        return *this;
    }
    ~Value() { release(); }

    // Builders.
    static Value list() { return Value(Tag::Empty); }
    static Value list(std::initializer_list<Value> items);
    static Value list(std::vector<Value> items);
    static Value pair(double x, double y) noexcept;
    static Value text(std::string_view s);

    // Kind.
    bool isNum() const noexcept { return tag_ == Tag::Num; }
    bool isList() const noexcept { return tag_ != Tag::Num; }
    // A list of exactly two numbers. Usually held inline; a general list of two numbers (built
    // item by item) counts the same.
    bool isPair() const noexcept {
        return tag_ == Tag::Pair ||
               (tag_ == Tag::List && u_.rep->size == 2 && u_.rep->items()[0].isNum() &&
                u_.rep->items()[1].isNum());
    }
    // The empty list, also when it is a general list reserved but not yet filled.
    bool isEmpty() const noexcept { return tag_ == Tag::Empty || (tag_ == Tag::List && u_.rep->size == 0); }

    // A number's value; 0 for a list.
    double num() const noexcept { return tag_ == Tag::Num ? u_.num : 0.0; }

    // Items of a list; a number has none.
    std::size_t size() const noexcept {
        return tag_ == Tag::Pair ? 2 : tag_ == Tag::List ? u_.rep->size : 0;
    }
    Value operator[](std::size_t i) const noexcept {
        if (tag_ == Tag::Pair) return i < 2 ? Value(u_.xy[i]) : Value();
        if (tag_ == Tag::List && i < u_.rep->size) return u_.rep->items()[i];
        return Value();
    }
    // Item i as a number (0 when it is a list or missing): the fast path for coordinates.
    double numAt(std::size_t i) const noexcept {
        if (tag_ == Tag::Pair) return i < 2 ? u_.xy[i] : 0.0;
        if (tag_ == Tag::List && i < u_.rep->size) return u_.rep->items()[i].num();
        return 0.0;
    }
    double x() const noexcept { return numAt(0); }
    double y() const noexcept { return numAt(1); }
    Value front() const noexcept { return (*this)[0]; }
    Value back() const noexcept { return size() ? (*this)[size() - 1] : Value(); }

    // The stored items of a general list, or nullptr for a number, an empty list or an inline
    // pair. Valid until the value is next written to or destroyed.
    const Value* listData() const noexcept { return tag_ == Tag::List ? u_.rep->items() : nullptr; }

    // Writers (copy on write). A number written to becomes a list first.
    void set(std::size_t i, Value v);  // i < size(); ignored otherwise
    void push_back(Value v) {
        if (tag_ == Tag::List && u_.rep->refs == 1 && u_.rep->size < u_.rep->cap) {
            new (u_.rep->items() + u_.rep->size) Value(std::move(v));
            ++u_.rep->size;
        } else {
            pushSlow(std::move(v));
        }
    }
    void reserve(std::size_t n);
    Value with(std::size_t i, Value v) const { Value r(*this); r.set(i, std::move(v)); return r; }
    Value appended(Value v) const { Value r(*this); r.push_back(std::move(v)); return r; }
    Value slice(std::size_t from, std::size_t to) const;  // items [from, to)
    Value reversed() const;

    // Iteration yields items by value (cheap: numbers and pairs are plain copies).
    class const_iterator {
    public:
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const Value* v, std::size_t i) : v_(v), i_(i) {}
        Value operator*() const { return (*v_)[i_]; }
        const_iterator& operator++() { ++i_; return *this; }
        const_iterator operator++(int) { auto t = *this; ++i_; return t; }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
    private:
        const Value* v_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const Value& a, const Value& b) noexcept;

    // Reference count of the shared list storage (1 for numbers and inline pairs); for tests.
    long useCount() const noexcept { return tag_ == Tag::List ? u_.rep->refs : 1; }

private:
    enum class Tag : std::uint8_t { Num, Empty, Pair, List };
    // A general list: header and items in one heap block.
    struct Rep {
        long refs;
        std::size_t size;
        std::size_t cap;
        Value* items() noexcept { return reinterpret_cast<Value*>(this + 1); }
        const Value* items() const noexcept { return reinterpret_cast<const Value*>(this + 1); }
    };
    static Rep* allocRep(std::size_t cap);
    static void freeRep(Rep* r) noexcept;
    explicit Value(Tag t) noexcept : tag_(t) { u_.num = 0; }

    void retain() noexcept { if (tag_ == Tag::List) ++u_.rep->refs; }
    void release() noexcept {
        if (tag_ == Tag::List) releaseList();
        tag_ = Tag::Num;
        u_.num = 0;
    }
    void releaseList() noexcept;
    void pushSlow(Value v);
    void toGeneral(std::size_t extra);  // any list form into a private general list
    void normalise() noexcept;           // a general list of two numbers becomes a pair; of none, empty
    Rep& own(std::size_t cap);  // a private block of at least cap items

    Tag tag_;
    union U {
        double num;
        double xy[2];
        Rep* rep;
    } u_;
};

// A list from its items: L(1, 2) is a point, L() the empty list, L(L(0, 0), L(1, 1)) a diagonal.
template <class... T>
Value L(T&&... items) {
    if constexpr (sizeof...(T) == 0) return Value::list();
    else return Value::list({Value(std::forward<T>(items))...});
}

// Integers: a number without fraction from -1073741824 to 1073741823.
constexpr double kIntMin = -1073741824.0;
constexpr double kIntMax = 1073741823.0;
bool isIntegerNum(double d) noexcept;
bool isInteger(const Value& v) noexcept;
// A number cut toward zero; saturates at the limits of int, NaN gives 0. A list gives 0.
int cutInt(double d) noexcept;
int cutInt(const Value& v) noexcept;

// Texts.
std::string toStdString(const Value& text);  // character codes, each cut to a byte; non-numbers skipped
bool isText(const Value& v) noexcept;         // a list of numbers

// The printed form: an integer in decimal, any other number as "%.10g", a list in braces with
// its items separated by commas and no blanks. Numbers always in the C locale.
std::string printed(const Value& v);
std::ostream& operator<<(std::ostream& os, const Value& v);  // the printed form
