// Test hooks of the toolkit: tests and scripted runs reach the program's ends, its console,
// its boxes, timers, pointer, clock and system facts, and its pixels and controls, without a
// person and without a display.
#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "value/value.h"

class QWidget;

namespace wk::test {

// ---- ends and console ------------------------------------------------------------------------
// While catching, abortErr and exitNow throw Ended instead of ending the process. (Do not let
// it pass through Qt's event dispatch: fire handlers directly, e.g. with fireTimer.)
struct Ended {
    int status;
    std::string text;  // the fatal box's text; empty for exitNow
};
void catchEnds(bool on);

// While capturing, console output is kept instead of written; each pause is kept as "<pause>"
// and each extra key as "<key>".
void captureConsole(bool on);
std::string takeConsole();  // what was captured so far, emptied

// ---- boxes -----------------------------------------------------------------------------------
// Every box of the toolkit, as the responder sees it.
enum class BoxKind { Message, Fatal, Warning };
struct BoxRequest {
    BoxKind kind = BoxKind::Message;
    std::string title;
    std::string text;
    std::uint32_t flags = 0;   // MessageBoxA's flags; 0 for the toolkit's own boxes
    std::vector<int> buttons;  // the answers offered, in order (IDOK ... for messages)
    int defaultButton = 0;
    int escapeButton = 0;      // what Escape answers; 0: Escape does nothing
    int icon = 0;              // MB_ICON... (0x10 for the fatal box)
    int owner = 0;             // window id, 0 for none
};
// The warning box's answers.
constexpr int WARN_CONTINUE = 1;
constexpr int WARN_IGNORE = 2;  // no more warning boxes this run
constexpr int WARN_END = 3;     // ends the program with status 1
using Responder = std::function<int(const BoxRequest&)>;
// Answers every box in place of a person (an empty responder removes it). Without one, an
// unattended or headless run answers each box with WINKIT_ANSWERS (a comma list of numbers or
// of OK, CANCEL, ABORT, RETRY, IGNORE, YES, NO, CONTINUE, IGNORE_FURTHER, END, consumed in
// order; an answer the box does not offer counts as its default) or else its default button,
// after WINKIT_BOX_DELAY_MS of handled events, and logs one line on standard error:
//   winkit box kind=message title="System" text="Sys: Linux\n..." answer=OK
void setResponder(Responder responder);

// ---- events ----------------------------------------------------------------------------------
// Raises the window's Timer as an expiry of that timer would; false (and nothing raised) when
// the timer is not running.
bool fireTimer(int window, int timerId);
int timerInterval(int window, int timerId);  // whole ms; -1 when not running
// WinMain without its loop: Open, show, first Paint, focus. False when no main window is left.
bool openMainWindow(int window);
bool loopEnded();  // closeApp has closed the main window
void endMain();    // WinMain's ending: every object and bitmap destroyed
// A close request from the window manager (the close box, Alt+F4).
void requestClose(int window);
// The system asks for the area again (all of the client area when the rectangle is empty):
// it is erased and the window's Paint raised when it is next painted.
void expose(int window, int left = 0, int top = 0, int width = 0, int height = 0);
// The pointer at (x, y) of the window's client area, for getPointerRelPos.
void setPointer(int window, int x, int y);

// ---- clock, system, sound ----------------------------------------------------------------------
void setClock(std::function<double()> seconds);        // empty: the real clock
void setVersionQuery(std::function<Value()> query);    // empty: the system's
// -1 from the source means "cannot be had"; resets the remembered id.
void setProcessIdSource(std::function<int()> source);
struct SoundCall {
    std::string file;  // as the program gave it
    std::uint32_t flags;
};
std::vector<SoundCall> takeSounds();  // playSound calls so far, emptied
// The offscreen screen's size in pixels (it is 800 x 800 otherwise); call before anything
// else of the toolkit.
void screenSize(int width, int height);
// While on, creating a window or control fails as if the system refused.
void refuseCreation(bool on);

// ---- pixels and controls ---------------------------------------------------------------------
// The image of a pixmap or a window's client surface (a null image for an unknown id).
QImage image(int id);
// A window's client area as shown, controls included, or a control as shown; a pixmap's image.
// Pending painting is done first.
QImage grab(int id);
QWidget* widget(int id);  // null for a pixmap or an unknown id
int bitmapCount();        // bitmaps loaded and not yet freed

// One window, control or pixmap as a test compares it with a table.
struct ControlInfo {
    int id = 0;
    int kind = 0;
    int parent = 0;
    std::string caption;   // window title, control caption or text
    int x = 0, y = 0, width = 0, height = 0;  // controls: in the parent's client area; windows:
                                              // the outer rectangle; pixmaps: 0, 0 and the size
    int clientWidth = 0, clientHeight = 0;    // windows
    bool visible = false;  // wanted visible (a control of a hidden window can be)
    bool enabled = false;
    bool checked = false;
    bool closeBox = false;
    int textColour = -1;  // -1: the toolkit's default
    int backColour = -1;
    std::string font;     // "family pixelSize [bold] [italic]"
};
// The window and its controls and owned windows, in id order; every object for 0.
std::vector<ControlInfo> controls(int window);
// The same, one line per object:
//   3 AUTORADIO parent=1 "Slow" 14,452 80x20 visible enabled checked text=14737632 back=8388608 font="Liberation Sans 11"
std::string dumpControls(int window);
// (WINKIT_DUMP set: closeApp writes it for every object on standard error.)
const char* kindName(int kind);

// Colour integer <-> QRgb.
QRgb toRgb(int colour);
int fromRgb(QRgb rgb);

}  // namespace wk::test
