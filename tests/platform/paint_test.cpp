/*
 * Checks the window's drawing surface. Copies and drawing land on a surface that repaints show as
 * it is. Without a Paint handler an exposed area is refilled with the background colour; with one,
 * the handler gets the erased rectangle and its drawing is clipped to it. Scene makes a window
 * with a 400 x 300 client area and a red pixmap, and settle flushes pending updates so that grabs
 * show them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "helpers.h"

using namespace wk;

namespace {
// A window 408 x 327 outer, so 400 x 300 inside, and a red 100 x 50 pixmap.
struct Scene {
    // 408 x 327 outer minus the 8 x 27 frame leaves a 400 x 300 client area.
    int window = createEx(WINDOW, "Main", 0, 0, 0, 408, 327, 0, 0);
    int pixmap = newPixmap(100, 50);
    Scene() { setWindowBackColor(pixmap, BRIGHTRED); }
    // The grab covers the client area only; its size is 400 x 300 below.
    QImage shot() { return test::grab(window); }
    int at(int x, int y) { return pixel(shot(), x, y); }
};

// Processing events alone can leave update events posted, so UpdateLater and UpdateRequest are
// sent explicitly before a grab.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
}  // namespace

TEST(WindowSurface, StartsInTheFaceColourAndKeepsWhatIsCopiedIn) {
    Scene s;
    test::openMainWindow(s.window);
    EXPECT_EQ(s.at(5, 5), FACE_COLOR);
    // The 100 x 50 pixmap copied to 108,8 covers x 108 to 207 and y 8 to 57, and the checks probe
    // each side of those edges.
    copyBlt(s.window, 108, 8, s.pixmap);
    settle();
    EXPECT_EQ(s.at(108, 8), BRIGHTRED);
    EXPECT_EQ(s.at(207, 57), BRIGHTRED);
    EXPECT_EQ(s.at(208, 8), FACE_COLOR);
    EXPECT_EQ(s.at(107, 8), FACE_COLOR);
    test::widget(s.window)->repaint();  // Qt's own repaints show the surface as it is
    EXPECT_EQ(s.at(108, 8), BRIGHTRED);
    EXPECT_EQ(getPixel(s.window, 110, 10), BRIGHTRED);
}

TEST(WindowSurface, ACopyRightAfterShowingSurvivesTheFirstPaint) {
    Scene s;
    setVisible(s.window, 1);
    // A copy made right after showing, before the first paint, must not be painted over.
    copyBlt(s.window, 1, 1, s.pixmap);
    settle();
    EXPECT_EQ(s.at(1, 1), BRIGHTRED);
    EXPECT_EQ(s.at(0, 0), FACE_COLOR);
}

TEST(WindowSurface, WithoutAPaintHandlerASystemRepaintShowsOnlyTheBackground) {
    Scene s;
    test::openMainWindow(s.window);
    copyBlt(s.window, 0, 0, s.pixmap);
    settle();
    // With no Paint handler, the exposed area from x 50 is refilled with the face colour, while
    // 10,10 outside it keeps the copy.
    test::expose(s.window, 50, 0, 100, 100);
    settle();
    EXPECT_EQ(s.at(10, 10), BRIGHTRED);
    EXPECT_EQ(s.at(60, 10), FACE_COLOR);
}

TEST(WindowSurface, APaintHandlerGetsTheErasedRectangleAndDrawsClippedToIt) {
    Scene s;
    std::vector<Value> areas;
    setHandler(s.window, Paint, registerRoutine("onPaint", [&](std::span<const Value> a) {
        areas.push_back(a[2]);
        copyBlt(s.window, 0, 0, s.pixmap);
        return Value();
    }));
    test::openMainWindow(s.window);
    ASSERT_EQ(areas.size(), 1u);
    // The rectangle is left, top, right, bottom: expose(10, 20, 30, 40) takes x, y, width and
    // height and yields 10,20,40,60.
    EXPECT_EQ(areas[0], L(0, 0, 400, 300));
    EXPECT_EQ(s.at(99, 49), BRIGHTRED);
    setWindowBackColor(s.pixmap, BRIGHTGREEN);
    test::expose(s.window, 10, 20, 30, 40);
    settle();
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[1], L(10, 20, 40, 60));
    // The handler copies the now green pixmap at 0,0, but only 10..39 by 20..59 change; the rest
    // keeps the red copy.
    EXPECT_EQ(s.at(10, 20), BRIGHTGREEN);
    EXPECT_EQ(s.at(39, 49), BRIGHTGREEN);
    EXPECT_EQ(s.at(9, 20), BRIGHTRED);   // outside the area the last copy stays
    EXPECT_EQ(s.at(40, 20), BRIGHTRED);
    // 50,70 lies outside the pixmap, so it shows the face colour.
    EXPECT_EQ(s.at(50, 70), FACE_COLOR);
}

TEST(WindowSurface, HidingAControlRepaintsTheAreaBelowIt) {
    Scene s;
    int label = createEx(CTEXT, "Click on Display", s.window, 150, 100, 200, 20, 0, 0);
    std::vector<Value> areas;
    setHandler(s.window, Paint, registerRoutine("onPaint", [&](std::span<const Value> a) {
        areas.push_back(a[2]);
        return Value();
    }));
    test::openMainWindow(s.window);
    setVisible(label, 0);
    settle();
    ASSERT_EQ(areas.size(), 2u);
    // Hiding the 200 x 20 label at 150,100 raises a Paint for 150,100,350,120.
    EXPECT_EQ(areas[1], L(150, 100, 350, 120));
}

TEST(WindowSurface, ABackgroundColourRepaintsTheWholeClientArea) {
    Scene s;
    test::openMainWindow(s.window);
    copyBlt(s.window, 0, 0, s.pixmap);
    // A new background colour repaints the whole client area, covering the earlier copy.
    setWindowBackColor(s.window, 0x660000);
    settle();
    EXPECT_EQ(s.at(10, 10), 0x660000);
    EXPECT_EQ(s.at(300, 200), 0x660000);
}

TEST(WindowSurface, GrabShowsTheControlsOverTheSurface) {
    Scene s;
    int label = createEx(CTEXT, "", s.window, 5, 10, 100, 125, 0, 0);
    setWindowBackColor(label, 0x660000);
    test::openMainWindow(s.window);
    copyBlt(s.window, 0, 0, s.pixmap);
    QImage shot = s.shot();
    EXPECT_EQ(shot.size(), QSize(400, 300));
    // 50,40 lies inside the label, 2,2 only in the pixmap, and 110,40 beyond both the label (x 5
    // to 104) and the pixmap (x 0 to 99).
    EXPECT_EQ(pixel(shot, 50, 40), 0x660000);
    EXPECT_EQ(pixel(shot, 2, 2), BRIGHTRED);
    EXPECT_EQ(pixel(shot, 110, 40), FACE_COLOR);
}

TEST(WindowSurface, PixelsAndDrawingWorkOnWindowsToo) {
    Scene s;
    test::openMainWindow(s.window);
    setPixel(s.window, 3, 4, YELLOW);
    EXPECT_EQ(getPixel(s.window, 3, 4), YELLOW);
    setPenColor(s.window, BLUE);
    // A filled triangle through 20,20, 30,20 and 30,30, which contains 29,21.
    drawPolygon(s.window, true, std::vector<double>{20, 20, 30, 20, 30, 30});
    settle();
    EXPECT_EQ(s.at(3, 4), YELLOW);
    EXPECT_EQ(s.at(29, 21), BLUE);
}
