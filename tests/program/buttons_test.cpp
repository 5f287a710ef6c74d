/*
 * Tests the tram program's click handling: Stop and Start, the info window and its Close button,
 * the zoom box, the about box and Quit, and that other controls change nothing. Small helpers read
 * a control's enabled or visible state, or its plain text, by control id. Tests that need the
 * program's window call open() first; the zoom test clicks without it.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "tram/program/buttons.h"
#include "tram/program/texts.h"
#include "tram_fixture.h"

using namespace wk;
using tramtest::TramTest;

namespace {
using Buttons = TramTest;

// Each helper looks the control up by id; editText assumes the id names a plain-text edit.
bool enabled(int id) { return test::widget(id)->isEnabled(); }
bool shown(int id) { return test::widget(id)->isVisible(); }
std::string editText(int id) {
    return qobject_cast<QPlainTextEdit*>(test::widget(id))->toPlainText().toStdString();
}
}  // namespace

// Stop zeroes the speed table, so the standard stays put for ten frames. A speed radio clicked
// while stopped takes effect at Start: one frame at the Faster setting moves the standard by 1.
TEST_F(Buttons, StopAndStartSwapTheirEnablesAndTheStepTables) {
    open();
    frames(10);
    click(ids().StopButton);
    EXPECT_FALSE(enabled(ids().StopButton));
    EXPECT_TRUE(enabled(ids().StartButton));
    EXPECT_EQ(Tram().Tram1Speed, L(0, 0, 0));
    const Value standing = Tram().StandardPos;
    frames(10);
    EXPECT_EQ(Tram().StandardPos, standing);
    click(ids().FasterRadio);  // the speed chosen while stopped counts from Start on
    click(ids().StartButton);
    EXPECT_TRUE(enabled(ids().StopButton));
    EXPECT_FALSE(enabled(ids().StartButton));
    frames(1);
    EXPECT_EQ(Tram().StandardPos.x(), standing.x() + 1);
}

// The window text is the history pieces followed by the scenery pieces; the edit shows it with
// every '\r' removed.
TEST_F(Buttons, InfoShowsTheWholeTextAnewAndCloseHidesTheWindow) {
    open();
    click(ids().InfoButton);
    EXPECT_TRUE(shown(ids().InfoWindow));
    const std::string text = JoinPieces(HistoryPieces()) + JoinPieces(SceneryPieces());
    EXPECT_EQ(toStdString(InfoWindowText()), text);
    // The edit shows the lines without their "\r".
    std::string plain;
    for (char c : text)
        if (c != '\r') plain += c;
    EXPECT_EQ(editText(ids().InfoText), plain);
    // Changing the edit and clicking Info again proves the text is written anew on each click, not
    // only the first.
    qobject_cast<QPlainTextEdit*>(test::widget(ids().InfoText))->setPlainText("changed");
    click(ids().InfoButton);
    EXPECT_EQ(editText(ids().InfoText), plain);
    EXPECT_TRUE(shown(ids().InfoWindow));
    click(ids().CloseButton);
    EXPECT_FALSE(shown(ids().InfoWindow));
    // A Close call on an already hidden window leaves it hidden.
    Buttons_onClick(ids().CloseButton, Click, L());
    EXPECT_FALSE(shown(ids().InfoWindow));
}

// Runs without open(): one click sets ZoomActive, checks the box and disables it.
TEST_F(Buttons, ZoomStartsACycleAndDisablesTheBox) {
    click(ids().ZoomBox);
    EXPECT_EQ(Tram().ZoomActive, 1);
    EXPECT_FALSE(enabled(ids().ZoomBox));
    EXPECT_EQ(isChecked(ids().ZoomBox), 1);
}

// Ids 0 and 999 match no control; the Slow radio, the About button and the draw window, sent
// straight to Buttons_onClick, are not its business either. The dump of every control must stay
// the same and the loop must not end.
TEST_F(Buttons, AnyOtherControlDoesNothing) {
    open();
    const std::string before = test::dumpControls(0);
    for (int id : {0, ids().SlowRadio, ids().AboutButton, ids().DrawWindow, 999}) Buttons_onClick(id, Click, L());
    EXPECT_EQ(test::dumpControls(0), before);
    EXPECT_FALSE(test::loopEnded());
}

TEST_F(Buttons, AboutShowsTheProgramsAboutBox) {
    open();
    // Boxes shown while opening are dropped so only the one from the click is counted.
    boxes().clear();
    click(ids().AboutButton);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "About the \"QuirnTram.exe\" Program");
    EXPECT_EQ(boxes()[0].text,
              "A program written in the Ombrelia programming language,\n"
              "\tusing the WinKit Library (K. Widgetwright et al.).\n"
              "\tWith thanks to the Ferryman of Quirn Haven for the use of his development environment.\n\n"
              "by the author, 2008-2014\n"
              "quirn.tram@brennock.example        Brennock, Quirnland\n\n"
              "For more information about Ombrelia go to: ombrelia.example");
}

// With the time box checked and thirty frames run, Quit ends the loop, destroys the draw window
// and shows one box that starts with the mean frame time. A later closeApp adds no second box, so
// the close handler's report is made once.
TEST_F(Buttons, ExitClosesTheProgramThroughItsCloseHandlerOnce) {
    open();
    setCheck(ids().CheckTimeBox, 1);
    frames(30);
    boxes().clear();
    click(ids().QuitButton);
    EXPECT_TRUE(test::loopEnded());
    EXPECT_FALSE(exists(ids().DrawWindow));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text.rfind("Mean time per frame = ", 0), 0u);
    closeApp();
    EXPECT_EQ(boxes().size(), 1u);
}
