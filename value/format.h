// printf-style formatting into a std::string, always in the C locale (a "%g" never prints a
// decimal comma, whatever locale the user or Qt has set).
#pragma once

#include <string>

std::string cformat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
