// Where the class library writes: its error texts to standard error, its listings to standard
// output, byte for byte. Tests capture both instead.
#pragma once

#include <string>
#include <string_view>

void ClassErrorWrite(std::string_view text);    // standard error
void ClassListingWrite(std::string_view text);  // standard output

namespace classes::test {
// While capturing, what the class library would write is kept, per stream, instead. Turning
// capture on or off drops what was kept.
void captureOutput(bool on);
std::string takeErrors();    // what would have gone to standard error so far, emptied
std::string takeListings();  // what would have gone to standard output so far, emptied
}  // namespace classes::test
