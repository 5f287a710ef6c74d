// The pixmap scroller: a view-sized window onto a larger source picture that wraps around at
// its edges. One scroller per program.
//
// Both pixmaps are used from column 1 and row 1: the bitmap is drawn into the source with its
// top-left at (1,1) and the view is filled from (1,1). The picture that wraps around is source
// columns 1..SW-1 (rows 1..SH-1): at position p, view column c (1..W-1) shows source column
// 1 + ((p + c - 2) mod (SW - 1)), so positions 1 and SW show the same picture.
#pragma once

#include "value/value.h"

// Loads the bitmap file into the source pixmap (SW by SH, already created) and nominates the
// view with a white background, the viewport {{1,1},{W,H}} and the world window. The position
// starts at 1; the view is first drawn by the next Scroll. Answers 1.
// Fatal: a second call, and SW < W. A file that cannot be loaded leaves the source as it was
// after the toolkit's warnings.
int InitializeScroller(int view, int window, const Value& position, int source, const Value& file,
                       const Value& sourceSize, const Value& viewport, const Value& worldWindow);
// Moves the view by step columns (horizontal = 1) or rows (horizontal = 0) and redraws it from
// the source; a step with a fraction is cut toward zero, a positive step moves to higher source
// columns. A step that leaves 1..SW lands on 1 going up and on SW going down. Any other flag,
// and any call before InitializeScroller, does nothing.
void Scroll(const Value& step, const Value& horizontal);

// ---- inner routines ----
// Draws the bitmap into the source at (1,1); ends the program when the source is narrower than
// the view.
void LoadScrollSource(const Value& file);
void ScrollHorizontal(int step);
void ScrollVertical(int step);
// One same-size copy of source columns sx.. (rows sy..) to the view at column dx (row dy).
void BltColumns(int sx, int width, int height, int dx);
void BltRows(int sy, int height, int width, int dy);
