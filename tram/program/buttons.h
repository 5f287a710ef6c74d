// The tram program's click handlers: Zoom, Start, Stop, Info, the Info window's Close, Exit,
// and About.
#pragma once

#include "value/value.h"

// Tells the six controls apart by the control id; any other id does nothing.
void Buttons_onClick(const Value& control, const Value& event, const Value& params);
void AboutButton_onClick(const Value& control, const Value& event, const Value& params);

// The Info window's text: the history followed directly by the note on the scenery.
Value InfoWindowText();
