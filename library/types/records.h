// The library's named codes and record layouts. Field numbers are 1-based, as the records are
// described; field() and withField() read and replace a field by its number.
#pragma once

#include "value/value.h"

// Element types.
constexpr int POLY = 1;
constexpr int LINE = 2;
constexpr int CIRCLE = 3;
constexpr int RECTANGLE = 4;
constexpr int STAR = 5;

// polypic_element fields.
constexpr int el_type = 1;
constexpr int el_color = 2;
constexpr int el_fill = 3;
constexpr int el_struct = 4;

// DrawingObject fields.
constexpr int O_ACTIVE = 1;
constexpr int O_ELEMENTS = 2;
constexpr int O_ORDER = 3;
constexpr int O_TRACK = 4;
constexpr int O_TEXT = 5;
constexpr int O_TEXT_BACK = 6;

// TrackRecord fields and modes.
constexpr int TRK_COUNT = 1;
constexpr int TRK_MODE = 2;
constexpr int TRK_POINTS = 3;
constexpr int MODE_REPEAT = 1;
constexpr int MODE_STOP = 2;
constexpr int MODE_REVERSE = 3;

// KeyFrameRecord fields.
constexpr int KF_KEY = 1;
constexpr int KF_FRAME = 2;
constexpr int KF_PICTURES = 3;
constexpr int KF_POSITIONS = 4;
constexpr int KF_FRAMES = 5;
constexpr int KF_NOTICE = 6;

inline Value field(const Value& record, int n) { return record[static_cast<std::size_t>(n - 1)]; }
inline Value withField(const Value& record, int n, Value v) {
    return record.with(static_cast<std::size_t>(n - 1), std::move(v));
}
