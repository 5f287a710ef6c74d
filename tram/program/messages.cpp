/*
 * Shows the program's message boxes and popups through the Windows message-box call and the WinKit
 * controls. Each box helper passes fixed flags to box and turns the pressed button into a small
 * number. The About and failure texts are built by joining fixed pieces. The popup's window style
 * lives in module state that InitMessageBoxes fills.
 */
#include "tram/program/messages.h"

#include <cmath>
#include <string>

#include "platform/winkit.h"

namespace {
using namespace wk;

struct MessageModule {
    // This stays an empty list until InitMessageBoxes runs. PopupStyle hands out a reference, so
    // each caller sees the value current at its call.
    Value popupStyle = L();
};
MessageModule& module() {
    static MessageModule m;
    return m;
}

const char* const kAboutPieces[] = {
    "A program written in the Ombrelia programming language,\n",
    "\tusing the WinKit Library (K. Widgetwright et al.).\n",
    "%s",
    "by the author, %s\n",
    "quirn.tram@brennock.example        Brennock, Quirnland\n\n",
    "For more information about Ombrelia go to: ombrelia.example",
};

const char* const kFailurePieces[] = {
    "PROGRAM ABORTING\n\n",
    "An unexpected error has occurred and the program must close down.\n\n",
    "Please make a note of any cryptic message that may now appear and ",
    "let me know about it at:\n\n",
    "quirn.tram@brennock.example",
};

template <std::size_t N>
std::string joined(const char* const (&pieces)[N]) {
    std::string out;
    for (const char* p : pieces) out += p;
    return out;
}

int box(const Value& text, const Value& title, std::uint32_t flags) {
    // The owner is whichever window is active when the box opens. The result is the button id the
    // call returns.
    return MessageBoxA(GetActiveWindow(), text, title, flags);
}
}  // namespace

const Value& PopupStyle() { return module().popupStyle; }

void InitMessageBoxes() { module().popupStyle = L(WS_CAPTION | WS_THICKFRAME); }

void InfoMessage(const Value& text, const Value& title) {
    box(text, title, MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | MB_ICONINFORMATION);
}

int AskMessage(const Value& text, const Value& title) {
    int answer = box(text, title, MB_YESNO | MB_TASKMODAL | MB_DEFBUTTON2 | MB_ICONQUESTION | MB_SETFOREGROUND);
    if (answer == IDYES) return 1;
    if (answer == IDNO) return 0;
    return answer;
}

int AbortRetryIgnoreMessage(const Value& text, const Value& title) {
    // Subtracting IDABORT (3) maps Abort, Retry and Ignore (3, 4, 5) onto 0, 1 and 2; a failed
    // call that returns 0 gives -3.
    return box(text, title, MB_ABORTRETRYIGNORE | MB_TASKMODAL | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_ICONWARNING) -
           IDABORT;
}

int RetryCancelMessage(const Value& text, const Value& title) {
    int answer = box(text, title, MB_RETRYCANCEL | MB_TASKMODAL | MB_DEFBUTTON1 | MB_SETFOREGROUND | MB_ICONWARNING);
    if (answer == IDRETRY) return 1;
    if (answer == IDCANCEL) return 2;
    return answer;
}

void WarnMessage(const Value& text, const Value& title) {
    box(text, title, MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | MB_ICONWARNING);
}

std::string AboutText(const Value& years, const Value& credit) {
    // The credit and the years are arguments of the program's own format, so any "%" in them
    // is shown as it is.
    return formatted(joined(kAboutPieces), L(credit, years));
}

void AboutProgram(const Value& name, const Value& years, const Value& credit) {
    InfoMessage(AboutText(years, credit), formatted("About the \"%s\" Program", L(name)));
}

void SetColor(int id, const Value& textColour, const Value& backColour) {
    setTextColor(id, cutInt(textColour));
    setWindowBackColor(id, cutInt(backColour));
}

int MyCrashRoutine(const Value&) {
    InfoMessage(joined(kFailurePieces), "Unexpected Program Failure");
    return 0;
}

int OpenTimedPopup(int owner, const Value& size, const Value& text, const Value& title, const Value& colour) {
    const double w = size.numAt(0), h = size.numAt(1);
    // Screen width and height (metrics 0 and 1) centre the window. For example, a 400-wide popup
    // on a 1920-wide screen gets left = floor(1520 / 2) = 760.
    const double left = std::floor((getSystemMetrics(0) - w) / 2);
    const double top = std::floor((getSystemMetrics(1) - h) / 2);
    int window = create(WINDOW, title, owner, left, top, cutInt(w), cutInt(h), PopupStyle());
    int label = create(LTEXT, "", window, 1, 1, cutInt(2 * w), cutInt(h), 0);
    SetColor(label, BLACK, cutInt(colour));
    openWindow(window, 0);
    setText(label, text);
    return window;
}

void TimedMessage(int owner, const Value& size, const Value& text, const Value& title, const Value& seconds,
                  const Value& colour) {
    const int wait = cutInt(seconds);
    int window = OpenTimedPopup(owner, size, text, title, colour);
    // The wait is cut to whole seconds, so 2.9 gives 2, and the window is destroyed directly after
    // it.
    wk::sleep(wait);
    destroy(window);
}
