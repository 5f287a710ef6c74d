// The library's module state: one set per program, initialised at start-up before any
// statement of the program runs.
#pragma once

#include "value/value.h"

struct LibraryState {
    // Scale (SetScale). The Values are the installed diagonals and factors; the doubles are
    // the same numbers, for the per-point paths.
    Value ScaleFactors = L(0, 0);
    Value Viewport = L();
    Value WorldWindow = L();
    double vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
    double sx = 0, sy = 0;

    // Nominated pixmap (InitializePixDraw).
    int DisplayWindow = 0;
    int NominatedPixmap = 0;
    int PixmapBackColor = 0;
    Value PixmapPosition = L();

    // Scroller (InitializeScroller).
    int ScrollView = 0;
    int ScrollSource = 0;
    int ScrollPosition = 0;
    Value ScrollSourceSize = L();
    Value ScrollViewSize = L();
    int ScrollerInitialised = 0;

    // Status report window.
    int ReportWindow = 0;
    int ReportText = 0;
    int ReportCancelButton = 0;
    int ReportCreated = 0;

    Value KEYFRAME_LIST;
};

LibraryState& Lib();
// Back to the start-up state (tests).
void ResetLibraryState();

// The library's angle constant. 3.141592654 unless the program asks for full precision at
// start-up; every routine that uses it reads it here.
extern double PI;
constexpr double PI_TEN_DIGITS = 3.141592654;
constexpr double PI_FULL = 3.141592653589793;
void SetLibraryPI(double value);

// Constants.
extern const Value BLANK_OBJECT;
extern const Value BLANK_ELEMENT;
extern const Value BLANK_KEYFRAME;
extern const Value CHART_COLORS;
extern const Value CHART_FONT;
