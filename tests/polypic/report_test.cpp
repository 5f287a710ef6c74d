/*
 * Tests for VornReport, which opens a status window, or shows it again, holding one multi-line
 * text box and a Cancel button. Until a scale is set the box holds kNotice. After that it lists
 * the viewport, the world window, the nominated pixmap and whether the scroller was set up, in the
 * format report() builds. The helpers look controls up by id in the toolkit's test registry, using
 * the ids LibraryState keeps, so text() and shown() always see the current window. Cancel only
 * hides the window, and later reports reuse it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "library/polypic/pixdraw.h"
#include "library/polypic/report.h"
#include "library/polypic/scroller.h"
#include "library/scale/scale.h"
#include "library/types/libstate.h"
#include "platform/testing.h"
#include "platform/winkit.h"
#include "tests/support/library_test.h"

namespace {

const std::string kNotice =
    "THE SCALING IS NOT INITIALLED.\n\nProgram needs to execute \"InitializePixDraw( )\"\n\n"
    "Best to do so BEFORE creating drawing objects.";

// The scroller flag is written as the integer 1 or 0.
std::string report(const std::string& viewport, const std::string& world, int pixmap, int scroller) {
    return "Vorn Scaling is initialled to (SScale) :\n\n\t VIEWPORT =   { " + viewport + " }\n\n" +
           "Vorn2014 is initialled to (Vorn2014) :\n\n\t WORLD WINDOW =   { " + world + " }\n\n" +
           "\t NOMINATED PIXMAP IS = " + std::to_string(pixmap) + ".\n\n" +
           "\t SCROLLING INITIALLING IS (true/false) = " + std::to_string(scroller) + ".\n\n" +
           " When program is complete remove calls to (this) VornReport( ).";
}

int newPixmap(int w, int h) { return wk::createEx(wk::PIXMAP, "", 0, 0, 0, w, h, 0, 0); }

class Report : public testsupport::LibraryTest {
protected:
    static wk::test::ControlInfo info(int id) {
        for (const wk::test::ControlInfo& c : wk::test::controls(0))
            if (c.id == id) return c;
        // An unknown id gives a default ControlInfo, so text() is empty and shown() false rather
        // than failing.
        return {};
    }
    static std::string text() { return info(Lib().ReportText).caption; }
    static bool shown() { return info(Lib().ReportWindow).visible; }
};

TEST_F(Report, BeforeAnyScaleTheWindowShowsTheNotice) {
    VornReport();
    const LibraryState& s = Lib();
    EXPECT_EQ(s.ReportCreated, 1);
    EXPECT_EQ(text(), kNotice);
    EXPECT_TRUE(shown());
    EXPECT_EQ(wk::test::takeConsole(), "");
}

TEST_F(Report, TheWindowAndItsControlsAreTheOnesDescribed) {
    VornReport();
    const LibraryState& s = Lib();
    wk::test::ControlInfo window = info(s.ReportWindow), box = info(s.ReportText), cancel = info(s.ReportCancelButton);
    EXPECT_EQ(window.kind, wk::WINDOW);
    EXPECT_EQ(window.caption, "Vorn2014 Status Report");
    EXPECT_EQ(window.parent, 0);
    EXPECT_EQ(L(window.width, window.height), L(400, 300));
    EXPECT_FALSE(window.closeBox);
    EXPECT_EQ(L(box.kind, box.parent, box.x, box.y, box.width, box.height), L(wk::MLETEXT, s.ReportWindow, 1, 1, 370, 200));
    EXPECT_EQ(L(cancel.kind, cancel.parent, cancel.x, cancel.y, cancel.width, cancel.height),
              L(wk::PUSHBUTTON, s.ReportWindow, 150, 235, 80, 25));
    EXPECT_EQ(cancel.caption, "Cancel");
}

TEST_F(Report, AfterTheScrollerTheTextShowsItsScaleAndPixmap) {
    QTemporaryDir dir;
    std::string file = dir.filePath("band.bmp").toStdString();
    ASSERT_TRUE(QImage(400, 300, QImage::Format_RGB32).save(QString::fromStdString(file), "BMP"));
    int view = newPixmap(320, 248), source = newPixmap(400, 300);
    // Initialising the scroller also sets the scale and nominates the view, so the report names
    // the view and flag 1.
    InitializeScroller(view, 0, L(0, 0), source, file, L(400, 300), L(L(1, 1), L(320, 248)), L(L(0, 0), L(20, 20)));
    VornReport();
    EXPECT_EQ(text(), report("{1, 1}, {320, 248}", "{0, 0}, {20, 20}", view, 1));
}

TEST_F(Report, WithoutTheScrollerItsFlagIsZeroAndCornersAreWrittenWithG) {
    int pm = newPixmap(10, 10);
    // Corners are written with six significant digits: -1/3 becomes -0.333333, 1234567 becomes
    // 1.23457e+06, and 1 + 2.5e-7 becomes 1.
    InitializePixDraw(pm, 0, 0, L(0, 0), L(L(1, 1), L(320, 248)), L(L(-1.0 / 3, 0), L(1234567, 2.5e-7 + 1)));
    VornReport();
    EXPECT_EQ(text(), report("{1, 1}, {320, 248}", "{-0.333333, 0}, {1.23457e+06, 1}", pm, 0));
}

TEST_F(Report, BeforeAnyNominationThePixmapIsZero) {
    // SetScale alone nominates no pixmap, so the report gives 0.
    SetScale(L(L(0, 0), L(10, 10)), L(L(0, 0), L(1, 1)));
    VornReport();
    EXPECT_EQ(text(), report("{0, 0}, {10, 10}", "{0, 0}, {1, 1}", 0, 0));
}

TEST_F(Report, ARefusedScaleLeavesTheNotice) {
    SetScale(L(L(1, 1), L(1, 248)), L(L(0, 0), L(20, 20)));
    VornReport();
    EXPECT_EQ(text(), kNotice);
    // The refused scale printed a message; it is taken here so the console stays clean.
    wk::test::takeConsole();
}

TEST_F(Report, CancelHidesAndTheNextReportShowsTheSameWindowWithFreshText) {
    VornReport();
    const LibraryState& s = Lib();
    // The ids and the control count are recorded so the second report can be shown to create
    // nothing new.
    int window = s.ReportWindow, box = s.ReportText, objects = static_cast<int>(wk::test::controls(0).size());
    auto* cancel = qobject_cast<QAbstractButton*>(wk::test::widget(s.ReportCancelButton));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_FALSE(shown());
    EXPECT_TRUE(wk::exists(window));
    SetScale(L(L(0, 0), L(10, 10)), L(L(0, 0), L(1, 1)));
    VornReport();
    EXPECT_TRUE(shown());
    // Fresh text in the same box shows that the report rewrites its contents instead of building a
    // new window.
    EXPECT_EQ(L(s.ReportWindow, s.ReportText), L(window, box));
    EXPECT_EQ(static_cast<int>(wk::test::controls(0).size()), objects);
    EXPECT_EQ(text(), report("{0, 0}, {10, 10}", "{0, 0}, {1, 1}", 0, 0));
}

TEST_F(Report, TheCancelHandlerIsFoundByItsName) {
    RegisterReportRoutines();
    // Registration makes the Cancel handler reachable by name; a positive id means it was found.
    int id = wk::routineId("D_RepCancelButton_onClick");
    ASSERT_GT(id, 0);
    VornReport();
    // The handler is called with two zeros and an empty list, and it hides the window just as a
    // click does.
    Value args[] = {Value(0), Value(0), L()};
    wk::callRoutine(id, args);
    EXPECT_FALSE(shown());
}

}  // namespace
