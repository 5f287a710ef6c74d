// Frame timing and sound. While "Check Time" is checked each frame adds the time since the
// previous sample, up to 100 samples; at close the mean of the samples after the first nine is
// reported. Each tick of timer 2 plays the tram sound once while "Sound" is checked.
#pragma once

#include <string>

#include "value/value.h"

void MeanTimeGather();
// With "Check Time" checked and at least 10 samples: drops the first nine and shows the mean.
// Fewer than 10 samples show nothing.
void MeanTimeShow();
// "Mean time per frame = %4.2g sec." of the mean.
std::string MeanTimeText(double mean);
void DrawWindow_onClose(const Value& control, const Value& event, const Value& params);

void TramSound2();
// A looping tram sound, started once while "Sound" is checked. Nothing calls it.
void TramSound1();
// The band one pixel faster per call, back to ScrollRestore past 300. Nothing calls it.
void AccelerateScroll();
