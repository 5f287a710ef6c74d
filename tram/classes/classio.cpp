/*
 * Routes class error and listing text either to the platform's error and console output or, while
 * capture is on, into two strings held by one function-local static. Tests turn capture on, run
 * code, then take and clear each string.
 */
#include "classio.h"

#include <utility>

#include "platform/winkit.h"

namespace {
struct Capture {
    bool on = false;
    std::string errors, listings;
};
Capture& capture() {
    static Capture c;
    return c;
}
}  // namespace

void ClassErrorWrite(std::string_view text) {
    if (capture().on) capture().errors.append(text);
    else wk::errorWrite(text);
}

void ClassListingWrite(std::string_view text) {
    if (capture().on) capture().listings.append(text);
    else wk::consoleWrite(text);
}

namespace classes::test {
// The whole state is replaced, so switching capture either way discards any text not yet taken.
void captureOutput(bool on) { capture() = Capture{on, {}, {}}; }
std::string takeErrors() { return std::exchange(capture().errors, std::string()); }
std::string takeListings() { return std::exchange(capture().listings, std::string()); }
}  // namespace classes::test
