/*
 * Checks the scroller demo from start to end through the fixture. start() builds the window and
 * its controls without opening them. open() also runs the open handler, which loads the band into
 * the source pixmap and initialises the library's scroller over the view. tick() fires timer 1,
 * whose handler is what copies the view into the window. The tests read shared state through
 * ScrollerDemo() and Lib(), and the fixture's responder puts the text of every message box into
 * boxes, so an empty boxes means no box was raised.
 */
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include "library/types/libstate.h"
#include "scroller_fixture.h"

using namespace wk;

// The dump lists the controls in creation order with their ids. The window is created hidden, the
// label and button belong to window 1 and are visible, and the two pixmaps have parent 0 and no
// visibility flag.
TEST_F(ScrollerDemoTest, TheWindowAndItsControlsAreThoseOfTheTable) {
    start();
    EXPECT_EQ(test::dumpControls(0),
              "1 WINDOW parent=0 \"Scroller Test #1\" 287,233 449x300 client=441x273 closebox hidden enabled font=\"Liberation Sans 11\"\n"
              "2 PIXMAP parent=0 \"\" 0,0 320x248 text=0 back=0 font=\"Liberation Sans 11\"\n"
              "3 CTEXT parent=1 \"\nScroller Test #1 \nDemo of pixmap scrolling with an object drawn over it.\n\n"
              "Ombrelia + WinKit\n+\nVorn2014\n\n\" 5,10 100x125 visible enabled text=14737632 back=6684672 font=\"Liberation Sans 11\"\n"
              "4 PIXMAP parent=0 \"\" 0,0 1680x465 text=0 back=0 font=\"Liberation Sans 11\"\n"
              "5 PUSHBUTTON parent=1 \"Quit\" 12,228 88x28 visible enabled font=\"Liberation Sans 11\"\n");
    // Each id matches its place in the creation order of the dump, 1 to 5.
    const ScrollerDemoState& s = ScrollerDemo();
    EXPECT_EQ(s.MainWindow, 1);
    EXPECT_EQ(s.ViewPixmap, 2);
    EXPECT_EQ(s.AboutLabel, 3);
    EXPECT_EQ(s.SourcePixmap, 4);
    EXPECT_EQ(s.QuitPushButton, 5);
    EXPECT_TRUE(test::controls(window).at(0).closeBox);
}

TEST_F(ScrollerDemoTest, TheConstantsAreTheProgramsAndPIHasTenDigits) {
    start();
    const ScrollerDemoState& s = ScrollerDemo();
    // The world window of 20 by 20 units is mapped onto the 320 x 248 viewport that starts at
    // pixel (1,1).
    EXPECT_EQ(s.WindowSize, L(449, 300));
    EXPECT_EQ(s.VIEW_POSITION, L(108, 8));
    EXPECT_EQ(s.ViewSize, L(320, 248));
    EXPECT_EQ(s.ViewViewport, L(L(1, 1), L(320, 248)));
    EXPECT_EQ(s.ViewWorld, L(L(0, 0), L(20, 20)));
    EXPECT_EQ(s.SourceSize, L(1680, 465));
    EXPECT_EQ(s.PICTURE_FILE, Value("Resources\\Brennock.bmp"));
    EXPECT_EQ(toStdString(s.AboutText),
              "\nScroller Test #1 \nDemo of pixmap scrolling with an object drawn over it.\n\nOmbrelia + WinKit\n+\nVorn2014\n\n");
    // The ten-digit PI belongs to this demo; the star demo's test expects full double precision.
    EXPECT_EQ(PI, 3.141592654);
}

TEST_F(ScrollerDemoTest, BeforeOpeningNothingIsDrawnOrInitialised) {
    start();
    // A new pixmap is all black, so a black count equal to the full area on both pixmaps means
    // nothing was drawn before opening.
    EXPECT_EQ(demotest::count(view(), BLACK), 320 * 248);
    EXPECT_EQ(demotest::count(test::image(ScrollerDemo().SourcePixmap), BLACK), 1680 * 465);
    EXPECT_EQ(Lib().ScrollerInitialised, 0);
    EXPECT_EQ(Lib().NominatedPixmap, 0);
    // StarObject stays a number until something builds the star.
    EXPECT_TRUE(ScrollerDemo().StarObject.isNum()) << "no star yet";
}

TEST_F(ScrollerDemoTest, TheIconComesFromTheResources) {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    // The icon must be on disk before start(), since start() is when the window takes its icon.
    ASSERT_TRUE(icon.save("Resources/ombrelia.ico", "ICO"));
    start();
    EXPECT_FALSE(test::widget(window)->windowIcon().isNull());
}

TEST_F(ScrollerDemoTest, AMissingIconIsNoError) {
    start();
    // Without ombrelia.ico the window simply has no icon, and boxes staying empty shows that no
    // message box was raised about it.
    EXPECT_TRUE(test::widget(window)->windowIcon().isNull());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ScrollerDemoTest, OpeningLoadsTheBandAndInitialisesTheScrollerOverTheView) {
    open();
    const LibraryState& lib = Lib();
    const ScrollerDemoState& s = ScrollerDemo();
    EXPECT_EQ(lib.ScrollerInitialised, 1);
    EXPECT_EQ(lib.ScrollPosition, 1);
    EXPECT_EQ(lib.ScrollView, s.ViewPixmap);
    EXPECT_EQ(lib.ScrollSource, s.SourcePixmap);
    EXPECT_EQ(lib.NominatedPixmap, s.ViewPixmap);
    EXPECT_EQ(lib.PixmapBackColor, BRIGHTWHITE);
    EXPECT_EQ(lib.Viewport, L(L(1, 1), L(320, 248)));
    EXPECT_EQ(lib.WorldWindow, L(L(0, 0), L(20, 20)));
    // The scale is the viewport span over the world span: (320 - 1) / 20 = 15.95 across and (248 -
    // 1) / 20 = 12.35 down.
    EXPECT_DOUBLE_EQ(lib.sx, 15.95);
    EXPECT_DOUBLE_EQ(lib.sy, 12.35);
    QImage source = test::image(s.SourcePixmap);
    // The band's top left lands at (1,1), so source pixel (x,y) shows band pixel (x-1,y-1). Band
    // column 1679 and row 464 fall off the 1680 x 465 pixmap, so its last pixel shows band
    // (1678,463).
    EXPECT_EQ(demotest::pixel(source, 0, 0), BLACK) << "the band is drawn at (1,1)";
    EXPECT_EQ(demotest::pixel(source, 1, 1), band::colourOf(0, 0));
    EXPECT_EQ(demotest::pixel(source, 1679, 464), band::colourOf(1678, 463));
    // Opening fills only the source; the view stays black until a tick draws it.
    EXPECT_EQ(demotest::count(view(), BLACK), 320 * 248) << "the first tick draws the view";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ScrollerDemoTest, OpeningStartsThe41MsTimerAndTicksComeAfterTheHandler) {
    open();
    // Opening arms timer 1 at 41 ms.
    EXPECT_EQ(test::timerInterval(window, 1), 41);
    tick(3);
    EXPECT_EQ(test::timerInterval(window, 1), 41) << "never changed";
}

TEST_F(ScrollerDemoTest, TheViewReachesTheWindowOnlyWithATick) {
    open();
    QImage before = test::grab(window);
    // Before any tick, a point inside the view's area of the window (columns 108 to 427) still
    // shows only the face colour.
    EXPECT_EQ(demotest::pixel(before, 200, 100), FACE_COLOR);
    tick();
    QImage after = test::grab(window);
    // The tick copies the whole view to VIEW_POSITION (108,8). Columns 107 and 428 lie just
    // outside it on each side and must stay face-coloured.
    EXPECT_EQ(after.copy(108, 8, 320, 248), view());
    EXPECT_EQ(demotest::pixel(after, 107, 100), FACE_COLOR);
    EXPECT_EQ(demotest::pixel(after, 428, 100), FACE_COLOR);
}

TEST_F(ScrollerDemoTest, QuitEndsTheProgram) {
    open();
    tick(5);
    demotest::click(ScrollerDemo().QuitPushButton);
    // Quit ends the event loop and destroys the main window.
    EXPECT_TRUE(test::loopEnded());
    EXPECT_FALSE(exists(window));
}

TEST_F(ScrollerDemoTest, TheCloseBoxEndsTheProgramToo) {
    open();
    // The window manager's close request ends the loop just as Quit does.
    test::requestClose(window);
    EXPECT_TRUE(test::loopEnded());
}

TEST_F(ScrollerDemoTest, AWholeRunLeavesNothingBehind) {
    open();
    // A long run with a click on the window, a repaint and more ticks. endMain then runs the rest
    // of WinMain after the loop, which must leave the source pixmap freed.
    tick(400);
    demotest::clickAt(window, 200, 100);
    test::expose(window);
    tick(10);
    demotest::click(ScrollerDemo().QuitPushButton);
    EXPECT_TRUE(test::loopEnded());
    test::endMain();
    EXPECT_FALSE(exists(ScrollerDemo().SourcePixmap));
}

TEST_F(ScrollerDemoTest, RunsUntilQuitAndEndsWithStatusZero) {
    getSystemMetrics(0);  // the application, for the driving timer
    int ticks = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // The driver fires inside RunScrollerDemo's own loop, and its fourth timeout clicks Quit.
        // A count of exactly 4 shows the loop ended right after that click, and run returns status
        // 0 with window 1 gone.
        if (++ticks == 4) demotest::click(ScrollerDemo().QuitPushButton);
    });
    driver.start(60);
    EXPECT_EQ(RunScrollerDemo(), 0);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(exists(1));
}

TEST(ScrollerDemoPlace, TheWindowIsCentredInTheWorkArea) {
    // A plain TEST without the fixture, so it sets the screen itself. The 449 x 300 window on a
    // 1281 x 1025 screen goes to ((1281 - 449) / 2, (1025 - 300) / 2) rounded down, which is (416,
    // 362) = (640 - 224, 512 - 150).
    test::screenSize(1281, 1025);
    int w = StartScrollerDemo();
    test::ControlInfo info = test::controls(w).at(0);
    EXPECT_EQ(info.x, 640 - 224);
    EXPECT_EQ(info.y, 512 - 150);
}

TEST_F(ScrollerDemoTest, OpeningShowsTheStatusReportOfTheInitialisedScroller) {
    open();
    const LibraryState& lib = Lib();
    ASSERT_NE(lib.ReportWindow, 0);
    test::ControlInfo report = test::controls(lib.ReportWindow).at(0);
    EXPECT_EQ(report.caption, "Vorn2014 Status Report");
    EXPECT_TRUE(report.visible);
    // The report echoes the viewport, world window, nominated pixmap id 2 and the initialised flag
    // 1 that the previous test reads from Lib().
    EXPECT_EQ(test::controls(lib.ReportText).at(0).caption,
              "Vorn Scaling is initialled to (SScale) :\n\n"
              "\t VIEWPORT =   { {1, 1}, {320, 248} }\n\n"
              "Vorn2014 is initialled to (Vorn2014) :\n\n"
              "\t WORLD WINDOW =   { {0, 0}, {20, 20} }\n\n"
              "\t NOMINATED PIXMAP IS = 2.\n\n"
              "\t SCROLLING INITIALLING IS (true/false) = 1.\n\n"
              " When program is complete remove calls to (this) VornReport( ).");
    // Three ticks later the report is still visible, so the tick handler neither closes it nor
    // shows it again.
    tick(3);
    EXPECT_TRUE(test::controls(lib.ReportWindow).at(0).visible) << "shown once, and left alone";
}

TEST_F(ScrollerDemoTest, OpenRunsWhileTheWindowIsHiddenAndNoTickComesDuringIt) {
    std::vector<std::string> log;
    start();
    // The handlers are bound by routine id: registering a name again reaches the same binding.
    registerRoutine("MainWindow_onOpen", [&](std::span<const Value> a) {
        log.push_back(test::widget(window)->isVisible() ? "Open, shown" : "Open, hidden");
        MainWindow_onOpen(a[0], a[1], a[2]);
        return Value();
    }, 3);
    registerRoutine("MainWindow_onTime", [&](std::span<const Value> a) {
        log.push_back("Timer");
        MainWindow_onTime(a[0], a[1], a[2]);
        return Value();
    }, 3);
    ASSERT_TRUE(test::openMainWindow(window));
    // After opening, only the open entry is logged: the handler ran while the window was hidden,
    // and no timer tick came during it.
    EXPECT_EQ(log, std::vector<std::string>{"Open, hidden"});
    tick();
    EXPECT_EQ(log.back(), "Timer");
}
