// ScrollerDemo: a band picture scrolls through a 320 x 248 view, one pixel to the right per
// tick with wrap-around, under a red ten-pointed star that runs down and up a track through the
// view, turning as it goes; the library's status report opens beside it.
//
// The program is this library plus a thin main(): tests run the start-up, open the window with
// the toolkit's test hooks and fire the handlers themselves.
#pragma once

#include "value/value.h"

struct ScrollerDemoState {
    // Constants, set by the start-up (VIEW_POSITION and PICTURE_FILE from the start).
    Value VIEW_POSITION = L(108, 8);  // where the view is copied into the window
    Value PICTURE_FILE = "Resources\\Brennock.bmp";
    Value WindowSize;    // {449, 300}: outer size of the window
    Value ViewSize;      // {320, 248}
    Value ViewViewport;  // {{1,1}, ViewSize}
    Value ViewWorld;     // {{0,0},{20,20}}
    Value SourceSize;    // {1680, 465}
    Value AboutText;

    // Controls.
    int MainWindow = 0;
    int ViewPixmap = 0;
    int AboutLabel = 0;
    int SourcePixmap = 0;
    int QuitPushButton = 0;

    // The star, from the window's Open on; replaced by the drawn and turned object every tick.
    Value StarObject;
};

ScrollerDemoState& ScrollerDemo();

// The handlers, registered under their own names for setHandler.
void RegisterScrollerDemoRoutines();
// Everything before the event loop: the constants, the window (centred in the work area),
// both pixmaps, the label and the button, the label's colours, the icon and the handlers.
// Returns the window.
int StartScrollerDemo();
// The whole program: the start-up, then the event loop. Returns the exit status.
int RunScrollerDemo();

// The band into the source, the scroller over the view, the star and the frame timer.
void Initialize();
// StarObject: a red ten-pointed star of radius 4.5 on a 200-point track down and up the view,
// run backwards at its end.
void CreateStarStructure();

// Handlers: (control, event, parameters).
void MainWindow_onOpen(const Value& control, const Value& event, const Value& params);
void MainWindow_onTime(const Value& control, const Value& event, const Value& params);
void QuitPushButton_onClick(const Value& control, const Value& event, const Value& params);
