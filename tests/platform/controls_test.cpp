/*
 * Checks the controls made by createEx against their backing Qt widgets, reached through
 * test::widget, or against the recorded captions and dumps. Tests cover visibility before and
 * after the window opens, text replacement, label alignment, colours, centring, icon files,
 * tooltips, pointer position, a test-set screen size, popups with an open handler, the dump
 * written at the end of an unattended run, and coloured radio and check box indicators. Tests that
 * need real painting open the window first with test::openMainWindow and then grab pixels from it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <unistd.h>

#include <cmath>

#include "helpers.h"

using namespace wk;

namespace {
// A top-level window (parent 0) at the origin, 400x300 unless sizes are given.
int window(int w = 400, int h = 300) { return createEx(WINDOW, "Main", 0, 0, 0, w, h, 0, 0); }

// The tip that shows when the pointer rests at the point of the window's client area.
QString tipAt(int win, QPoint at) {
    QWidget* w = test::widget(win);
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QWidget* under = w->childAt(at) ? w->childAt(at) : w;
    QHelpEvent e(QEvent::ToolTip, under->mapFrom(w, at), w->mapToGlobal(at));
    QApplication::sendEvent(under, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
}  // namespace

TEST(Controls, VisibilityIsWantedAndShownAtOnceAlsoBeforeTheWindow) {
    int w = window();
    int label = createEx(CTEXT, "Click on Display", w, 150, 308, 200, 20, 0, 0);
    // Hiding before the window opens must survive openMainWindow, and later changes take effect at
    // once, also on a second window that was never opened by the helper.
    setVisible(label, 0);
    test::openMainWindow(w);
    EXPECT_FALSE(test::widget(label)->isVisible());
    setVisible(label, 1);
    EXPECT_TRUE(test::widget(label)->isVisible());
    int other = window();
    setVisible(other, 1);
    EXPECT_TRUE(test::widget(other)->isVisible());
    setVisible(other, 0);
    EXPECT_FALSE(test::widget(other)->isVisible());
}

TEST(Controls, TextsReplaceCaptionsAndTheWholeEditText) {
    int w = window();
    int edit = createEx(MLETEXT, "", w, 1, 1, 370, 200, 0, 0);
    int label = createEx(LTEXT, "", w, 1, 210, 100, 20, 0, 0);
    int button = createEx(PUSHBUTTON, "Cancel", w, 150, 235, 80, 25, 0, 0);
    // This text is replaced entirely by the next call. In the next one "\r\n" and "\n" both break
    // lines, giving three blocks and a stored caption with plain "\n".
    setText(edit, "\t\t\tHILL OF QUIRN\r\n\r\n first\nsecond");
    setText(edit, "one\r\ntwo\nthree");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(test::widget(edit))->document()->blockCount(), 3);
    EXPECT_EQ(test::controls(edit).at(0).caption, "one\ntwo\nthree");
    // The label shows markup literally, because its text format is plain text.
    setText(label, "<b>plain</b>");
    EXPECT_EQ(static_cast<QLabel*>(test::widget(label))->textFormat(), Qt::PlainText);
    setText(button, "Close");
    setText(w, "Info");
    EXPECT_EQ(test::controls(label)[0].caption, "<b>plain</b>");
    EXPECT_EQ(test::controls(button)[0].caption, "Close");
    EXPECT_EQ(test::controls(w)[0].caption, "Info");
}

TEST(Controls, LabelsAlignEachLine) {
    int w = window();
    int c = createEx(CTEXT, "a\nb", w, 0, 0, 100, 40, 0, 0);
    int l = createEx(LTEXT, "a\nb", w, 0, 50, 100, 40, 0, 0);
    auto* centre = static_cast<QLabel*>(test::widget(c));
    auto* left = static_cast<QLabel*>(test::widget(l));
    EXPECT_TRUE(centre->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(left->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(centre->wordWrap());
    EXPECT_TRUE(left->wordWrap());
}

// (50,50) lies inside the label at 5,10 sized 100x125, and (90,155) lies near the right end of the
// radio at 14,152 sized 80x20, so those pixels show the two controls' background colours.
TEST(Controls, ColoursShowAndAreDumped) {
    int w = window();
    int slow = createEx(AUTORADIO, "Slow", w, 14, 152, 80, 20, 0, 0);
    int label = createEx(CTEXT, "", w, 5, 10, 100, 125, 0, 0);
    setTextColor(slow, WHITE);
    setWindowBackColor(slow, BLUE);
    setBackColor(label, BRIGHTGREEN);
    setCheck(slow, 1);
    setEnable(slow, 0);
    test::openMainWindow(w);
    QImage shot = test::grab(w);
    EXPECT_EQ(pixel(shot, 50, 50), BRIGHTGREEN);
    EXPECT_EQ(pixel(shot, 90, 155), BLUE);
    EXPECT_EQ(test::dumpControls(slow),
              "2 AUTORADIO parent=1 \"Slow\" 14,152 80x20 visible disabled checked text=14737632 back=8388608 "
              "font=\"Liberation Sans 11\"\n");
}

TEST(Controls, CentreOnTheWholeScreenKeepsTheSize) {
    int w = window(510, 394);
    // On an 800x800 screen, centring a 510x394 window puts its corner at 400-255, 400-197.
    centerControl(w, Screen);
    EXPECT_EQ(test::widget(w)->pos(), QPoint(400 - 255, 400 - 197));
    EXPECT_EQ(test::widget(w)->size(), QSize(502, 367));
    EXPECT_EQ(getSystemMetrics(0), 800);
    EXPECT_EQ(getSystemMetrics(1), 800);
    EXPECT_EQ(getSystemMetrics(5), 0);
}

TEST(Controls, IconsComeFromTheFileOrNotAtAll) {
    QTemporaryDir dir;
    // Moves the process into a temporary directory so the relative icon names below resolve there.
    ASSERT_EQ(chdir(dir.path().toLocal8Bit().constData()), 0);
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save("ombrelia.ico", "ICO"));
    int w = window();
    int before = test::widget(w)->windowIcon().cacheKey();
    // A missing file leaves the icon untouched, shown by the unchanged cache key.
    setIcon(w, "Resources\\missing.ico");
    EXPECT_EQ(test::widget(w)->windowIcon().cacheKey(), before);
    setIcon(w, "Ombrelia.ico");  // the case is matched against the directory
    EXPECT_FALSE(test::widget(w)->windowIcon().isNull());
    EXPECT_NE(test::widget(w)->windowIcon().cacheKey(), before);
}

TEST(Controls, TheWindowsTipShowsOverItsOwnAreaOnly) {
    int w = window();
    createEx(PUSHBUTTON, "Run", w, 104, 225, 88, 28, 0, 0);
    test::openMainWindow(w);
    // The point (50,50) is bare window area; (140,235) lies inside the Run button at 104,225 sized
    // 88x28, where the window's tip must not show.
    EXPECT_TRUE(tipAt(w, QPoint(50, 50)).isEmpty());
    setHint(w, "Click on picture to move Mr Smiley.");
    EXPECT_TRUE(tipAt(w, QPoint(50, 50)).contains("Click on picture to move Mr Smiley."));
    EXPECT_TRUE(tipAt(w, QPoint(140, 235)).isEmpty());
    // An 80-character hint comes back as rich text with a width="200" attribute.
    setHint(w, std::string(80, 'x'));
    EXPECT_TRUE(tipAt(w, QPoint(50, 50)).contains("width=\"200\""));
}

TEST(Controls, ThePointerIsReadNowInClientCoordinates) {
    int w = window();
    test::openMainWindow(w);
    test::setPointer(w, 30, 40);
    // Positions are returned in client coordinates even outside the window, as with negative x or
    // a y past the height; an unknown handle gives L(0, 0).
    EXPECT_EQ(getPointerRelPos(w), L(30, 40));
    test::setPointer(w, -3, 500);
    EXPECT_EQ(getPointerRelPos(w), L(-3, 500));
    QTest::mouseMove(test::widget(w), QPoint(7, 9));
    EXPECT_EQ(getPointerRelPos(w), L(7, 9));
    EXPECT_EQ(getPointerRelPos(999), L(0, 0));
}

TEST(Controls, TheScreenSizeCanBeSetForATest) {
    test::screenSize(1024, 768);
    EXPECT_EQ(getSystemMetrics(0), 1024);
    EXPECT_EQ(getSystemMetrics(1), 768);
    // With a 1024-wide screen, floor((1024 - 800) / 2) = 112, and (768 - 540) / 2 = 114 for the
    // top.
    int left = static_cast<int>(std::floor((getSystemMetrics(0) - 800) / 2.0));
    int w = createEx(WINDOW, "The Quirn Tram Lives Again!", 0, left, (768 - 540) / 2, 800, 540, 0, 0);
    EXPECT_EQ(test::widget(w)->pos(), QPoint(112, 114));
}

TEST(Controls, APopupShowsItsTextAtOnceCutAtTheWindowsEdge) {
    int owner = window();
    int popup = create(WINDOW, "Notice", owner, 100, 100, 308, 127, L(0x00C40000));
    int label = create(LTEXT, "", popup, 1, 1, 2 * 308, 127, 0);
    setTextColor(label, BLACK);
    setWindowBackColor(label, YELLOW);
    std::vector<std::string> order;
    // Records whether the popup is visible when its Open handler runs; the expected record shows
    // the handler runs before the popup appears.
    setHandler(popup, Open, registerRoutine("onOpen", [&](std::span<const Value>) {
        order.push_back(test::widget(popup)->isVisible() ? "open shown" : "open hidden");
        return Value();
    }));
    openWindow(popup, 0);
    setText(label, "A text for a few seconds");
    wk::sleep(0);
    EXPECT_EQ(order, std::vector<std::string>{"open hidden"});
    EXPECT_TRUE(test::widget(popup)->isVisible());
    // The label keeps its 616-pixel width, but the grabbed popup is 300 wide; yellow still reaches
    // its last column, while (0,0), outside the label at 1,1, shows the face colour.
    EXPECT_EQ(test::widget(label)->width(), 616);
    QImage shot = test::grab(popup);
    EXPECT_EQ(shot.width(), 300);
    EXPECT_EQ(pixel(shot, 299, 50), YELLOW);
    EXPECT_EQ(pixel(shot, 0, 0), FACE_COLOR);
    // Destroying the popup also removes its child label but leaves the owner window.
    destroy(popup);
    EXPECT_FALSE(exists(label));
    EXPECT_TRUE(exists(owner));
}

TEST(Controls, UnattendedRunsCanDumpTheControlsAtTheEnd) {
    // Runs in a child process: WINKIT_DUMP asks for the control dump at the end of the run, the
    // Open handler quits at once so WinMain returns, and std::_Exit(0) ends the child with status
    // 0 while stderr must hold the Quit button's line.
    EXPECT_EXIT(
        {
            setenv("WINKIT_DUMP", "1", 1);
            int w = createEx(WINDOW, "Scroller Test #1", 0, 0, 0, 449, 300, 0, 0);
            createEx(PUSHBUTTON, "Quit", w, 12, 228, 88, 28, 0, 0);
            setHandler(w, Open, registerRoutine("onOpen", [](std::span<const Value>) {
                closeApp();
                return Value();
            }));
            WinMain(w, 0);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "2 PUSHBUTTON parent=1 \"Quit\" 12,228 88x28");
}

// With custom text and back colours the radio and check box must still draw the style's indicator,
// not a plain coloured box.
TEST(Controls, ColouredRadiosAndCheckBoxesKeepTheStylesIndicator) {
    int w = window();
    int radio = createEx(AUTORADIO, "Slow", w, 10, 10, 80, 20, 0, 0);
    int check = createEx(AUTOCHECKBOX, "Zoom", w, 10, 40, 80, 20, 0, 0);
    for (int id : {radio, check}) {
        setTextColor(id, WHITE);
        setWindowBackColor(id, BLUE);
        setCheck(id, 1);
    }
    test::openMainWindow(w);
    for (int id : {radio, check}) {
        QImage shot = test::grab(id);
        // Left of the caption: the indicator, a light field with a dark mark; right of it the
        // control's own background.
        int light = 0, dark = 0, blue = 0;
        // The first 18 columns hold the indicator: it must have light pixels (lightness over 230),
        // dark ones (under 90, not counting the colour 0,0,128) and some of the control's blue,
        // while (78,10) near the right edge stays blue.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < 18; ++x) {
                QColor c = shot.pixelColor(x, y);
                light += c.lightness() > 230;
                dark += c.lightness() < 90 && c != QColor(0, 0, 128);
                blue += pixel(shot, x, y) == BLUE;
            }
        EXPECT_GT(light, 20) << id;
        EXPECT_GT(dark, 4) << id;
        EXPECT_GT(blue, 0) << id;
        EXPECT_EQ(pixel(shot, 78, 10), BLUE) << id;
    }
}
