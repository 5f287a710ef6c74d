/*
 * Builds and shows a status window that reports the library's scale, nominated pixmap and scroller
 * flag, all read from the shared library state. VornReport creates the window once through
 * CreateReportWindow, which also registers the Cancel handler by name and binds it to the button's
 * Click. On every call VornReport then refills the text box from contents() and shows the window.
 * Cancel only hides the window, so the same window and control handles are reused for the rest of
 * the run.
 */
#include "report.h"

#include <span>

#include "library/types/libstate.h"
#include "platform/winkit.h"

const std::string REPORT_TEMPLATE = std::string("Vorn Scaling is initialled to (SScale) :\n\n") +
                                    "\t VIEWPORT = " + "  { {%g, %g}, {%g, %g} }\n\n" +
                                    "Vorn2014 is initialled to (Vorn2014) :\n\n" + "\t WORLD WINDOW = " +
                                    "  { {%g, %g}, {%g, %g} }\n\n" + "\t NOMINATED PIXMAP IS = %d.\n\n" +
                                    "\t SCROLLING INITIALLING IS (true/false) = %d.\n\n" +
                                    " When program is complete remove calls to (this) VornReport( ).";

const std::string REPORT_NOT_INITIALISED = std::string("THE SCALING IS NOT INITIALLED.\n\n") +
                                           "Program needs to execute \"InitializePixDraw( )\"\n\n" +
                                           "Best to do so BEFORE creating drawing objects.";

namespace {

constexpr char kCancelHandler[] = "D_RepCancelButton_onClick";

// An empty Viewport is taken to mean no SetScale has succeeded, because SetScale stores Viewport
// only after both diagonals pass its check. In that case the notice is returned and the corners
// are never indexed. Otherwise the ten arguments fill the template's ten conversions in order:
// viewport corners, world-window corners, pixmap, scroller flag.
std::string contents() {
    const LibraryState& s = Lib();
    if (s.Viewport.isEmpty()) return REPORT_NOT_INITIALISED;
    const Value& v = s.Viewport;
    const Value& w = s.WorldWindow;
    return wk::formatted(REPORT_TEMPLATE, L(v[0].x(), v[0].y(), v[1].x(), v[1].y(), w[0].x(), w[0].y(), w[1].x(),
                                            w[1].y(), s.NominatedPixmap, s.ScrollerInitialised));
}

}  // namespace

void RegisterReportRoutines() {
    // The lambda adapts the toolkit's argument span to the three-parameter handler, reading a[0]
    // to a[2].
    wk::registerRoutine(kCancelHandler, [](std::span<const Value> a) {
        return D_RepCancelButton_onClick(a[0], a[1], a[2]);
    }, 3);
}

void CreateReportWindow() {
    LibraryState& s = Lib();
    s.ReportWindow = wk::createEx(wk::WINDOW, "Vorn2014 Status Report", 0, wk::DEFAULT_POSITION,
                                  wk::DEFAULT_POSITION, 400, 300, L(wk::WS_CAPTION | wk::WS_THICKFRAME), 0);
    s.ReportText = wk::createEx(wk::MLETEXT, "", s.ReportWindow, 1, 1, 370, 200, 0, 0);
    s.ReportCancelButton = wk::createEx(wk::PUSHBUTTON, "Cancel", s.ReportWindow, 150, 235, 80, 25, 0, 0);
    RegisterReportRoutines();
    // The handler is looked up by the name registered just above, so RegisterReportRoutines must
    // run first.
    wk::setHandler(s.ReportCancelButton, wk::Click, wk::routineId(kCancelHandler));
}

Value D_RepCancelButton_onClick(const Value&, const Value&, const Value&) {
    wk::setVisible(Lib().ReportWindow, 0);
    return Value();
}

void VornReport() {
    LibraryState& s = Lib();
    // ReportCreated is set only after creation, so every later call skips creation and reuses the
    // stored handles.
    if (!s.ReportCreated) {
        CreateReportWindow();
        s.ReportCreated = 1;
    }
    // The text is rebuilt on each call, so a report shown again reflects the state at that moment,
    // not at creation.
    wk::setText(s.ReportText, contents());
    wk::setVisible(s.ReportWindow, 1);
}
