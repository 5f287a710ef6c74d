/*
 * Checks what TramStartUp builds before the event loop runs, using the TramTest fixture, which
 * sets the screen size, writes resources into a temporary directory and starts the program in
 * SetUp. kStartUpDump is the toolkit's full object list on a 1024 x 768 screen, and the first test
 * ties the named ids in Tram().ids to its numbering, which later tests index by. Subclasses
 * override the fixture's resources() and screen() hooks, which SetUp calls before start-up, to add
 * an icon file or to change the screen size.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "tram_fixture.h"

using namespace wk;
using tramtest::TramTest;

namespace {
using StartUp = TramTest;

// Every object after the start-up on a 1024 x 768 screen, as the toolkit lists it.
const char* const kStartUpDump =
    "1 WINDOW parent=0 \"The Quirn Tram Lives Again!\" 112,114 800x540 client=792x513 closebox hidden enabled font=\"Liberation Sans 11\"\n"
    "2 PIXMAP parent=0 \"\" 0,0 794x450 text=0 back=0 font=\"Liberation Sans 11\"\n"
    "3 AUTORADIO parent=1 \"Slow\" 14,452 80x20 visible enabled checked text=14737632 back=8388608 font=\"Liberation Sans 11\"\n"
    "4 AUTORADIO parent=1 \"Faster\" 140,452 80x20 visible enabled text=14737632 back=8388608 font=\"Liberation Sans 11\"\n"
    "5 AUTORADIO parent=1 \"Fastest\" 266,452 80x20 visible enabled text=14737632 back=8388608 font=\"Liberation Sans 11\"\n"
    "6 AUTOCHECKBOX parent=1 \"Zoom\" 14,475 80x20 visible enabled text=14737632 back=128 font=\"Liberation Sans 11\"\n"
    "7 LTEXT parent=1 \"(c) 2014 The Author\" 578,452 120x25 visible enabled font=\"Liberation Sans 11\"\n"
    "8 PUSHBUTTON parent=1 \"Start\" 140,475 80x20 visible disabled font=\"Liberation Sans 11\"\n"
    "9 PUSHBUTTON parent=1 \"Stop\" 266,475 80x20 visible enabled font=\"Liberation Sans 11\"\n"
    "10 AUTOCHECKBOX parent=1 \"Check Time\" 380,452 80x20 visible enabled text=14737632 back=8388608 font=\"Liberation Sans 11\"\n"
    "11 AUTOCHECKBOX parent=1 \"Sound\" 380,475 80x20 visible enabled text=14737632 back=32768 font=\"Liberation Sans 11\"\n"
    "12 PUSHBUTTON parent=1 \"About\" 493,472 80x25 visible enabled font=\"Liberation Sans 11\"\n"
    "13 PUSHBUTTON parent=1 \"Info\" 578,472 80x25 visible enabled font=\"Liberation Sans 11\"\n"
    "14 PUSHBUTTON parent=1 \"Exit\" 662,472 80x25 visible enabled font=\"Liberation Sans 11\"\n"
    "15 WINDOW parent=0 \"Info\" 182,136 660x495 client=652x468 hidden enabled font=\"Liberation Sans 11\"\n"
    "16 MLETEXT parent=15 \"\" 1,1 660x435 visible enabled font=\"Liberation Serif 15 bold\"\n"
    "17 PUSHBUTTON parent=15 \"Close\" 280,435 80x25 visible enabled font=\"Liberation Sans 11\"\n";
}  // namespace

// Comparing the whole dump catches any change in creation order, geometry, colours, check state or
// fonts; the id checks then tie the named control fields to that numbering.
TEST_F(StartUp, MakesBothWindowsAndTheirControlsAsTheTablesGive) {
    EXPECT_EQ(test::dumpControls(0), kStartUpDump);
    const TramControls& c = ids();
    EXPECT_EQ(c.DrawWindow, 1);
    EXPECT_EQ(c.DrawPixmap, 2);
    EXPECT_EQ(c.QuitButton, 14);
    EXPECT_EQ(c.InfoWindow, 15);
    EXPECT_EQ(c.CloseButton, 17);
}

// Covers the constants and running state that start-up leaves in Tram(), before any Open event.
TEST_F(StartUp, SetsTheConstantsAndTheRunningState) {
    const TramProgram& t = Tram();
    EXPECT_EQ(t.BandSize, L(1680, 455));
    EXPECT_EQ(t.BandFile, Value("Resources\\Brennock.bmp"));
    EXPECT_EQ(t.DrawView, L(L(1, 1), L(794, 450)));
    EXPECT_EQ(t.RightTramSpeeds, L(0.25 * 3, 0.5 * 3, 0.85 * 3));
    // The speed is compared with the same double product, not with the literal 2.55.
    EXPECT_EQ(t.RightTramSpeeds[2].num(), 0.85 * 3);  // the double product, not 2.55
    EXPECT_EQ(t.StandardSpeed, L(0.5, 1, 1.5));
    EXPECT_EQ(t.Tram1Speed, L(-0.25, -0.5, -0.75));
    EXPECT_EQ(t.StandardPos, L(-30, 90));
    EXPECT_EQ(t.Tram1Pos, L(-50, 47));
    EXPECT_EQ(t.Tram2Pos, L(-400, 47));
    EXPECT_EQ(t.WorldWin, L(L(0, 0), L(100, 200)));
    EXPECT_EQ(t.ScrollRestore, -1);
    EXPECT_EQ(t.ZoomFactors, L(0.9995, 1.0005));
    EXPECT_TRUE(t.ZoomIn);
    EXPECT_EQ(t.ZoomActive + t.ZoomCount + t.TramsStopped + t.SoundLooping + t.TramWorld, 0);
    EXPECT_EQ(t.FrameTimes, L());
    EXPECT_EQ(t.Tram1Pic.size(), 277u);
    EXPECT_EQ(t.StandardPic.size(), 7u);
    EXPECT_EQ(toStdString(t.ProgramFile), "QuirnTram.exe");
    // HistoryText starts with the title piece that texts_test fixes, followed by the first
    // paragraph's leading blank.
    EXPECT_EQ(toStdString(t.HistoryText).rfind("\t\t\tHILL OF QUIRN TRAMWAY\r\n\r\n ", 0), 0u);
}

// Nothing has run yet: both windows are hidden, timer 1 reports interval -1, and no box or console
// output exists, since the system report only comes with the Open event.
TEST_F(StartUp, NothingIsShownOrDrawnBeforeTheLoop) {
    EXPECT_FALSE(test::widget(ids().DrawWindow)->isVisible());
    EXPECT_FALSE(test::widget(ids().InfoWindow)->isVisible());
    EXPECT_EQ(test::timerInterval(ids().DrawWindow, 1), -1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(test::takeConsole(), "");
}

// After the Info button opens it, a close request leaves the Info window visible.
TEST_F(StartUp, TheInfoWindowHasNoCloseBoxAndIgnoresCloseRequests) {
    click(ids().InfoButton);
    test::requestClose(ids().InfoWindow);
    EXPECT_TRUE(test::widget(ids().InfoWindow)->isVisible());
}

// The default resources write no icon file, so the window's icon stays null.
TEST_F(StartUp, WithoutAnIconFileTheWindowHasNone) {
    EXPECT_TRUE(test::widget(ids().DrawWindow)->windowIcon().isNull());
}

class StartUpWithIcon : public TramTest {
    // Writes the icon file as well as the band, before start-up reads the resources.
    tramtest::Resources resources() override { return {.icon = true}; }
};

TEST_F(StartUpWithIcon, TheWindowTakesTheIconOfTheResources) {
    EXPECT_FALSE(test::widget(ids().DrawWindow)->windowIcon().isNull());
}

// Window places: floor of half the difference, also on a screen smaller than the window.
struct ScreenCase {
    // Screen size, then the expected top-left corners of the drawing window and the Info window.
    int width, height;
    int drawLeft, drawTop, infoLeft, infoTop;
};

class Places : public TramTest, public ::testing::WithParamInterface<ScreenCase> {
    // Runs before start-up, so both windows are placed on the parameter's screen.
    void screen() override { test::screenSize(GetParam().width, GetParam().height); }
};

// all[0] is the drawing window (id 1) and all[14] the Info window (id 15), in the order of
// kStartUpDump.
TEST_P(Places, CentreBothWindowsOnTheScreen) {
    const ScreenCase& s = GetParam();
    auto all = test::controls(0);
    EXPECT_EQ(all[0].x, s.drawLeft);
    EXPECT_EQ(all[0].y, s.drawTop);
    EXPECT_EQ(all[14].x, s.infoLeft);
    EXPECT_EQ(all[14].y, s.infoTop);
}

// Worked: on 1024 x 768, (1024 - 800) / 2 = 112 and (768 - 495) / 2 = 136.5, floored to 136. On
// 799 x 539 the drawing window gets floor(-0.5) = -1, and on 640 x 480 the Info top is floor(-7.5)
// = -8.
INSTANTIATE_TEST_SUITE_P(Screens, Places,
                         ::testing::Values(ScreenCase{1024, 768, 112, 114, 182, 136},
                                           ScreenCase{799, 539, -1, -1, 69, 22},
                                           ScreenCase{640, 480, -80, -30, -10, -8},
                                           ScreenCase{1920, 1080, 560, 270, 630, 292}));
