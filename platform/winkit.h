// WinKit: our own small window toolkit and platform services, over Qt.
//
// Every window, control and pixmap is named by an integer id, handed out from 1 upward in
// creation order. 0 means "none". An operation on an unknown or destroyed id does nothing
// (and a query answers 0).
//
// Colours are integers r + 256*g + 65536*b. Pixel coordinates are whole pixels, x to the
// right and y down, (0,0) the top-left of a pixmap or client area. Texts are Values (lists of
// character codes, 0-255, read as Latin-1); a C++ string converts to one implicitly. Flags are
// numbers: non-zero is true.
//
// Everything runs on the one GUI thread. Handlers run one at a time from the event loop, and
// inside the nested loop of a modal box (so timers tick behind a box).
//
// This header is the contract the library and the programs are written against; it includes
// no Qt header.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "value/value.h"

namespace wk {

// ---- kinds -------------------------------------------------------------------------------
constexpr int WINDOW = 1;        // top-level window
constexpr int PUSHBUTTON = 2;    // push button; its caption is its text
constexpr int AUTORADIO = 5;     // radio button: a click checks it and unchecks its siblings
constexpr int AUTOCHECKBOX = 6;  // check box: a click toggles it before its Click handler runs
constexpr int LTEXT = 18;        // static text, each line left-aligned, long lines wrapped
constexpr int CTEXT = 19;        // static text, each line centred, long lines wrapped
constexpr int MLETEXT = 24;      // multi-line edit: editable, word wrap, vertical scroll bar
constexpr int PIXMAP = 28;       // off-screen bitmap; never shown by itself
constexpr int Pixmap = PIXMAP;

// ---- events: setHandler(ids, event, routine); the routine gets (id, event, params) ----------
constexpr int Click = 4;   // params {}
constexpr int Close = 5;   // params {}; raised at most once per window
constexpr int Open = 13;   // params {}
constexpr int Timer = 16;  // params {timerId}
constexpr int Paint = 17;  // params {left, top, right, bottom}, right and bottom exclusive

// ---- positions and styles ----------------------------------------------------------------
// createEx's left and top: a number (negative allowed), DEFAULT_POSITION ("the system
// chooses") or the text "center" (centred in the desktop work area).
constexpr double DEFAULT_POSITION = 2147483648.0;
constexpr int Screen = -1;  // the whole display, for centerControl

constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr std::uint32_t WS_THICKFRAME = 0x00040000;  // sizing border
constexpr std::uint32_t WS_SYSMENU = 0x00080000;     // system menu and close box
constexpr std::uint32_t WS_CAPTION = 0x00C00000;
constexpr std::uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;  // a window's default style
constexpr std::uint32_t WS_EX_ACCEPTFILES = 0x10;         // a window's default extended style

// Colours.
constexpr int BLACK = 0;
constexpr int BLUE = 8388608;
constexpr int GREEN = 32768;
constexpr int RED = 128;
constexpr int MAGENTA = 8388736;
constexpr int BROWN = 28848;
constexpr int WHITE = 14737632;
constexpr int GRAY = 8421504;
constexpr int BRIGHTBLUE = 16711680;
constexpr int BRIGHTGREEN = 65280;
constexpr int BRIGHTRED = 255;
constexpr int BRIGHTMAGENTA = 16711935;
constexpr int PINK = 11579647;
constexpr int YELLOW = 65535;
constexpr int BRIGHTWHITE = 16777215;
constexpr int FACE_COLOR = 15790320;  // a window's default background, rgb(240,240,240)

// ---- objects ----------------------------------------------------------------------------
// createEx(kind, caption, parent, left, top, width, height, style, exStyle) -> id.
// Top-level window: hidden until WinMain, openWindow or setVisible shows it; width and height
// are its outer size with a nominal frame, so the client area is (width - 8) x (height - 27).
// Style 0 is WS_OVERLAPPEDWINDOW; a number adds to it; a list gives the OR of its items
// instead (a window without WS_SYSMENU has no close box and ignores close requests, except
// the main window, whose close request always acts as closeApp). Without WS_THICKFRAME
// the size is fixed. A parent of a window is its owner.
// Control: left and top in the parent's client area; visible from creation.
// Pixmap: only width and height count; a new pixmap is filled with black. A width or height
// of 0 or less makes a pixmap without pixels; one above MAX_PIXMAP_SIDE (or MAX_PIXMAP_BYTES in
// all) cannot be made.
// Failures end the program through the fatal-error box: "create():Invalid parent id." (a
// control whose parent is no window or control, or a window whose owner is no window),
// "Failed to acquire a hWnd when creating a control." (an unknown kind, or the system
// refuses), "CreateWindow in createWindow failed." (the system refuses a window), "A pixmap of
// W x H pixels cannot be made: ..." (too large, or no memory for it).
constexpr int MAX_PIXMAP_SIDE = 16384;
constexpr double MAX_PIXMAP_BYTES = 1024.0 * 1024 * 1024;  // 4 bytes a pixel
int createEx(int kind, const Value& caption, int parent, const Value& left, const Value& top,
             int width, int height, const Value& style, const Value& exStyle);
// createEx with the default extended style.
int create(int kind, const Value& caption, int parent, const Value& left, const Value& top,
           int width, int height, const Value& style);
// Destroys a window, control or pixmap; the children and owned windows of a window go with
// it, and their timers end. Safe inside the object's own handler.
void destroy(int id);
bool exists(int id);

// ---- windows, controls and the event loop ------------------------------------------------
// Raises the main window's Open while it is hidden; shows it (0: the normal state) unless it
// is already shown or was destroyed; repaints its whole client area (the first Paint) and
// gives it the focus; handles events until the main window has closed (closeApp, its close
// request, or destroy); then destroys every object and bitmap and returns.
void WinMain(int window, int showState);
// Closes the main window: raises its Close, destroys it, and ends the loop when the handler
// that called closeApp returns. A second call does nothing.
void closeApp();
// Raises Open, shows a top-level window in the normal state and paints it at once.
void openWindow(int window, int showState);
void setVisible(int id, int flag);  // at once, also before the parent is first shown
void setEnable(int id, int flag);
void setCheck(int id, int flag);    // radio button or check box; raises no Click
int isChecked(int id);              // 1 when checked, 0 otherwise
// The whole text of a multi-line edit ("\r\n" and "\n" both break lines; tabs advance to tab
// stops) or the caption of a label, button or window.
void setText(int id, const Value& text);
// Moves a window's outer rectangle to the centre of Screen (the whole display) or of another
// window: left = floor(W/2) - floor(w/2), top likewise. The size is kept.
void centerControl(int id, int relativeTo);
// The first icon of an ICO file becomes the window's icon. A missing file or one with no
// icon changes nothing and shows nothing.
void setIcon(int window, const Value& iconFile);
// The window's tip over its own client area (not over its controls), fetched each time it
// shows, at most 200 px wide. An empty text removes it.
void setHint(int id, const Value& text);
// The pointer's position now, in the window's client coordinates (not clipped): {x, y}.
Value getPointerRelPos(int window);
// 0: the screen width, 1: the screen height, in pixels; any other index 0.
int getSystemMetrics(int index);

// ---- events -------------------------------------------------------------------------------
// Binds the routine to the event of every control named (one id or a list of ids). A routine
// id that names no routine binds nothing.
void setHandler(const Value& ids, int event, int routine);
// Starts, or replaces and restarts, timer timerId of the window: every ms milliseconds (cut
// to whole ms; at least 10) the window's Timer is raised with {timerId}. Expiries never queue
// up; the first comes after the calling handler has returned. It ends with the window.
void setTimer(int window, int timerId, double ms);

// ---- routines -------------------------------------------------------------------------------
// The program's routine registry: handlers, the class library's methods and type predicates.
// Ids are handed out from 1 upward; a name registered again keeps its id and gets the new
// routine. arity -1 accepts any count.
using Routine = std::function<Value(std::span<const Value>)>;
int registerRoutine(std::string_view name, Routine routine, int arity = -1);
// An event handler, called with (control id, event id, parameter list); registered under its
// name as a routine of three arguments.
using Handler = void (*)(const Value& id, const Value& event, const Value& params);
int registerHandler(std::string_view name, Handler handler);
int routineId(std::string_view name);  // -1 when no routine has that name
bool isRoutine(int id);
int routineArity(int id);              // -1 for any count or an unknown id
std::string routineName(int id);       // "" for an unknown id
// Calls the routine with 1 to 18 arguments. An unknown id, a count outside 1..18 or one the
// routine does not take calls nothing and answers 0.
Value callRoutine(int id, std::span<const Value> args);

// ---- pixmaps, windows, colours and drawing -------------------------------------------------
// The drawing operations work on pixmaps and on a window's client surface, which keeps what
// is drawn into it until the system repaints that area.
// Pixmap: background for later drawing, no fill. Control or window: as setWindowBackColor.
void setBackColor(int id, int colour);
// Pixmap: record and fill the whole pixmap, every call. Control: its background, painted at
// once. Window: its background; the whole client area is repainted.
void setWindowBackColor(int id, int colour);
// Control: the colour of its text from the next painting on. Pixmap: the colour of later text.
void setTextColor(int id, int colour);
void setPenColor(int id, int colour);         // also the text colour
// Widths of 1 or less draw 1 px; a wider line is centred on the pixels of the thin one and has
// round ends, as a round pen draws it: every pixel whose centre lies within width / 2 of the
// segment between the end pixels' centres.
void setPenWidth(int id, int width);
int getPenWidth(int id);                      // the width last set (1 at first); 0 for an unknown id
void drawLine(int id, int x1, int y1, int x2, int y2);
// Sets the pen colour, then draws one solid 1-px line.
void drawLines(int id, int colour, int x1, int y1, int x2, int y2);
// A closed polygon through the points, each coordinate cut toward zero. The outline is always
// drawn in the pen colour, one pixel wide; when filled the inside too, in the same colour. A
// polygon with no area shows as a line. Points as a flat list x1, y1, x2, y2, ...
void drawPolygon(int id, bool filled, std::span<const double> flat);
// The same, with the points as a flat list or as a list of {x, y} pairs.
void drawPolygon(int id, bool filled, const Value& points);
int getPixel(int id, int x, int y);                  // 0 outside the pixels
void setPixel(int id, int x, int y, int colour);     // nothing outside the pixels
// The whole source pixmap, unscaled, with its top-left at (x, y), clipped to the destination.
void copyBlt(int dest, int x, int y, int src);
// Source rectangle to destination rectangle (equal sizes copy), clipped to the destination.
void stretchBlt(int dest, int dx, int dy, int dw, int dh, int src, int sx, int sy, int sw, int sh,
                std::uint32_t rop);
constexpr std::uint32_t SRCCOPY = 0xCC0020;

// ---- fonts and text ------------------------------------------------------------------------
// The font of a pixmap, window or control: face ("Times New Roman", "Ms Sans Serif", ...
// through fontconfig's metric-compatible faces), size in points (96 dpi; 10 pt is 13 px),
// attributes 1 bold, 2 italic. It stays set. A window's is the font of the text drawn on it;
// its controls keep their own.
void setFont(int id, const Value& face, double points, int attributes);
// The text with its top-left at (x, y) of {id, x, y}, in the text colour, background untouched.
void wPuts(const Value& where, const Value& text);
// The same with formatted(format, args).
void wPrintf(const Value& where, const Value& format, const Value& args);
int getTextHeight(int id, const Value& text);
int getTextWidth(int id, const Value& text);
Value getTextExtent(int id, const Value& text);  // {width, height}
Value getCharExtent(int id);                     // {average character width, height}
// printf over Values, in the C locale: args is one number, or a list whose items feed the
// conversions in turn (so a text is a list of character arguments: pass {"text"} for a
// "%s"). %d %i %x %X %o %c %e %E %f %g %G %s %% with flags, width and precision; %d of a
// fraction cuts it toward zero; %s of a number prints that character; a missing argument
// prints nothing. The format is never taken from the arguments.
std::string formatted(std::string_view format, const Value& args);

// ---- bitmaps -------------------------------------------------------------------------------
// Reads a Windows bitmap file (name relative to the working directory, "\" read as "/",
// case matched against the directory when needed) into a new handle (from 1 upward) on every
// call. On failure answers 0 after the warning box for the reader's message ("Unable to open
// '%s', in ReadDIB", "'%s' not a bitmap file, in ReadDIB", "Bitmap '%s' is corrupt, in
// ReadDIB" or "Early EOF in '%s', in ReadDIB", with the name as given), then for "LoadImage
// in loadBitmapFrom File failed.". Handles live until freeBitmap or until WinMain returns.
int loadBitmapFromFile(const Value& file);
// Releases the bitmap; an unknown handle does nothing. Its handle is not handed out again.
void freeBitmap(int bitmap);
// The whole bitmap, unscaled, top-left at (x, y), clipped to the target. Handle 0 (or any
// unknown handle) gives the warning "drawBitmap:GetObject failed." and draws nothing.
void drawBitmap(int target, int bitmap, int x, int y);

// ---- message boxes ---------------------------------------------------------------------------
// The toolkit's warning box offers Continue (the default), Ignore further warnings (no more
// warning boxes this run) and End program (ends with status 1).
constexpr std::uint32_t MB_OK = 0x0;
constexpr std::uint32_t MB_OKCANCEL = 0x1;
constexpr std::uint32_t MB_ABORTRETRYIGNORE = 0x2;
constexpr std::uint32_t MB_YESNOCANCEL = 0x3;
constexpr std::uint32_t MB_YESNO = 0x4;
constexpr std::uint32_t MB_RETRYCANCEL = 0x5;
constexpr std::uint32_t MB_ICONERROR = 0x10;
constexpr std::uint32_t MB_ICONQUESTION = 0x20;
constexpr std::uint32_t MB_ICONWARNING = 0x30;
constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
constexpr std::uint32_t MB_DEFBUTTON1 = 0x0;
constexpr std::uint32_t MB_DEFBUTTON2 = 0x100;
constexpr std::uint32_t MB_DEFBUTTON3 = 0x200;
constexpr std::uint32_t MB_TASKMODAL = 0x2000;
constexpr std::uint32_t MB_SETFOREGROUND = 0x10000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
// A modal box owned by the window (0: none) with plain text and the buttons, icon and default
// button of the flags; answers the button pressed. Escape answers OK or Cancel when the box
// has one, nothing otherwise. Answers 0 when the text or title is not a text. Every box goes
// through one responder: a person, a test's responder, or (WINKIT_UNATTENDED=1, or no display)
// the default button at once, logged as one line on standard error.
int MessageBoxA(int owner, const Value& text, const Value& title, std::uint32_t flags);
int GetActiveWindow();  // the active window's id, or 0

// ---- sound -----------------------------------------------------------------------------------
constexpr std::uint32_t SND_SYNC = 0x0;
constexpr std::uint32_t SND_ASYNC = 0x1;
constexpr std::uint32_t SND_NODEFAULT = 0x2;
constexpr std::uint32_t SND_LOOP = 0x8;
constexpr std::uint32_t SND_FILENAME = 0x20000;
// A PCM WAV file, or {file, flags} with the flags a number or a list OR-ed together; a file
// alone means SND_FILENAME | SND_ASYNC. Replaces what is playing; SND_LOOP repeats until
// replaced. Never waits, and is silent (no message) without an audio device, a display or a
// readable file.
void playSound(const Value& sound);

// ---- ending the program ------------------------------------------------------------------
// The fatal-error box: shows the text (no timer ticks behind it), then ends the program with
// status 1.
[[noreturn]] void abortErr(const std::string& text);
// Ends the program at once with the status: output flushed, no box, no further events.
[[noreturn]] void exitNow(int status);

// ---- console -----------------------------------------------------------------------------
void consoleWrite(std::string_view text);  // standard output
void errorWrite(std::string_view text);    // standard error (standard output flushed first)
// The command interpreter's pause: a prompt, then one key. Returns at once when standard input
// is closed or at its end, when unattended, and without a display (offscreen).
void pause();
// One more key, no prompt; returns at once as pause does.
void waitKey();

// ---- system ------------------------------------------------------------------------------
// Seconds since the program started, from a monotonic clock.
double clockSeconds();
// The version record {family, name, service-pack text, platformId, build, minor, major}, or
// {} when the system refuses. On Linux: platform id 4, family "Linux", name the distribution's
// PRETTY_NAME (or "Linux"), the kernel's version string, and build, minor and major from the
// kernel release ("6.1.0-18-amd64": 0, 1, 6).
Value versionQuery();
// The record from the system's fields, with the family and name rules for every platform id.
Value versionRecord(const std::string& csd, std::uint32_t platformId, std::uint32_t build,
                    std::uint32_t minor, std::uint32_t major, const std::string& systemName);
// This process's id, remembered after the first success; -1 when it cannot be had (the next
// request asks again).
int processIdQuery();
double w32abs(double x);
// Waits, handling no events; the windows' pending painting is shown first. 0 or less: none.
void sleep(int seconds);

// ---- random source -----------------------------------------------------------------------
// An integer from 1 to n with equal chances (n < 1 gives 1). Seeded from the clock at start,
// or from WINKIT_SEED when it is set.
int rand(int n);
void seedRandom(std::uint64_t seed);

}  // namespace wk
