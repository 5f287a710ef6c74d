/*
 * Checks object creation: ids, window placement with its frame, centring, how styles map to Qt
 * window flags, the controls inside a window, and clamping of extreme coordinates. It also covers
 * pixmaps, failures that end through the fatal box, and what destroy takes with it. endingText
 * turns an ending into text: with test::catchEnds on, the ending throws test::Ended, and the test
 * reads its status and text instead of the process exiting.
 */
#include <gtest/gtest.h>

#include <climits>

#include <QWidget>

#include "helpers.h"

using namespace wk;

namespace {
// left and top are Values, so the string "center" can be passed as well as numbers.
int window(const Value& left = 10, const Value& top = 20, int w = 400, int h = 300, const Value& style = 0) {
    return createEx(WINDOW, "Main", 0, left, top, w, h, style, 0);
}

// Returns "status: text" for an ending, or "no end". Catching is switched off again on both the
// ending and the normal return.
std::string endingText(const std::function<void()>& f) {
    test::catchEnds(true);
    try {
        f();
    } catch (const test::Ended& e) {
        test::catchEnds(false);
        return std::to_string(e.status) + ": " + e.text;
    }
    test::catchEnds(false);
    return "no end";
}
}  // namespace

// Windows, pixmaps and controls share one counter, so the ids in this test are 1, 2 and 3.
TEST(Objects, IdsRunFromOneInCreationOrderAcrossKinds) {
    int w = window();
    int pm = newPixmap(10, 10);
    int b = createEx(PUSHBUTTON, "Go", w, 1, 1, 50, 20, 0, 0);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(pm, 2);
    EXPECT_EQ(b, 3);
}

TEST(Objects, WindowOuterSizeHasTheNominalFrame) {
    int w = window(10, 20, 510, 394);
    QWidget* q = test::widget(w);
    // The 510 x 394 outer size leaves a 502 x 367 widget, 8 less across and 27 less down, and
    // test::controls reports both sizes.
    EXPECT_EQ(q->size(), QSize(502, 367));
    EXPECT_EQ(q->pos(), QPoint(10, 20));
    EXPECT_FALSE(q->isVisible());
    auto info = test::controls(w).at(0);
    EXPECT_EQ(info.width, 510);
    EXPECT_EQ(info.height, 394);
    EXPECT_EQ(info.clientWidth, 502);
    EXPECT_EQ(info.clientHeight, 367);
}

TEST(Objects, CentreIsInTheWorkAreaWithItsMinusOne) {
    // the offscreen screen is 800 x 800
    int w = window("center", "center", 449, 300);
    // The 800 x 800 screen gives a work area whose minus one is 399, and half of 449 cut to whole
    // pixels is 224. So the window sits at 175,249.
    EXPECT_EQ(test::widget(w)->pos(), QPoint(399 - 224, 399 - 150));
    // Negative places are kept as given.
    int negative = window(-1, -7);
    EXPECT_EQ(test::widget(negative)->pos(), QPoint(-1, -7));
}

TEST(Objects, StylesGiveTheCloseBoxAndTheSizingBorder) {
    auto flags = [](int id) { return test::widget(id)->windowFlags(); };
    int standard = window(0, 0, 300, 200, 0);
    int noClose = window(0, 0, 300, 200, L(0x00C40000));
    // Caption and system menu without a sizing border give equal minimum and maximum sizes. The
    // no-close-box style keeps them different, so that window stays resizable.
    int fixed = window(0, 0, 300, 200, L(WS_CAPTION, WS_SYSMENU));
    EXPECT_TRUE(flags(standard) & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags(standard) & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(test::controls(standard)[0].closeBox);
    EXPECT_FALSE(flags(noClose) & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags(noClose) & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags(noClose) & Qt::WindowTitleHint);
    EXPECT_FALSE(test::controls(noClose)[0].closeBox);
    EXPECT_NE(test::widget(noClose)->minimumSize(), test::widget(noClose)->maximumSize());
    EXPECT_EQ(test::widget(fixed)->minimumSize(), test::widget(fixed)->maximumSize());
}

TEST(Objects, ControlsSitInTheClientAreaVisibleFromCreation) {
    int w = window();
    int b = createEx(PUSHBUTTON, "Quit", w, 12, 228, 88, 28, 0, 0);
    int t = createEx(CTEXT, "About", w, 5, 10, 100, 125, 0, 0);
    QWidget* q = test::widget(b);
    EXPECT_EQ(q->parentWidget(), test::widget(w));
    EXPECT_EQ(q->geometry(), QRect(12, 228, 88, 28));
    EXPECT_FALSE(q->isHidden());
    // Each line of the dump gives the id, kind, parent, text, place, size, client size for
    // windows, close box, visibility, enabled state and font.
    EXPECT_EQ(test::dumpControls(w),
              "1 WINDOW parent=0 \"Main\" 10,20 400x300 client=392x273 closebox hidden enabled font=\"Liberation Sans 11\"\n"
              "2 PUSHBUTTON parent=1 \"Quit\" 12,228 88x28 visible enabled font=\"Liberation Sans 11\"\n"
              "3 CTEXT parent=1 \"About\" 5,10 100x125 visible enabled font=\"Liberation Sans 11\"\n");
    (void)t;
}

TEST(Objects, PlacesAndSizesOfAnyMagnitudeAreTakenSafely) {
    // An INT_MIN width gives a 0 x 0 widget.
    int tiny = window(10, 20, INT_MIN, 5);
    EXPECT_EQ(test::widget(tiny)->size(), QSize(0, 0));
    int far = window(2147483647.0, -2147483648.0, 400, 300);
    // x at the int limit and y at -3e9, beyond int, are clamped to plus and minus QWIDGETSIZE_MAX,
    // while the height stays 28.
    int b = createEx(PUSHBUTTON, "b", far, 2147483647.0, -3e9, INT_MAX, 28, 0, 0);
    EXPECT_EQ(test::widget(b)->x(), QWIDGETSIZE_MAX);
    EXPECT_EQ(test::widget(b)->y(), -QWIDGETSIZE_MAX);
    EXPECT_EQ(test::widget(b)->height(), 28);
    // Centring between these extreme windows must simply return.
    centerControl(tiny, far);
}

TEST(Objects, PixmapsIgnoreParentAndPosition) {
    int w = window();
    // A pixmap given a parent and a place gets no widget and adds no child to w, but keeps its
    // size.
    int pm = createEx(PIXMAP, "", w, 108, 8, 320, 248, 0, 0);
    EXPECT_EQ(test::widget(pm), nullptr);
    EXPECT_EQ(test::image(pm).size(), QSize(320, 248));
    EXPECT_TRUE(test::widget(w)->children().isEmpty() || test::widget(w)->findChildren<QWidget*>().isEmpty());
}

TEST(Objects, CreationFailuresEndThroughTheFatalBox) {
    int w = window();
    int pm = newPixmap(4, 4);
    // Controls need a parent window: 0 and a pixmap are both refused, and so is an unknown window
    // id such as 999.
    EXPECT_EQ(endingText([] { createEx(PUSHBUTTON, "x", 0, 0, 0, 10, 10, 0, 0); }), "1: create():Invalid parent id.");
    EXPECT_EQ(endingText([&] { createEx(AUTOCHECKBOX, "x", pm, 0, 0, 10, 10, 0, 0); }),
              "1: create():Invalid parent id.");
    EXPECT_EQ(endingText([] { createEx(WINDOW, "x", 999, 0, 0, 10, 10, 0, 0); }), "1: create():Invalid parent id.");
    // An unknown kind gets the control-creation message instead.
    EXPECT_EQ(endingText([&] { createEx(77, "x", w, 0, 0, 10, 10, 0, 0); }),
              "1: Failed to acquire a hWnd when creating a control.");
    // While refuseCreation is on, every window or control fails with its own message.
    test::refuseCreation(true);
    EXPECT_EQ(endingText([] { window(); }), "1: CreateWindow in createWindow failed.");
    EXPECT_EQ(endingText([&] { createEx(LTEXT, "x", w, 0, 0, 10, 10, 0, 0); }),
              "1: Failed to acquire a hWnd when creating a control.");
    test::refuseCreation(false);
}

TEST(Objects, PixmapsAboveTheSizeLimitEndThroughTheFatalBox) {
    const int next = newPixmap(1, 1) + 1;
    // Exactly MAX_PIXMAP_SIDE on one side is allowed. The messages below show the limit is 16384.
    EXPECT_EQ(test::image(createEx(PIXMAP, "", 0, 0, 0, MAX_PIXMAP_SIDE, 2, 0, 0)).size(), QSize(MAX_PIXMAP_SIDE, 2));
    EXPECT_EQ(test::image(createEx(PIXMAP, "", 0, 0, 0, 3, MAX_PIXMAP_SIDE, 0, 0)).size(), QSize(3, MAX_PIXMAP_SIDE));
    EXPECT_TRUE(test::image(createEx(PIXMAP, "", 0, 0, 0, INT_MAX, 0, 0, 0)).isNull());  // no pixels, nothing asked
    EXPECT_EQ(endingText([] { createEx(PIXMAP, "", 0, 0, 0, 32768, 32768, 0, 0); }),
              "1: A pixmap of 32768 x 32768 pixels cannot be made: at most 16384 on a side.");
    EXPECT_EQ(endingText([] { createEx(PIXMAP, "", 0, 0, 0, 10, MAX_PIXMAP_SIDE + 1, 0, 0); }),
              "1: A pixmap of 10 x 16385 pixels cannot be made: at most 16384 on a side.");
    EXPECT_EQ(endingText([] { createEx(PIXMAP, "", 0, 0, 0, INT_MAX, INT_MAX, 0, 0); }),
              "1: A pixmap of 2147483647 x 2147483647 pixels cannot be made: at most 16384 on a side.");
    // The three accepted pixmaps took next to next + 2, so next + 3 would exist only if a refused
    // pixmap had taken an id.
    EXPECT_FALSE(exists(next + 3));  // a refused pixmap takes no id
}

TEST(Objects, TheFatalBoxEndsTheProcessWithStatusOne) {
    // Without catchEnds the fatal box writes a "winkit box" line to stderr and exits with status
    // 1.
    EXPECT_EXIT(
        {
            window();
            createEx(PUSHBUTTON, "x", 0, 0, 0, 10, 10, 0, 0);
        },
        testing::ExitedWithCode(1), "winkit box kind=fatal title=\"Fatal Error\" text=\"create\\(\\):Invalid parent id.\"");
}

TEST(Objects, DestroyTakesControlsAndOwnedWindowsAlongButNotPixmaps) {
    int w = window();
    int b = createEx(PUSHBUTTON, "b", w, 0, 0, 10, 10, 0, 0);
    // owned has w as its parent, and label sits in owned, so destroying w must remove both.
    int owned = create(WINDOW, "popup", w, 0, 0, 100, 100, L(0x00C40000));
    int label = create(LTEXT, "", owned, 1, 1, 200, 100, 0);
    int pm = createEx(PIXMAP, "", w, 0, 0, 5, 5, 0, 0);
    int other = window();
    setTimer(w, 1, 100);
    destroy(w);
    for (int id : {w, b, owned, label}) EXPECT_FALSE(exists(id)) << id;
    EXPECT_TRUE(exists(pm));
    EXPECT_TRUE(exists(other));
    // The window's timer goes with it.
    EXPECT_FALSE(test::fireTimer(w, 1));
    // later calls on the ids do nothing
    setText(b, "x");
    setVisible(w, 1);
    copyBlt(w, 0, 0, pm);
    destroy(w);
    // isChecked on a destroyed id gives 0.
    EXPECT_EQ(isChecked(b), 0);
}
