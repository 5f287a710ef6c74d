/*
 * Checks how the toolkit delivers events to routines. setHandler binds a registered routine to one
 * id or a list of ids for one event. Real Qt input synthesized with QTest raises the events, and
 * recorder from helpers.h logs each call as id, event and params. The main-loop tests run WinMain,
 * closeApp and requestClose and check the order of Open, Paint, Timer and Close, and what is left
 * afterwards. Message boxes are answered by test::setResponder, and WINKIT_BOX_DELAY_MS sets how
 * long a box stays up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include "helpers.h"

using namespace wk;

namespace {
// Makes a top-level 400 x 300 window at the origin with parent 0 and an optional style, and
// returns its id.
int window(const Value& style = 0) { return createEx(WINDOW, "Main", 0, 0, 0, 400, 300, style, 0); }

// With no point given it clicks the widget's centre. QPoint(0, 0) is also null, so a click aimed
// exactly at 0,0 lands on the centre instead.
void click(int id, QPoint at = QPoint()) {
    QWidget* w = test::widget(id);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
}

// Keeps only the raiser ids, in call order, so a whole sequence can be compared at once.
std::vector<int> ids(const std::vector<Call>& log) {
    std::vector<int> out;
    for (const Call& c : log) out.push_back(c.id);
    return out;
}
}  // namespace

TEST(Handlers, OneRegistrationServesAListAndPassesTheRaiser) {
    std::vector<Call> log;
    int w = window();
    int run = createEx(PUSHBUTTON, "Run", w, 10, 10, 80, 25, 0, 0);
    int exit = createEx(PUSHBUTTON, "Exit", w, 100, 10, 80, 25, 0, 0);
    // One routine serves both buttons. Exit is clicked first, so the expected {exit, run} shows
    // that the log follows the clicks and that each call gets the id of the button that raised it.
    setHandler(L(run, exit), Click, recorder("Buttons_onClick", log));
    test::openMainWindow(w);
    click(exit);
    click(run);
    EXPECT_EQ(ids(log), (std::vector<int>{exit, run}));
    EXPECT_EQ(log[0].event, Click);
    // A button's Click carries an empty parameter list.
    EXPECT_EQ(log[0].params, Value::list());
}

TEST(Handlers, AnUnknownRoutineBindsNothing) {
    std::vector<Call> log;
    int w = window();
    int b = createEx(PUSHBUTTON, "b", w, 10, 10, 80, 25, 0, 0);
    setHandler(b, Click, recorder("first", log));
    // routineId gives -1 for an unknown name, and binding -1 leaves the earlier "first" handler in
    // place, so the single click below still logs once.
    setHandler(b, Click, routineId("NoSuchRoutine"));
    // 12345 is not a registered routine id, so nothing is bound for Open.
    setHandler(b, Open, 12345);
    test::openMainWindow(w);
    click(b);
    EXPECT_EQ(log.size(), 1u);
}

TEST(Handlers, CheckBoxesToggleBeforeTheirHandlerAndRadiosFormAGroupPerParent) {
    int w = window();
    int zoom = createEx(AUTOCHECKBOX, "Zoom", w, 14, 475 - 400, 80, 20, 0, 0);
    int slow = createEx(AUTORADIO, "Slow", w, 14, 10, 80, 20, 0, 0);
    int faster = createEx(AUTORADIO, "Faster", w, 140, 10, 80, 20, 0, 0);
    int other = create(WINDOW, "Other", 0, 0, 0, 200, 100, 0);
    // alone has a different parent window, so checking other radios must not clear it.
    int alone = createEx(AUTORADIO, "Alone", other, 1, 1, 80, 20, 0, 0);
    std::vector<int> seen;
    setHandler(zoom, Click, registerRoutine("Zoom_onClick", [&](std::span<const Value>) {
        // Reading the state inside the handler gives 1 then 0, which shows the box toggled before
        // its handler ran.
        seen.push_back(isChecked(zoom));
        return Value();
    }));
    test::openMainWindow(w);
    openWindow(other, 0);
    click(zoom);
    click(zoom);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    // slow and faster share parent w, so clicking faster clears slow; alone, under other, stays
    // checked.
    setCheck(slow, 1);
    setCheck(alone, 1);
    click(faster);
    EXPECT_EQ(isChecked(slow), 0);
    EXPECT_EQ(isChecked(faster), 1);
    EXPECT_EQ(isChecked(alone), 1);
    setCheck(faster, 0);  // a radio button can be unchecked too
    EXPECT_EQ(isChecked(faster), 0);
    setCheck(zoom, 1);  // raises no Click
    EXPECT_EQ(seen.size(), 2u);
    // A disabled box ignores the click: its state stays 1 and no handler runs.
    setEnable(zoom, 0);
    click(zoom);
    EXPECT_EQ(isChecked(zoom), 1);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(WindowClicks, CountOnlyTheWindowsOwnClientArea) {
    std::vector<Call> log;
    // Uses the style without a close box; window clicks must still be raised.
    int w = window(L(0x00C40000));
    int button = createEx(PUSHBUTTON, "Run", w, 104, 225, 88, 28, 0, 0);
    int shown = createEx(CTEXT, "shown", w, 10, 200, 80, 20, 0, 0);
    int hidden = createEx(CTEXT, "hidden", w, 150, 200, 80, 20, 0, 0);
    setVisible(hidden, 0);
    setHandler(w, Click, recorder("StarWindow_onClick", log));
    test::openMainWindow(w);
    // Of the four clicks only 50,50 and the spot under the hidden label reach the window. The
    // button and the visible label take their clicks themselves, which gives the count of 2.
    click(w, QPoint(50, 50));
    click(button);
    click(w, QPoint(20, 205));   // the shown label
    click(w, QPoint(160, 205));  // where the hidden label lies
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, w);
    EXPECT_EQ(log[0].event, Click);
    EXPECT_EQ(log[0].params, Value::list());
    (void)shown;
}

TEST(WindowClicks, NeedAStillAndQuickPressAndOnePerDoubleClick) {
    std::vector<Call> log;
    int w = window();
    setHandler(w, Click, recorder("onClick", log));
    test::openMainWindow(w);
    QWidget* q = test::widget(w);
    // A 2 px move still counts as a click and a 3 px move does not, so the limit lies between
    // them.
    QTest::mousePress(q, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(q, Qt::LeftButton, {}, QPoint(52, 48));  // moved 2 px
    EXPECT_EQ(log.size(), 1u);
    QTest::mousePress(q, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(q, Qt::LeftButton, {}, QPoint(53, 50));  // moved 3 px
    EXPECT_EQ(log.size(), 1u);
    // Right-button presses raise no Click.
    QTest::mousePress(q, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseRelease(q, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_EQ(log.size(), 1u);
    // a double-click: press, release, press, double-click, release
    QTest::mouseClick(q, Qt::LeftButton, {}, QPoint(60, 60));
    // The double-click pair adds exactly one Click, taking the count from 1 to 2.
    QTest::mouseDClick(q, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(log.size(), 2u);
    QTest::mousePress(q, Qt::LeftButton, {}, QPoint(50, 50));
    // Holding the button longer than the double-click interval, plus 100 ms, cancels the click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QTest::mouseRelease(q, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(log.size(), 2u);
}

TEST(Timers, CutToWholeMillisecondsAndReplacedBySameId) {
    std::vector<Call> log;
    int w = window();
    setHandler(w, Timer, recorder("onTimer", log));
    // 1000 / 24 is 41.67 and reads back as 41, so the interval is cut, not rounded to 42.
    setTimer(w, 1, 1000.0 / 24);
    EXPECT_EQ(test::timerInterval(w, 1), 41);
    // Setting id 1 again replaces its interval, and the window still owns just one QTimer.
    setTimer(w, 1, 250);
    EXPECT_EQ(test::timerInterval(w, 1), 250);
    EXPECT_EQ(test::widget(w)->findChildren<QTimer*>().size(), 1);
    setTimer(w, 2, 6000);
    setTimer(w, 3, 0.5);
    // A 0.5 ms request reads back as 10.
    EXPECT_EQ(test::timerInterval(w, 3), 10);
    // An id that was never set reads back as -1.
    EXPECT_EQ(test::timerInterval(w, 9), -1);
    // fireTimer returns true only for a set id, and only that call is logged, with the timer id as
    // its one parameter.
    EXPECT_TRUE(test::fireTimer(w, 2));
    EXPECT_FALSE(test::fireTimer(w, 9));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].id, w);
    EXPECT_EQ(log[0].event, Timer);
    EXPECT_EQ(log[0].params, L(2));
}

TEST(Timers, ExpireFromTheLoopAndEndWithTheWindow) {
    std::vector<Call> log;
    int w = window();
    setHandler(w, Timer, recorder("onTimer", log));
    setTimer(w, 7, 10);
    EXPECT_TRUE(log.empty());  // never before the caller returns to the loop
    // Waits up to 2000 ms for two ticks, which can only come from the running event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }, 2000));
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].params, L(7));
    // After destroy, 50 ms pass with no further tick.
    destroy(w);
    std::size_t seen = log.size();
    QTest::qWait(50);
    EXPECT_EQ(log.size(), seen);
}

TEST(MainLoop, OpenWhileHiddenThenShownThenPaintedThenTheLoopUntilCloseApp) {
    std::vector<std::string> order;
    int w = window();
    int pm = newPixmap(4, 4);
    // Each routine notes its event and whether the window is visible. Paint adds its rectangle
    // from a[2], and Timer calls closeApp, which ends WinMain after Close has run.
    auto note = [&](const char* what) {
        return registerRoutine(what, [&order, w, what](std::span<const Value> a) {
            order.push_back(std::string(what) + (test::widget(w) && test::widget(w)->isVisible() ? " shown" : " hidden"));
            if (std::string(what) == "Paint") order.back().append(1, ' ').append(printed(a[2]));
            if (std::string(what) == "Timer") closeApp();
            return Value();
        });
    };
    setHandler(w, Open, note("Open"));
    setHandler(w, Paint, note("Paint"));
    setHandler(w, Close, note("Close"));
    setHandler(w, Timer, note("Timer"));
    setTimer(w, 1, 20);
    WinMain(w, 0);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], "Open hidden");
    // 392 x 273 is the client area of the 400 x 300 window, so the first Paint covers all of it.
    EXPECT_EQ(order[1], "Paint shown {0,0,392,273}");
    // end()[-2] is the entry just before the last one: the Timer that called closeApp.
    EXPECT_EQ(order.end()[-2], "Timer shown");
    EXPECT_EQ(order.back(), "Close shown");
    EXPECT_FALSE(exists(w));
    EXPECT_FALSE(exists(pm));  // WinMain destroys everything when it ends
}

TEST(MainLoop, DestroyingTheMainWindowEndsTheLoop) {
    alarm(10);  // a loop that goes on without its window ends the test here
    int w = window();
    setHandler(w, Timer, registerRoutine("onTimer", [w](std::span<const Value>) {
        destroy(w);
        return Value();
    }));
    setTimer(w, 1, 10);
    WinMain(w, 0);
    // Cancels the alarm once WinMain has returned.
    alarm(0);
    EXPECT_FALSE(exists(w));
}

TEST(MainLoop, CloseAppInsideOpenReturnsWithoutShowing) {
    int shows = 0;
    int w = window();
    // closeApp inside Open makes WinMain return before the first show, so Paint never runs.
    setHandler(w, Open, registerRoutine("onOpen", [](std::span<const Value>) {
        closeApp();
        return Value();
    }));
    setHandler(w, Paint, registerRoutine("onPaint", [&](std::span<const Value>) {
        ++shows;
        return Value();
    }));
    WinMain(w, 0);
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(test::loopEnded());
}

TEST(MainLoop, CloseAppDuringTheFirstShowReturnsWithoutTouchingTheWindow) {
    // The first Paint closes the program, then a box's own loop deletes the closed window.
    setenv("WINKIT_BOX_DELAY_MS", "1", 1);
    int paints = 0;
    int w = window();
    setHandler(w, Paint, registerRoutine("onPaint", [&](std::span<const Value>) {
        ++paints;
        closeApp();
        MessageBoxA(0, "Closed", "", MB_OK);
        return Value();
    }));
    // openMainWindow returns false when the loop ended during the first show.
    EXPECT_FALSE(test::openMainWindow(w));
    // Unset at once so later tests get the normal box delay.
    unsetenv("WINKIT_BOX_DELAY_MS");
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(test::loopEnded());
    EXPECT_FALSE(exists(w));
}

TEST(MainLoop, CloseIsRaisedOnceAndItsHandlerMayShowABox) {
    std::vector<Call> log;
    int w = window();
    int boxes = 0;
    // Answers every box instead of a person. It also checks that the window is still shown and
    // tries a second closeApp.
    test::setResponder([&](const test::BoxRequest&) {
        ++boxes;
        EXPECT_TRUE(test::widget(w)->isVisible());  // the window is still open behind the box
        closeApp();                                 // a second close does nothing
        return IDOK;
    });
    setHandler(w, Close, registerRoutine("onClose", [&](std::span<const Value> a) {
        // Logs by hand because this handler also shows a box.
        log.push_back({cutInt(a[0]), cutInt(a[1]), a[2]});
        MessageBoxA(0, "Mean time per frame", "", MB_OK);
        return Value();
    }));
    test::openMainWindow(w);
    // Two closeApp calls give one Close, one box, a destroyed window and an ended loop.
    closeApp();
    closeApp();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(exists(w));
    EXPECT_TRUE(test::loopEnded());
}

TEST(MainLoop, TheMainWindowsCloseRequestActsAsCloseAppEvenWithoutACloseBox) {
    std::vector<Call> log;
    // The main window has no close box, yet a close request still raises Close and ends the loop.
    int w = window(L(0x00C40000));
    setHandler(w, Close, recorder("onClose", log));
    test::openMainWindow(w);
    test::requestClose(w);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(test::loopEnded());
}

TEST(MainLoop, OtherWindowsCloseOnlyWithACloseBoxAndNeverBehindABox) {
    std::vector<Call> log;
    int main = window();
    // info uses the style without a close box, and plain has the default style, which has one.
    int info = create(WINDOW, "Info", 0, 0, 0, 300, 200, L(0x00C40000));
    int plain = create(WINDOW, "Plain", 0, 0, 0, 300, 200, 0);
    setHandler(L(info, plain), Close, recorder("onClose", log));
    test::openMainWindow(main);
    setVisible(info, 1);
    setVisible(plain, 1);
    // Without a close box, info ignores the request and stays shown.
    test::requestClose(info);
    EXPECT_TRUE(test::widget(info)->isVisible());
    // While the box is up, close requests for plain and main are both ignored: plain still exists
    // and the loop goes on.
    test::setResponder([&](const test::BoxRequest&) {
        test::requestClose(plain);
        test::requestClose(main);
        return IDOK;
    });
    MessageBoxA(0, "text", "title", MB_OK);
    EXPECT_TRUE(exists(plain));
    EXPECT_FALSE(test::loopEnded());
    // An empty responder removes the answering function, so the next close request reaches plain,
    // and plain is the only window logged.
    test::setResponder({});
    test::requestClose(plain);
    EXPECT_FALSE(exists(plain));
    EXPECT_EQ(ids(log), std::vector<int>{plain});
}

TEST(MainLoop, TimersTickBehindABox) {
    std::vector<Call> log;
    int w = window();
    setHandler(w, Timer, recorder("onTimer", log));
    test::openMainWindow(w);
    setTimer(w, 1, 10);
    // A 200 ms box delay with a 10 ms timer must let at least two ticks through while the box is
    // shown.
    setenv("WINKIT_BOX_DELAY_MS", "200", 1);
    test::setResponder({});
    MessageBoxA(w, "About", "About the \"QuirnTram.exe\" Program", MB_OK | MB_ICONINFORMATION);
    unsetenv("WINKIT_BOX_DELAY_MS");
    EXPECT_GE(log.size(), 2u);
}

TEST(MainLoop, DestroyingAWindowInsideItsControlsHandlerIsSafe) {
    int w = window();
    int b = createEx(PUSHBUTTON, "Close", w, 10, 10, 80, 25, 0, 0);
    setHandler(b, Click, registerRoutine("onClick", [&](std::span<const Value>) {
        destroy(w);
        return Value();
    }));
    test::openMainWindow(w);
    click(b);
    // Flushes deferred deletes so that both the id and its widget are gone by the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(exists(b));
    EXPECT_EQ(test::widget(b), nullptr);
}
