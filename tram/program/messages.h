// The tram program's message utilities: five modal boxes, the About box, a colour setter for
// controls, the failure box and a popup that shows a text for some seconds.
//
// Every box is task-modal, owned by the window active when it opens, and shows its text and
// title as plain text: no caller's text is ever used as a format.
#pragma once

#include <cstdint>

#include "value/value.h"

// The popup's window style, {WS_CAPTION | WS_THICKFRAME}: set by InitMessageBoxes.
const Value& PopupStyle();
// The module's start-up: sets the popup style.
void InitMessageBoxes();

void InfoMessage(const Value& text, const Value& title);
// 1 for Yes, 0 for No (the default button); any other answer unchanged (0 when no box showed).
int AskMessage(const Value& text, const Value& title);
// Abort 0, Retry 1 (the default), Ignore 2; -3 when no box showed.
int AbortRetryIgnoreMessage(const Value& text, const Value& title);
// Retry 1 (the default), Cancel 2; any other answer unchanged.
int RetryCancelMessage(const Value& text, const Value& title);
void WarnMessage(const Value& text, const Value& title);

// The About box: the About text with the credit and the years put in unchanged, titled
// "About the \"name\" Program".
void AboutProgram(const Value& name, const Value& years, const Value& credit);
// The About text as AboutProgram shows it.
std::string AboutText(const Value& years, const Value& credit);

// Text colour, then background colour of a control; fractions are cut toward zero.
void SetColor(int id, const Value& textColour, const Value& backColour);

// The failure box; the code is not read. Answers 0.
int MyCrashRoutine(const Value& code);

// A window of the given size {w, h}, centred on the screen, with the title as its caption and
// the text on a label in the colour, shown for the whole seconds (fraction cut) and destroyed.
// No events are handled meanwhile.
void TimedMessage(int owner, const Value& size, const Value& text, const Value& title,
                  const Value& seconds, const Value& colour);
// TimedMessage's window, shown with its label, before the wait: answers the window's id.
int OpenTimedPopup(int owner, const Value& size, const Value& text, const Value& title, const Value& colour);
