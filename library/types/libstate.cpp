/*
 * Defines the library's global PI, its constant records and the single LibraryState reached
 * through Lib().
 */
#include "libstate.h"

#include "platform/winkit.h"
#include "records.h"

double PI = PI_TEN_DIGITS;

void SetLibraryPI(double value) { PI = value; }

const Value BLANK_ELEMENT = L(POLY, wk::BLACK, 1, L());
const Value BLANK_OBJECT = L(1, L(), L(), L(0, MODE_REPEAT, L()), L(), 0);
const Value BLANK_KEYFRAME = L(0, 0, L(), L(), L(), L());
const Value CHART_COLORS = L(wk::BRIGHTRED, wk::BRIGHTBLUE, wk::YELLOW, wk::BRIGHTRED, wk::BRIGHTGREEN,
                             wk::BRIGHTMAGENTA, wk::GREEN, wk::MAGENTA, wk::BLUE, wk::GRAY);
const Value CHART_FONT = L("Ms Sans Serif", 10, 0);

namespace {
LibraryState fresh() {
    LibraryState s;
    s.KEYFRAME_LIST = L(BLANK_KEYFRAME);
    return s;
}
}  // namespace

LibraryState& Lib() {
    // Built on the first call. ResetLibraryState replaces it with a fresh state, including the one
    // blank keyframe, but leaves PI as it was last set.
    static LibraryState state = fresh();
    return state;
}

void ResetLibraryState() { Lib() = fresh(); }
