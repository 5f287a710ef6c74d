/*
 * Tests MessageBoxA and the fatal box of abortErr through a test responder that receives each
 * BoxRequest and returns the button pressed. The request carries the kind, buttons, default and
 * escape buttons, icon, flags, texts and owner, all derived from the call. With no responder
 * installed, a box is answered with its default or with the next entry of WINKIT_ANSWERS, and one
 * escaped line is logged to stderr. Fatal boxes end the process with status 1, so those tests run
 * inside EXPECT_EXIT and check stderr.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <cstdlib>

#include "helpers.h"

using namespace wk;
using test::BoxRequest;

namespace {
// The responder captures the local request by reference, so it is removed before returning and
// cannot outlive it. A nonzero answer overrides the box's own default.
BoxRequest seenFor(std::uint32_t flags, int answer = 0) {
    BoxRequest seen;
    test::setResponder([&](const BoxRequest& r) {
        seen = r;
        return answer ? answer : r.defaultButton;
    });
    MessageBoxA(0, "text", "title", flags);
    test::setResponder({});
    return seen;
}
}  // namespace

TEST(MessageBoxes, FlagsGiveButtonsDefaultEscapeAndIcon) {
    struct Case {
        std::uint32_t flags;
        std::vector<int> buttons;
        int defaultButton, escapeButton, icon;
    };
    // The icon value is the icon bits of the flags (0x40 information, 0x30 warning, 0x20
    // question). Yes/No and Abort/Retry/Ignore boxes have no escape button (0), while a lone OK
    // box escapes to OK.
    const Case cases[] = {
        // InfoMessage, WarnMessage, AskMessage, AbortRetryIgnoreMessage, RetryCancelMessage
        {MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | MB_ICONINFORMATION, {IDOK}, IDOK, IDOK, 0x40},
        {MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | MB_ICONWARNING, {IDOK}, IDOK, IDOK, 0x30},
        {MB_YESNO | MB_TASKMODAL | MB_DEFBUTTON2 | MB_ICONQUESTION | MB_SETFOREGROUND, {IDYES, IDNO}, IDNO, 0, 0x20},
        {MB_ABORTRETRYIGNORE | MB_TASKMODAL | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_ICONWARNING,
         {IDABORT, IDRETRY, IDIGNORE}, IDRETRY, 0, 0x30},
        {MB_RETRYCANCEL | MB_TASKMODAL | MB_DEFBUTTON1 | MB_SETFOREGROUND | MB_ICONWARNING, {IDRETRY, IDCANCEL},
         IDRETRY, IDCANCEL, 0x30},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDOK, IDCANCEL, 0},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        BoxRequest r = seenFor(c.flags);
        EXPECT_EQ(r.kind, test::BoxKind::Message);
        EXPECT_EQ(r.buttons, c.buttons) << c.flags;
        EXPECT_EQ(r.defaultButton, c.defaultButton) << c.flags;
        EXPECT_EQ(r.escapeButton, c.escapeButton) << c.flags;
        EXPECT_EQ(r.icon, c.icon) << c.flags;
        // The flags reach the responder exactly as passed.
        EXPECT_EQ(r.flags, c.flags);
    }
}

TEST(MessageBoxes, AnswerTheButtonPressedWithTextsAsGiven) {
    BoxRequest seen;
    test::setResponder([&](const BoxRequest& r) {
        seen = r;
        return IDYES;
    });
    int w = createEx(WINDOW, "Main", 0, 0, 0, 300, 200, 0, 0);
    // Text with markup and a tab, and an empty title, reach the responder verbatim, and the owning
    // window's handle comes through as owner.
    EXPECT_EQ(MessageBoxA(w, "Sys: Linux\nOS: <b>Debian</b>\t1", "", MB_YESNO), IDYES);
    EXPECT_EQ(seen.text, "Sys: Linux\nOS: <b>Debian</b>\t1");
    EXPECT_EQ(seen.title, "");
    EXPECT_EQ(seen.owner, w);
}

TEST(MessageBoxes, AnswerZeroWhenTheyCannotBeShown) {
    int asked = 0;
    test::setResponder([&](const BoxRequest&) { return ++asked, IDOK; });
    // A non-string text or title, or a button type the box does not know, returns 0 without asking
    // the responder.
    EXPECT_EQ(MessageBoxA(0, 42, "title", MB_OK), 0);
    EXPECT_EQ(MessageBoxA(0, "text", L(L(1, 2)), MB_OK), 0);
    EXPECT_EQ(MessageBoxA(0, "text", "title", 0x7), 0);
    EXPECT_EQ(asked, 0);
}

TEST(MessageBoxes, UnattendedAnswerTheDefaultAndLogOneEscapedLine) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(0, "Mean time per frame = 0.042 sec.", "", MB_OK | MB_ICONINFORMATION), IDOK);
    // Unattended, a Yes/No box with the second button as default answers NO; the log escapes
    // newlines, tabs and quotes so each box stays on one line.
    EXPECT_EQ(MessageBoxA(0, "Quit?\n\t\"now\"", "Ask", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "winkit box kind=message title=\"\" text=\"Mean time per frame = 0.042 sec.\" answer=OK\n"
              "winkit box kind=message title=\"Ask\" text=\"Quit?\\n\\t\\\"now\\\"\" answer=NO\n");
}

TEST(MessageBoxes, UnattendedAnswersCanBeScripted) {
    // Entries are split at commas with the surrounding spaces dropped; "7" is taken as a button
    // id, which is IDNO.
    setenv("WINKIT_ANSWERS", "YES, 7 ,RETRY,CONTINUE", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(0, "a", "t", MB_YESNO | MB_DEFBUTTON2), IDYES);
    EXPECT_EQ(MessageBoxA(0, "b", "t", MB_YESNO), IDNO);
    // An entry that names a button the box does not offer falls back to the box's default.
    EXPECT_EQ(MessageBoxA(0, "c", "t", MB_OK), IDOK);  // RETRY is not offered: the default
    EXPECT_EQ(MessageBoxA(0, "d", "t", MB_YESNO), IDYES);  // the list is used up
    testing::internal::GetCapturedStderr();
    // Unset so later boxes in this process are not answered from the script.
    unsetenv("WINKIT_ANSWERS");
}

TEST(MessageBoxes, TheActiveWindowIsTheOwner) {
    EXPECT_EQ(GetActiveWindow(), 0);
    int w = createEx(WINDOW, "Main", 0, 0, 0, 300, 200, 0, 0);
    test::openMainWindow(w);
    // Events are processed so the newly opened window can become active before it is read back.
    QCoreApplication::processEvents();
    EXPECT_EQ(GetActiveWindow(), w);
}

TEST(FatalBox, GoesThroughTheResponderThenEndsWithStatusOne) {
    EXPECT_EXIT(
        {
            test::setResponder([](const BoxRequest& r) {
                // Prints the request so the parent can check its title, full text and icon 16.
                std::fprintf(stderr, "[%s|%s|%d]", r.title.c_str(), r.text.c_str(), r.icon);
                return IDOK;
            });
            abortErr("Fatal Error:\n\nboom\n\nProgram will close.\n\n");
        },
        testing::ExitedWithCode(1), "\\[Fatal Error\\|Fatal Error:\n\nboom\n\nProgram will close.\n\n\\|16\\]");
}

TEST(FatalBox, NoTimerTicksBehindIt) {
    EXPECT_EXIT(
        {
            int w = createEx(WINDOW, "Main", 0, 0, 0, 300, 200, 0, 0);
            int ticks = 0;
            setHandler(w, Timer, registerRoutine("onTime", [&](std::span<const Value>) {
                ++ticks;
                return Value();
            }));
            setTimer(w, 1, 10);
            test::setResponder([&](const BoxRequest&) {
                // Firing the timer from inside the fatal box must not reach the Timer handler, so
                // the count printed stays 0.
                test::fireTimer(w, 1);
                std::fprintf(stderr, "[ticks %d]", ticks);
                return IDOK;
            });
            abortErr("Fatal Error:\n\nMotion\n\nProgram will close.\n\n");
        },
        testing::ExitedWithCode(1), "\\[ticks 0\\]");
}

TEST(FatalBox, UnattendedIsLoggedAndEndsWithStatusOne) {
    // The logged text holds escaped "\n", so the pattern needs four backslashes in C++ source for
    // each one in the output.
    EXPECT_EXIT(abortErr("Fatal Error:\n\nx"), testing::ExitedWithCode(1),
                "winkit box kind=fatal title=\"Fatal Error\" text=\"Fatal Error:\\\\n\\\\nx\" answer=OK");
}
