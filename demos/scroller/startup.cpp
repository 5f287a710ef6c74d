/*
 * Holds the scroller demo's single state object and builds everything the demo needs before the
 * event loop: the constants, the controls, the label's colours, the icon and the handler bindings.
 * Handlers are registered under names first, and bindHandlers then finds them through routineId
 * with the same strings, so the two lists must agree. The view and source pixmaps are both created
 * at VIEW_POSITION; the source takes the band's full size.
 */
#include "library/types/libstate.h"
#include "platform/winkit.h"
#include "scroller_demo.h"

using namespace wk;

ScrollerDemoState& ScrollerDemo() {
    static ScrollerDemoState state;
    return state;
}

namespace {
void setConstants(ScrollerDemoState& s) {
    s.WindowSize = L(449, 300);
    s.ViewSize = L(320, 248);
    s.ViewViewport = L(L(1, 1), s.ViewSize);
    s.ViewWorld = L(L(0, 0), L(20, 20));
    s.SourceSize = L(1680, 465);
    s.AboutText = Value(std::string("\nScroller Test #1 \nDemo of pixmap scrolling with an object ") +
                        "drawn over it.\n\n" + "Ombrelia + WinKit\n+\nVorn2014\n\n");
}

// Reads element i of a pair as an int; for example, at(L(449, 300), 1) gives 300.
int at(const Value& pair, int i) { return cutInt(pair[static_cast<std::size_t>(i)]); }

void createControls(ScrollerDemoState& s) {
    s.MainWindow = createEx(WINDOW, "Scroller Test #1", 0, "center", "center", at(s.WindowSize, 0),
                            at(s.WindowSize, 1), 0, 0);
    s.ViewPixmap = createEx(PIXMAP, "", s.MainWindow, s.VIEW_POSITION[0], s.VIEW_POSITION[1],
                            at(s.ViewSize, 0), at(s.ViewSize, 1), 0, 0);
    s.AboutLabel = createEx(CTEXT, s.AboutText, s.MainWindow, 5, 10, 100, 125, 0, 0);
    s.SourcePixmap = createEx(PIXMAP, "", s.MainWindow, s.VIEW_POSITION[0], s.VIEW_POSITION[1],
                              at(s.SourceSize, 0), at(s.SourceSize, 1), 0, 0);
    s.QuitPushButton = createEx(PUSHBUTTON, "Quit", s.MainWindow, 12, 228, 88, 28, 0, 0);
}

void bindHandlers(const ScrollerDemoState& s) {
    setHandler(s.MainWindow, Timer, routineId("MainWindow_onTime"));
    setHandler(s.QuitPushButton, Click, routineId("QuitPushButton_onClick"));
    setHandler(s.MainWindow, Open, routineId("MainWindow_onOpen"));
}
}  // namespace

void RegisterScrollerDemoRoutines() {
    registerHandler("MainWindow_onTime", MainWindow_onTime);
    registerHandler("QuitPushButton_onClick", QuitPushButton_onClick);
    registerHandler("MainWindow_onOpen", MainWindow_onOpen);
}

int StartScrollerDemo() {
    SetLibraryPI(PI_TEN_DIGITS);
    // This must come before bindHandlers, which resolves these same names with routineId.
    RegisterScrollerDemoRoutines();
    ScrollerDemoState& s = ScrollerDemo();
    // The constants must be set before createControls, which sizes the window and both pixmaps
    // from them.
    setConstants(s);
    createControls(s);
    // Gives the label a dark red back with white text.
    setWindowBackColor(s.AboutLabel, 0x660000);
    setTextColor(s.AboutLabel, WHITE);
    setIcon(s.MainWindow, "Resources\\ombrelia.ico");
    bindHandlers(s);
    return s.MainWindow;
}

int RunScrollerDemo() {
    WinMain(StartScrollerDemo(), 0);
    return 0;
}
