/*
 * Formats printf-style text under a cached C locale, set for the calling thread only and then
 * restored.
 */
#include "value/format.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace {
locale_t cLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}
}  // namespace

std::string cformat(const char* fmt, ...) {
    locale_t previous = uselocale(cLocale());
    char small[256];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    std::string out;
    if (n < 0) {
        out.clear();
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(n));
    } else {
        // Output of 256 characters or more is formatted again, with a restarted argument list,
        // into an exactly sized string; size()+1 lets the terminator land in its end slot.
        out.resize(static_cast<std::size_t>(n));
        va_start(ap, fmt);
        std::vsnprintf(out.data(), out.size() + 1, fmt, ap);
        va_end(ap);
    }
    uselocale(previous);
    return out;
}
