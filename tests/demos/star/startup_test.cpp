/*
 * Checks how the star demo starts and ends: the window and controls StartStarDemo builds, the
 * constants in StarDemo(), what opening does to the library's state, how each event reaches its
 * handler, and how Exit and the window manager's close end the loop. Opening nominates the display
 * pixmap and sets the scaling, but it draws nothing and arms no timer; frames start only with Run.
 * Tests written with TEST skip the fixture and set the screen themselves.
 */
#include <QApplication>
#include <QTimer>

#include "library/types/libstate.h"
#include "star_fixture.h"

using namespace wk;

// The hint label starts hidden and Running starts false; Run is what changes both.
TEST_F(StarDemoTest, TheWindowAndItsControlsAreThoseOfTheTable) {
    EXPECT_EQ(test::dumpControls(0),
              "1 WINDOW parent=0 \"Star Window with Mr Smiley PolyPic\" 257,187 510x394 client=502x367 hidden enabled font=\"Liberation Sans 11\"\n"
              "2 PIXMAP parent=0 \"\" 0,0 485x304 text=0 back=0 font=\"Liberation Sans 11\"\n"
              "3 PUSHBUTTON parent=1 \"Run\" 104,325 88x28 visible enabled font=\"Liberation Sans 11\"\n"
              "4 PUSHBUTTON parent=1 \"Exit\" 244,325 88x28 visible enabled font=\"Liberation Sans 11\"\n"
              "5 CTEXT parent=1 \"Click on Display\" 150,308 200x20 hidden enabled font=\"Liberation Sans 11\"\n");
    const StarDemoState& s = StarDemo();
    EXPECT_EQ(s.StarWindow, 1);
    EXPECT_EQ(s.DisplayPixmap, 2);
    EXPECT_EQ(s.RunButton, 3);
    EXPECT_EQ(s.ExitButton, 4);
    EXPECT_EQ(s.HintLabel, 5);
    EXPECT_FALSE(s.Running);
}

TEST_F(StarDemoTest, TheWindowHasACaptionAndASizingBorderButNoCloseBox) {
    QWidget* w = test::widget(window);
    // The window keeps its title bar but has no close, minimise, maximise or system-menu buttons.
    EXPECT_FALSE(test::controls(window).at(0).closeBox);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
}

TEST_F(StarDemoTest, TheConstantsAreTheProgramsAndPIIsFullPrecision) {
    const StarDemoState& s = StarDemo();
    EXPECT_EQ(s.StarViewport, L(L(1, 1), L(485, 304)));
    EXPECT_EQ(s.StarWorld, L(L(0, 0), L(10, 6)));
    EXPECT_EQ(s.DISPLAY_POSITION, L(4, 4));
    EXPECT_EQ(s.StarColours, L(YELLOW, BRIGHTRED, BRIGHTBLUE, PINK));
    // Each entry holds a colour, a segment count, a centre and a radius, which give the point
    // counts and first points that smiley_test checks.
    EXPECT_EQ(s.MrSmileyData, L(L(BROWN, 200, L(0, 0), 2.0), L(BRIGHTRED, 20, L(0, 0), 0.4),
                                L(WHITE, 40, L(-0.6, 0.6), 0.3), L(BLUE, 20, L(-0.6, 0.6), 0.1),
                                L(WHITE, 40, L(0.6, 0.6), 0.3), L(BLUE, 20, L(0.6, 0.6), 0.1)));
    EXPECT_EQ(PI, 3.141592653589793);
}

TEST_F(StarDemoTest, OpeningNominatesTheDisplayAndDrawsNothing) {
    open();
    const LibraryState& lib = Lib();
    EXPECT_EQ(lib.NominatedPixmap, StarDemo().DisplayPixmap);
    EXPECT_EQ(lib.DisplayWindow, window);
    EXPECT_EQ(lib.PixmapBackColor, GREEN);
    EXPECT_EQ(lib.PixmapPosition, L(4, 4));
    EXPECT_EQ(lib.Viewport, L(L(1, 1), L(485, 304)));
    EXPECT_EQ(lib.WorldWindow, L(L(0, 0), L(10, 6)));
    // The scale is the viewport span over the world span: (485 - 1) / 10 = 48.4 across and (304 -
    // 1) / 6 = 50.5 up.
    EXPECT_DOUBLE_EQ(lib.sx, 48.4);
    EXPECT_DOUBLE_EQ(lib.sy, 50.5);
    QImage display = test::image(StarDemo().DisplayPixmap);
    EXPECT_EQ(demotest::count(display, BLACK), 485 * 304) << "a new pixmap is black, and nothing is drawn";
    // An interval of -1 means timer 1 is not armed.
    EXPECT_EQ(test::timerInterval(window, 1), -1) << "no frames before Run";
    EXPECT_TRUE(test::widget(window)->isVisible());
    EXPECT_FALSE(test::widget(StarDemo().HintLabel)->isVisible());
}

TEST_F(StarDemoTest, TheFirstPaintShowsTheEmptyDisplayOnTheWindowsFace) {
    open();
    QImage client = test::grab(window);
    EXPECT_EQ(demotest::count(shownDisplay(), BLACK), 485 * 304);
    // The display covers client columns 4 to 488 and rows 4 to 307, so (2,2) and (489,308) lie
    // outside it on the face colour.
    EXPECT_EQ(demotest::pixel(client, 2, 2), FACE_COLOR);
    EXPECT_EQ(demotest::pixel(client, 489, 308), FACE_COLOR);
    EXPECT_EQ(demotest::pixel(client, 4, 4), BLACK);
    EXPECT_EQ(demotest::pixel(client, 488, 307), BLACK);
}

TEST_F(StarDemoTest, EachEventReachesItsHandler) {
    open();
    run();
    EXPECT_TRUE(StarDemo().Running) << "Click of Run";
    EXPECT_TRUE(test::fireTimer(window, 1)) << "Timer of the window";
    test::setPointer(window, 104, 54);
    // The position is reset first, so a change after the click proves the window's click handler
    // ran.
    StarDemo().MrSmileyPosition = L(5, 3);
    demotest::clickAt(window, 104, 54);
    EXPECT_NE(StarDemo().MrSmileyPosition, L(5, 3)) << "Click of the window";
    demotest::click(StarDemo().ExitButton);
    EXPECT_TRUE(test::loopEnded()) << "Click of Exit";
}

TEST_F(StarDemoTest, ExitEndsTheProgramBeforeRun) {
    open();
    demotest::click(StarDemo().ExitButton);
    EXPECT_TRUE(test::loopEnded());
}

TEST_F(StarDemoTest, TheWindowManagersCloseActsAsExit) {
    open();
    run();
    // A close request from the window manager does what Exit does and also destroys the window.
    test::requestClose(window);
    EXPECT_TRUE(test::loopEnded());
    EXPECT_FALSE(exists(window));
}

TEST(StarDemoProgram, RunsUntilExitAndEndsWithStatusZero) {
    test::screenSize(1024, 768);
    getSystemMetrics(0);  // the application, for the driving timer
    int ticks = 0;
    QTimer driver;
    // From inside the event loop, as a person would: Run, some frames, Exit.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        const StarDemoState& s = StarDemo();
        ++ticks;
        // The driver runs inside the demo's loop every 30 ms: the first timeout clicks Run and the
        // sixth clicks Exit. A count of exactly 6 shows the loop ended right after Exit.
        if (ticks == 1) demotest::click(s.RunButton);
        else if (ticks == 6) demotest::click(s.ExitButton);
    });
    driver.start(30);
    EXPECT_EQ(RunStarDemo(), 0);
    EXPECT_EQ(ticks, 6);
    EXPECT_FALSE(exists(1));
}

TEST(StarDemoPlace, TheWindowIsCentredOnTheWholeDisplay) {
    // The 510 x 394 window on a 1281 x 1025 screen goes to ((1281 - 510) / 2, (1025 - 394) / 2)
    // rounded down, which is (385, 315) = (640 - 255, 512 - 197).
    test::screenSize(1281, 1025);
    int w = StartStarDemo();
    test::ControlInfo info = test::controls(w).at(0);
    EXPECT_EQ(info.x, 640 - 255);
    EXPECT_EQ(info.y, 512 - 197);
    ASSERT_TRUE(test::openMainWindow(w));
    EXPECT_EQ(test::controls(w).at(0).x, 640 - 255) << "opening does not move it";
}

TEST_F(StarDemoTest, OpenRunsWhileTheWindowIsHiddenAndTheFirstPaintComesAfterIt) {
    std::vector<std::string> log;
    // The handlers are bound by routine id: registering a name again reaches the same binding.
    registerRoutine("StarWindow_onOpen", [&](std::span<const Value> a) {
        log.push_back(test::widget(window)->isVisible() ? "Open, shown" : "Open, hidden");
        StarWindow_onOpen(a[0], a[1], a[2]);
        return Value();
    }, 3);
    registerRoutine("StarWindow_onPaint", [&](std::span<const Value> a) {
        // The paint entry records whether the display was already nominated when the paint came.
        log.push_back(Lib().NominatedPixmap == StarDemo().DisplayPixmap ? "Paint, initialised" : "Paint");
        StarWindow_onPaint(a[0], a[1], a[2]);
        return Value();
    }, 3);
    open();
    ASSERT_GE(log.size(), 2u);
    // The open handler ran while the window was hidden, and the first paint came only after it had
    // nominated the display.
    EXPECT_EQ(log[0], "Open, hidden");
    EXPECT_EQ(log[1], "Paint, initialised");
}
