/*
 * Tests the message-box helpers, the about text, control colours, the failure box and the timed
 * popup through the toolkit's test hooks. A BoxLog records every box request and answers it,
 * either through the callback a test passes or without one, so each test reads back the flags,
 * owner, text and title of what was shown. Box owners are checked against the window opened by
 * window(). The timed-popup tests set the screen size and call InitMessageBoxes before opening a
 * popup, and check its place from that size.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/testing.h"
#include "platform/winkit.h"
#include "tram/program/messages.h"
#include "boxes.h"

using namespace wk;

namespace {
// Creates a 400 x 300 top-level window and opens it as the main window; the first test checks that
// it is then the active window and the owner of each box.
int window() {
    int w = createEx(WINDOW, "Main", 0, 0, 0, 400, 300, 0, 0);
    test::openMainWindow(w);
    return w;
}

// Expected flag words: kInfo and kWarn differ only in 0x40 against 0x30, the three asking kinds
// each add their own low value (0x4, 0x2, 0x5), and only kAsk and kAri carry 0x100.
constexpr std::uint32_t kInfo = 0x2000 | 0x10000 | 0x40;
constexpr std::uint32_t kWarn = 0x2000 | 0x10000 | 0x30;
constexpr std::uint32_t kAsk = 0x4 | 0x2000 | 0x100 | 0x20 | 0x10000;
constexpr std::uint32_t kAri = 0x2 | 0x2000 | 0x100 | 0x10000 | 0x30;
constexpr std::uint32_t kRc = 0x5 | 0x2000 | 0x10000 | 0x30;
}  // namespace

// Each case pairs a helper with the flags it must request, the button the recorded box answers and
// the value the helper must return. Ask gives Yes 1 and No 0, AbortRetryIgnore gives 0, 1, 2 in
// button order, and RetryCancel gives Retry 1 and Cancel 2.
TEST(MessageBoxes, EachShowsItsFlagsOwnedByTheActiveWindowAndAnswersItsResult) {
    struct Case {
        const char* name;
        std::function<int()> show;
        std::uint32_t flags;
        int answer;
        int result;
    };
    // Info and Warn return nothing, so these lambdas return -99 as a marker that the case's result
    // column also holds.
    auto info = [] { InfoMessage("i", "t"); return -99; };
    auto warn = [] { WarnMessage("w", "t"); return -99; };
    auto ask = [] { return AskMessage("a", "t"); };
    auto ari = [] { return AbortRetryIgnoreMessage("r", "t"); };
    auto rc = [] { return RetryCancelMessage("c", "t"); };
    const Case cases[] = {
        {"Info", info, kInfo, IDOK, -99},     {"Warn", warn, kWarn, IDOK, -99},
        {"Yes", ask, kAsk, IDYES, 1},         {"No", ask, kAsk, IDNO, 0},
        {"Abort", ari, kAri, IDABORT, 0},     {"Retry", ari, kAri, IDRETRY, 1},
        {"Ignore", ari, kAri, IDIGNORE, 2},   {"Retry of two", rc, kRc, IDRETRY, 1},
        {"Cancel", rc, kRc, IDCANCEL, 2},
    };
    int w = window();
    // The owner check below depends on window() having made w the active window.
    ASSERT_EQ(GetActiveWindow(), w);
    for (const Case& c : cases) {
        // A fresh BoxLog for each case, so boxes holds only this case's box, and its callback
        // answers with the case's button.
        BoxLog log([&](const test::BoxRequest&) { return c.answer; });
        int result = c.show();
        ASSERT_EQ(log.boxes.size(), 1u) << c.name;
        EXPECT_EQ(log.boxes[0].flags, c.flags) << c.name;
        EXPECT_EQ(log.boxes[0].owner, w) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
    }
}

// With no callback the three askers return 0, 1 and 1, which by the first test's mapping mean No,
// Retry and Retry, the same buttons the boxes name as their default.
TEST(MessageBoxes, DefaultsAreNoAndRetry) {
    BoxLog log;
    EXPECT_EQ(AskMessage("Sure?", "Ask"), 0);
    EXPECT_EQ(AbortRetryIgnoreMessage("Again?", "Ari"), 1);
    EXPECT_EQ(RetryCancelMessage("Again?", "Rc"), 1);
    EXPECT_EQ(log.boxes[0].defaultButton, IDNO);
    EXPECT_EQ(log.boxes[1].defaultButton, IDRETRY);
    EXPECT_EQ(log.boxes[2].defaultButton, IDRETRY);
}

// A value that is not text as the text or title shows no box at all; the askers then answer as for
// button zero, which gives 0 for Ask and RetryCancel but -3 for AbortRetryIgnore.
TEST(MessageBoxes, ABoxThatCannotBeShownCountsAsButtonZero) {
    BoxLog log;
    const Value notText = 5;
    EXPECT_EQ(AskMessage(notText, "t"), 0);
    EXPECT_EQ(AbortRetryIgnoreMessage(notText, "t"), -3);
    EXPECT_EQ(RetryCancelMessage(notText, "t"), 0);
    InfoMessage(notText, "t");
    WarnMessage("w", notText);
    EXPECT_TRUE(log.boxes.empty());
}

// Percent signs must reach the box unchanged, so neither string may be passed through a
// printf-style formatter.
TEST(MessageBoxes, TextsAreShownAsGivenNeverAsFormats) {
    BoxLog log;
    InfoMessage("100% of %s and %d", "50%s");
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].text, "100% of %s and %d");
    EXPECT_EQ(log.boxes[0].title, "50%s");
}

// The title quotes the program file; the credit goes in verbatim right after the toolkit line and
// the years after "by the author,", keeping its tab and two line ends.
TEST(About, ShowsTheJoinedTextWithCreditAndYearsUnchanged) {
    BoxLog log;
    AboutProgram("QuirnTram.exe", "2008-2014", "\tCredit with %s and %d inside.\n\n");
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "About the \"QuirnTram.exe\" Program");
    EXPECT_EQ(log.boxes[0].flags, kInfo);
    EXPECT_EQ(log.boxes[0].text,
              "A program written in the Ombrelia programming language,\n"
              "\tusing the WinKit Library (K. Widgetwright et al.).\n"
              "\tCredit with %s and %d inside.\n\n"
              "by the author, 2008-2014\n"
              "quirn.tram@brennock.example        Brennock, Quirnland\n\n"
              "For more information about Ombrelia go to: ombrelia.example");
}

// With an empty credit the author line follows the toolkit line's own newline directly. The last
// two checks show that percent signs in years and credit are inserted literally and that AboutText
// gives the same text on each call.
TEST(About, AnEmptyCreditPutsTheAuthorLineAfterTheToolkitLine) {
    EXPECT_EQ(AboutText("1999", ""),
              "A program written in the Ombrelia programming language,\n"
              "\tusing the WinKit Library (K. Widgetwright et al.).\n"
              "by the author, 1999\n"
              "quirn.tram@brennock.example        Brennock, Quirnland\n\n"
              "For more information about Ombrelia go to: ombrelia.example");
    EXPECT_EQ(AboutText("50%", "%%\n"), AboutText("50%", "%%\n"));
    EXPECT_NE(AboutText("50%", "%%\n").find("%%\nby the author, 50%\n"), std::string::npos);
}

// SetColor cuts fractions instead of rounding: 255.7 becomes 255 and 65280.9 becomes 65280. The
// new label is the last of w's controls.
TEST(Colours, SetColorCutsFractionsAndSetsTextThenBackground) {
    int w = window();
    int label = createEx(LTEXT, "x", w, 1, 1, 50, 20, 0, 0);
    SetColor(label, 255.7, 65280.9);
    auto info = test::controls(w);
    const auto& c = info.back();
    ASSERT_EQ(c.id, label);
    EXPECT_EQ(c.textColour, 255);
    EXPECT_EQ(c.backColour, 65280);
}

// Whatever list it is given, MyCrashRoutine shows one fixed box with the info flags and returns 0.
TEST(Failure, ShowsTheFailureTextAndAnswersZero) {
    BoxLog log;
    EXPECT_EQ(MyCrashRoutine(L(1, 2, 3)), 0);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "Unexpected Program Failure");
    EXPECT_EQ(log.boxes[0].flags, kInfo);
    EXPECT_EQ(log.boxes[0].text,
              "PROGRAM ABORTING\n\nAn unexpected error has occurred and the program must close down.\n\n"
              "Please make a note of any cryptic message that may now appear and let me know about it at:\n\n"
              "quirn.tram@brennock.example");
}

// TimedMessage waits only the whole seconds of its duration, so 1.9 gives one second, which the
// bounds of 1.0 and 1.8 accept. The popup and its label take the two ids after the newest one, and
// both must be gone afterwards.
TEST(TimedMessage, ShowsACentredCaptionedPopupForWholeSecondsThenDestroysIt) {
    test::screenSize(1024, 768);
    InitMessageBoxes();
    int w = window();
    // Id of the newest object before the popup; the last check shows that nothing newer is left
    // behind.
    int before = test::controls(0).back().id;
    auto start = std::chrono::steady_clock::now();
    TimedMessage(w, L(300, 100), "Hello", "Note", 1.9, 255.5);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 1.0);
    EXPECT_LT(waited, 1.8);
    EXPECT_FALSE(exists(before + 1));
    EXPECT_FALSE(exists(before + 2));
    EXPECT_EQ(test::controls(0).back().id, before);
}

// OpenTimedPopup gives the popup without waiting, so its layout can be read. The label's
// background is the truncated colour, 255.5 becoming 255.
TEST(TimedMessage, ItsWindowAndLabelAreAsLaidOut) {
    test::screenSize(1024, 768);
    InitMessageBoxes();
    int w = window();
    int popup = OpenTimedPopup(w, L(300, 101), "Hello", "Note", 255.5);
    auto info = test::controls(popup);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].kind, WINDOW);
    EXPECT_EQ(info[0].caption, "Note");
    EXPECT_EQ(info[0].parent, w);
    EXPECT_EQ(info[0].x, 362);  // floor((1024 - 300) / 2)
    EXPECT_EQ(info[0].y, 333);  // floor((768 - 101) / 2)
    EXPECT_EQ(info[0].width, 300);
    EXPECT_EQ(info[0].height, 101);
    EXPECT_TRUE(info[0].visible);
    EXPECT_FALSE(info[0].closeBox);
    EXPECT_EQ(info[1].kind, LTEXT);
    EXPECT_EQ(info[1].caption, "Hello");
    EXPECT_EQ(info[1].x, 1);
    EXPECT_EQ(info[1].y, 1);
    // The label is twice the window's width, so a long text is cut off at the window's edge
    // instead of wrapping.
    EXPECT_EQ(info[1].width, 600);  // twice the window's width: cut off at its edge
    EXPECT_EQ(info[1].height, 101);
    EXPECT_EQ(info[1].textColour, BLACK);
    EXPECT_EQ(info[1].backColour, 255);
    EXPECT_EQ(PopupStyle(), L(0x00C40000));
}

// A window one pixel larger than the screen each way gives floor((1024 - 1025) / 2) = floor(-0.5)
// = -1, so it starts left of and above the screen.
TEST(TimedMessage, AWindowWiderThanTheScreenStartsLeftOfIt) {
    test::screenSize(1024, 768);
    InitMessageBoxes();
    int popup = OpenTimedPopup(0, L(1025, 769), "Wide", "Note", 0);
    auto info = test::controls(popup);
    EXPECT_EQ(info[0].x, -1);
    EXPECT_EQ(info[0].y, -1);
}
