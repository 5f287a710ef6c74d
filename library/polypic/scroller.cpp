/*
 * Implements a wrapping scroller: a source pixmap filled from a bitmap, a view pixmap nominated
 * for drawing, and a 1-based position kept in library state. InitializeScroller stores the sizes
 * and handles, loads the source, nominates the view and sets the position to 1. Scroll dispatches
 * on its flag to ScrollHorizontal or ScrollVertical. Each of these wraps and stores the position,
 * then refresh issues one or two block copies through BltColumns or BltRows. Sizes are handled in
 * 64 bits and narrowed to int only when handed on.
 */
#include "scroller.h"

#include <algorithm>
#include <climits>

#include "library/polypic/pixdraw.h"
#include "library/types/checks.h"
#include "library/types/libstate.h"
#include "platform/winkit.h"
#include "value/format.h"

namespace {

// Sizes are read as whole numbers; the sums of two of them are taken in 64 bits so that no size,
// however large, overflows, and every count handed on is brought back into int's range.
long long sizeAt(const Value& size, std::size_t i) { return cutInt(size[i]); }

// Clamps rather than wraps, e.g. 3000000000 becomes INT_MAX instead of a negative number.
int narrow(long long n) { return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX)); }

// The new position: a step that leaves 1..last lands on 1 going up and on last going down.
long long wrapped(long long position, long long step, long long last) {
    // Out-of-range results jump to an end instead of taking a modulus. With last 100: 98 + 5 = 103
    // gives 1, and 2 - 5 = -3 gives 100.
    long long p = position + step;
    if (p > last) return 1;
    if (p < 1) return last;
    return p;
}

// One or two copies that fill view lines 1..view (columns or rows) from source position p.
template <class Copy>
void refresh(long long p, long long view, long long source, long long across, Copy copy) {
    if (p + view < source) {
        copy(p, view, across, 1);
        return;
    }
    long long k = source - p + 1;
    copy(p, k - 1, across, 1);
    if (view - k > 0) copy(1, view - k, across, k);
}

}  // namespace

int InitializeScroller(int view, int window, const Value& position, int source, const Value& file,
                       const Value& sourceSize, const Value& viewport, const Value& worldWindow) {
    LibraryState& s = Lib();
    // There is a single set of scroller fields in the library state, so a second initialisation is
    // fatal.
    if (s.ScrollerInitialised)
        FatalError(std::string("Error in InitialScroller():\n\n") + "Scroller is already initialled.");
    // Sizes and the source handle are stored before LoadScrollSource, which reads them back from
    // the library state.
    s.ScrollSourceSize = sourceSize;
    s.ScrollViewSize = viewport[1];
    s.ScrollView = view;
    s.ScrollSource = source;
    LoadScrollSource(file);
    InitializePixDraw(view, wk::BRIGHTWHITE, window, position, viewport, worldWindow);
    // The position is set without drawing, so the view stays blank until the first Scroll.
    s.ScrollPosition = 1;
    s.ScrollerInitialised = 1;
    return 1;
}

void LoadScrollSource(const Value& file) {
    const LibraryState& s = Lib();
    int handle = wk::loadBitmapFromFile(file);
    wk::drawBitmap(s.ScrollSource, handle, 1, 1);
    long long width = sizeAt(s.ScrollViewSize, 0);
    // The check runs after the bitmap is drawn. It compares source width SW with view width W and
    // does not look at heights.
    if (sizeAt(s.ScrollSourceSize, 0) < width)
        FatalError(std::string("Pixmap to be scrolled is too narrow:\n") +
                   cformat("(needs to be wider than %d pixels.", narrow(width)));
}

void Scroll(const Value& step, const Value& horizontal) {
    if (!Lib().ScrollerInitialised) return;
    // A flag that is not a number, or is a number other than 1 or 0, leaves the position and view
    // untouched.
    if (!horizontal.isNum()) return;
    int n = cutInt(step);
    if (horizontal.num() == 1) ScrollHorizontal(n);
    else if (horizontal.num() == 0) ScrollVertical(n);
}

void ScrollHorizontal(int step) {
    LibraryState& s = Lib();
    long long last = sizeAt(s.ScrollSourceSize, 0);
    // Horizontal and vertical scrolling share the one ScrollPosition, so a vertical scroll
    // continues from the last horizontal position.
    long long p = wrapped(s.ScrollPosition, step, last);
    s.ScrollPosition = narrow(p);
    // The view's height is passed as the height of every column copy; ScrollVertical passes the
    // view's width in the same way.
    refresh(p, sizeAt(s.ScrollViewSize, 0), last, sizeAt(s.ScrollViewSize, 1),
            [](long long from, long long n, long long height, long long to) {
                BltColumns(narrow(from), narrow(n), narrow(height), narrow(to));
            });
}

void ScrollVertical(int step) {
    LibraryState& s = Lib();
    long long last = sizeAt(s.ScrollSourceSize, 1);
    long long p = wrapped(s.ScrollPosition, step, last);
    s.ScrollPosition = narrow(p);
    refresh(p, sizeAt(s.ScrollViewSize, 1), last, sizeAt(s.ScrollViewSize, 0),
            [](long long from, long long n, long long width, long long to) {
                BltRows(narrow(from), narrow(n), narrow(width), narrow(to));
            });
}

void BltColumns(int sx, int width, int height, int dx) {
    const LibraryState& s = Lib();
    // Source and destination rectangles have equal sizes, so the stretch is a plain copy; rows
    // always start at 1.
    wk::stretchBlt(s.ScrollView, dx, 1, width, height, s.ScrollSource, sx, 1, width, height, wk::SRCCOPY);
}

void BltRows(int sy, int height, int width, int dy) {
    const LibraryState& s = Lib();
    wk::stretchBlt(s.ScrollView, 1, dy, width, height, s.ScrollSource, 1, sy, width, height, wk::SRCCOPY);
}
