/*
 * Holds the star demo's single state object and builds everything the demo needs before the event
 * loop: the constants, the window and its controls, and the handler bindings. Handlers are
 * registered under names and then bound through routineId with the same strings. Both buttons
 * share one click handler, bound through a list of their two ids. Running is reset to false, so
 * clicks on the display do nothing until Run is pressed.
 */
#include "star_demo.h"

#include "library/types/libstate.h"
#include "platform/winkit.h"

using namespace wk;

StarDemoState& StarDemo() {
    static StarDemoState state;
    return state;
}

namespace {
void setConstants(StarDemoState& s) {
    s.StarViewport = L(L(1, 1), L(485, 304));
    s.StarWorld = L(L(0, 0), L(10, 6));
    s.DISPLAY_POSITION = L(4, 4);
    s.StarColours = L(YELLOW, BRIGHTRED, BRIGHTBLUE, PINK);
    // The records are the face, the nose, and then each eye's white before its pupil. Each pupil
    // shares its white's centre, at (-0.6, 0.6) or (0.6, 0.6).
    s.MrSmileyData = L(L(BROWN, 200, L(0, 0), 2.0),
                       L(BRIGHTRED, 20, L(0, 0), 0.4),
                       L(WHITE, 40, L(-0.6, 0.6), 0.3),
                       L(BLUE, 20, L(-0.6, 0.6), 0.1),
                       L(WHITE, 40, L(0.6, 0.6), 0.3),
                       L(BLUE, 20, L(0.6, 0.6), 0.1));
}

void createControls(StarDemoState& s) {
    s.StarWindow = createEx(WINDOW, "Star Window with Mr Smiley PolyPic", 0, DEFAULT_POSITION,
                            DEFAULT_POSITION, 510, 394, L(0xC40000), 0);
    Value size = s.StarViewport[1];
    // The display pixmap's size is the viewport's far corner, 485 by 304 pixels.
    s.DisplayPixmap = createEx(PIXMAP, "", s.StarWindow, s.DISPLAY_POSITION.x(), s.DISPLAY_POSITION.y(),
                               cutInt(size.x()), cutInt(size.y()), 0, 0);
    s.RunButton = createEx(PUSHBUTTON, "Run", s.StarWindow, 104, 325, 88, 28, 0, 0);
    s.ExitButton = createEx(PUSHBUTTON, "Exit", s.StarWindow, 244, 325, 88, 28, 0, 0);
    s.HintLabel = createEx(CTEXT, "Click on Display", s.StarWindow, 150, 308, 200, 20, 0, 0);
}

void bindHandlers(const StarDemoState& s) {
    setHandler(s.StarWindow, Timer, routineId("StarWindow_onTimer"));
    // A list of ids binds one handler to both buttons; Buttons_onClick tells them apart by id.
    setHandler(L(s.RunButton, s.ExitButton), Click, routineId("Buttons_onClick"));
    setHandler(s.StarWindow, Click, routineId("StarWindow_onClick"));
    setHandler(s.StarWindow, Paint, routineId("StarWindow_onPaint"));
    setHandler(s.StarWindow, Open, routineId("StarWindow_onOpen"));
}
}  // namespace

void RegisterStarDemoRoutines() {
    registerHandler("StarWindow_onTimer", StarWindow_onTimer);
    registerHandler("Buttons_onClick", Buttons_onClick);
    registerHandler("StarWindow_onClick", StarWindow_onClick);
    registerHandler("StarWindow_onPaint", StarWindow_onPaint);
    registerHandler("StarWindow_onOpen", StarWindow_onOpen);
}

int StartStarDemo() {
    SetLibraryPI(PI_FULL);
    RegisterStarDemoRoutines();
    StarDemoState& s = StarDemo();
    setConstants(s);
    // Running starts false, so ChangeMrSmileyPosition ignores clicks until Run sets it.
    s.Running = false;
    createControls(s);
    centerControl(s.StarWindow, Screen);
    // The hint stays hidden until Run shows it.
    setVisible(s.HintLabel, 0);
    bindHandlers(s);
    return s.StarWindow;
}

int RunStarDemo() {
    WinMain(StartStarDemo(), 0);
    return 0;
}
