// WinKit: our own small window toolkit and platform services, over Qt 6.
//
// Every window, control and pixmap is named by an integer id, handed out from 1 upward in
// creation order. 0 means "none". An operation on an unknown or destroyed id does nothing
// (and a query answers 0).
//
// Colours are integers r + 256*g + 65536*b. Pixel coordinates are whole pixels, x to the
// right and y down, (0,0) the top-left of a pixmap or client area.
//
// This header is the contract the library and the programs are written against; it includes
// no Qt header.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "library/types/value.h"

namespace wk {

// ---- kinds, events, constants -------------------------------------------------------------
constexpr int WINDOW = 1;
constexpr int PUSHBUTTON = 2;
constexpr int CTEXT = 19;
constexpr int PIXMAP = 28;

constexpr double DEFAULT_POSITION = 2147483648.0;  // "the system chooses"

// Colours.
constexpr int BLACK = 0;
constexpr int BLUE = 8388608;
constexpr int GREEN = 32768;
constexpr int RED = 128;
constexpr int MAGENTA = 8388736;
constexpr int BROWN = 28848;
constexpr int WHITE = 14737632;
constexpr int GRAY = 8421504;
constexpr int BRIGHTBLUE = 16711680;
constexpr int BRIGHTGREEN = 65280;
constexpr int BRIGHTRED = 255;
constexpr int BRIGHTMAGENTA = 16711935;
constexpr int PINK = 11579647;
constexpr int YELLOW = 65535;
constexpr int BRIGHTWHITE = 16777215;

// ---- objects ----------------------------------------------------------------------------
// createEx(kind, caption, parent, left, top, width, height, style, exStyle) -> id.
// For a pixmap only width and height count; a new pixmap is filled with black.
int createEx(int kind, const Value& caption, int parent, const Value& left, const Value& top,
             int width, int height, const Value& style, const Value& exStyle);
void destroy(int id);
bool exists(int id);

// ---- pixmaps, colours and drawing --------------------------------------------------------
void setBackColor(int id, int colour);        // pixmap: background for later drawing; no fill
void setWindowBackColor(int id, int colour);  // pixmap: record and fill the whole pixmap
void setPenColor(int id, int colour);
void setPenWidth(int id, int width);          // widths of 1 or less draw 1 px
void drawLine(int id, int x1, int y1, int x2, int y2);
// Sets the pen colour, then draws one solid 1-px line.
void drawLines(int id, int colour, int x1, int y1, int x2, int y2);
// A closed polygon through the points, each coordinate cut toward zero. The outline is always
// drawn in the pen colour, one pixel wide; when filled the inside too, in the same colour. A
// polygon with no area shows as a line. Points as a flat list x1, y1, x2, y2, ...
void drawPolygon(int id, bool filled, std::span<const double> flat);
// The same, with the points as a flat list or as a list of {x, y} pairs.
void drawPolygon(int id, bool filled, const Value& points);
int getPixel(int id, int x, int y);                  // 0 outside the pixmap
void setPixel(int id, int x, int y, int colour);     // nothing outside the pixmap
// The whole source pixmap, unscaled, with its top-left at (x, y), clipped to the destination.
void copyBlt(int dest, int x, int y, int src);
// Source rectangle to destination rectangle (equal sizes copy), clipped to the destination.
void stretchBlt(int dest, int dx, int dy, int dw, int dh, int src, int sx, int sy, int sw, int sh,
                std::uint32_t rop);
constexpr std::uint32_t SRCCOPY = 0xCC0020;

// ---- ending the program ------------------------------------------------------------------
// The fatal-error box: shows the text, then ends the program with status 1.
[[noreturn]] void abortErr(const std::string& text);
// Ends the program at once with the status: output flushed, no box, no further events.
[[noreturn]] void exitNow(int status);

// ---- console -----------------------------------------------------------------------------
void consoleWrite(std::string_view text);  // standard output
void errorWrite(std::string_view text);    // standard error (standard output flushed first)
// The command interpreter's pause: a prompt, then one key. Returns at once when standard input
// is closed or at its end.
void pause();
// One more key, no prompt; returns at once when standard input is closed.
void waitKey();

// ---- random source -----------------------------------------------------------------------
// An integer from 1 to n with equal chances (n < 1 gives 1). Seeded from the clock at start.
int rand(int n);
void seedRandom(std::uint64_t seed);

}  // namespace wk
