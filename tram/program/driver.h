// The tram program's animation: the open handler builds the world, sizes the pictures, shows
// the system report and starts the timers; each tick of timer 1 draws one frame.
#pragma once

#include "value/value.h"

// Handlers (control, event, parameters).
void DrawWindow_onOpen(const Value& control, const Value& event, const Value& params);
// Timer 1 (a whole number): DriveTram, then MeanTimeGather; timer 2: TramSound2; any other id,
// or a number with a fraction: nothing.
void DrawWindow_onTime(const Value& control, const Value& event, const Value& params);

void Initialize();
// One frame: the band one step on, the right-moving tram, the standard and the left-moving tram
// wrapped, moved and drawn in this order, the frame shown, then a zoom step while one runs.
void DriveTram();
// 1, 2 or 3 for the first checked of Slow, Faster, Fastest; 0 when none is.
int CheckSpeed();
// Non-zero (a fraction cut toward zero): the running step tables; zero: the trams stand.
void ToggleSpeed(const Value& on);
// Resizes the three pictures, once.
void CreateObjects();
