// The three routines through which the library reports the faults that end a program.
#pragma once

#include <string>
#include <string_view>

#include "value/value.h"

// Frames the message and ends the program through the toolkit's fatal-error box.
[[noreturn]] void FatalError(const std::string& message);
// Ends the program when the library has not been initialised (no viewport yet).
void CheckPixDrawInit(std::string_view name);
// Checks the item count and the item kinds of a parameter list; ends the program on a fault.
// letters: 'a' a number, 'i' an integer, 's' a list, any other letter anything.
void CheckParams(const Value& params, int minimum, int maximum, std::string_view letters,
                 std::string_view name);

// The most points any routine makes for one call: far beyond every picture the programs draw,
// far below what would exhaust memory.
constexpr double kMaxPoints = 4'000'000;
// Ends the program when a routine is asked to make more points than kMaxPoints (a count is data:
// it can come from a stored picture).
void CheckPointCount(double count, std::string_view name);
