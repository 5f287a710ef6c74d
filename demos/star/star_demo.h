// StarDemo: a window whose display shows, four times a second once "Run" is pressed, a magenta
// field with four to ten random five-pointed stars and a smiley on top; a click on the display
// moves the smiley to the pointer from the next frame on.
//
// The program is this library plus a thin main(): tests run the start-up, open the window with
// the toolkit's test hooks and fire the handlers themselves.
#pragma once

#include "value/value.h"

struct StarDemoState {
    // Constants, set by the start-up.
    Value StarViewport;      // {{1,1},{485,304}}: the viewport, and the display pixmap's size
    Value StarWorld;         // {{0,0},{10,6}}
    Value DISPLAY_POSITION;  // {4,4}: where the display is copied into the window
    Value StarColours;       // the stars' fill colours
    Value MrSmileyData;      // {colour, steps, centre, radius} of the smiley's circles

    // Controls.
    int StarWindow = 0;
    int DisplayPixmap = 0;
    int RunButton = 0;
    int ExitButton = 0;
    int HintLabel = 0;

    // The smiley (from the window's Open on) and whether "Run" has been pressed.
    Value MrSmiley;
    Value MrSmileyPosition;
    bool Running = false;
};

StarDemoState& StarDemo();

// The handlers, registered under their own names for setHandler.
void RegisterStarDemoRoutines();
// Everything before the event loop: full-precision PI, the constants, the window and its
// controls (centred on the display, the label hidden), the handlers. Returns the window.
int StartStarDemo();
// The whole program: the start-up, then the event loop. Returns the exit status.
int RunStarDemo();

// The smiley.
void CreateMrSmiley();          // builds MrSmiley about its origin; position {5,3}
void DrawMrSmiley();            // a translated copy at MrSmileyPosition, unclipped
void ChangeMrSmileyPosition();  // to the pointer, when running and inside the display

// One frame: the stars and the smiley into the display pixmap, the copy into the window, and
// the frame timer set again.
void DrawImage();

// Handlers: (control, event, parameters).
void StarWindow_onTimer(const Value& control, const Value& event, const Value& params);
void Buttons_onClick(const Value& control, const Value& event, const Value& params);
void StarWindow_onClick(const Value& control, const Value& event, const Value& params);
void StarWindow_onPaint(const Value& control, const Value& event, const Value& params);
void StarWindow_onOpen(const Value& control, const Value& event, const Value& params);
