// A small toolkit window with controls, shown on a real X server: once it is up, the whole
// screen is grabbed from the server, saved, and checked where the window shows its copied
// picture, its coloured label, its controls and its background; then message boxes are answered
// by key as a person would. Exit status 0 when all hold.
// Usage: platform_xvfb_check [screenshot.png]
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testing.h"
#include "platform/winkit.h"

namespace {
using namespace wk;

// Holds the handles made in main and the tally kept by expect; the routines reach it as a global
// since their only input is the argument span.
struct Scene {
    int window, picture, label, button, check, radio;
    std::string shotFile;
    int checks = 0;
    int failures = 0;
};
Scene scene;

// Reads the shot at a point given in client coordinates and turns Qt's RGB into the toolkit's
// colour integer.
int at(const QImage& shot, QPoint origin, int x, int y) { return test::fromRgb(shot.pixel(origin + QPoint(x, y))); }

// Every check counts, so main can tell a run where no check happened from one where all passed.
void expect(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    ++scene.checks;
    if (!ok) ++scene.failures;
}

int countIn(const QImage& shot, QPoint origin, QRect area, int colour) {
    int n = 0;
    // QRect's bottom and right are inclusive, so QRect(200, 10, 100, 60) covers exactly 100 × 60
    // pixels.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += at(shot, origin, x, y) == colour;
    return n;
}

void check() {
    // grabWindow(0) takes the whole screen from the server. RGB32 makes pixel() return plain RGB
    // with no alpha to mix in.
    QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    shot.save(QString::fromStdString(scene.shotFile));
    // The client area's origin on screen, so every probe below is in the window's own coordinates.
    QPoint origin = test::widget(scene.window)->mapToGlobal(QPoint(0, 0));
    std::printf("platform %s, screen %dx%d, client area at %d,%d\n", qPrintable(QGuiApplication::platformName()),
                shot.width(), shot.height(), origin.x(), origin.y());
    expect(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on the X server");
    // The red pixmap is copied to (10, 10); (12, 12) is inside it but above-left of the triangle,
    // which starts at picture (20, 20).
    expect(at(shot, origin, 12, 12) == BRIGHTRED, "the copied pixmap shows at (10,10)");
    // Client (70, 50) is picture (60, 40). At that row the triangle spans about x 36 to 94, so the
    // pixel is inside the yellow fill.
    expect(at(shot, origin, 70, 50) == YELLOW, "the polygon drawn into it shows filled");
    // (9, 9) is one pixel outside the copied picture.
    expect(at(shot, origin, 9, 9) == FACE_COLOR, "the background around it is the face colour");
    expect(at(shot, origin, 380, 280) == FACE_COLOR, "the client area's far corner is background");
    expect(at(shot, origin, 203, 12) == 0x660000, "the label shows its dark blue background");
    // More than 20 white pixels in the label's box means its text was drawn.
    expect(countIn(shot, origin, QRect(200, 10, 100, 60), BRIGHTWHITE) > 20, "the label shows its white text");
    // Any pixel in the control's rectangle that is not face colour shows the control painted
    // something.
    expect(countIn(shot, origin, QRect(200, 100, 88, 28), FACE_COLOR) < 88 * 28, "the button is drawn");
    expect(countIn(shot, origin, QRect(200, 140, 80, 20), FACE_COLOR) < 80 * 20, "the check box is drawn");
}

// Presses a key in the box that is up after ms milliseconds.
void pressLater(int ms, Qt::Key key) {
    // The timer fires inside MessageBoxA's modal loop. If no modal widget is up by then, nothing
    // is sent.
    QTimer::singleShot(ms, [key] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &press);
        }
    });
}

// Boxes as a person answers them: Escape only where the box has OK or Cancel, Return the default.
void checkBoxes() {
    // The boxes below must wait for the simulated keys, so the variable is removed for their span
    // and set back to 1 before returning.
    unsetenv("WINKIT_UNATTENDED");
    // Escape at 100 ms is ignored by this box, so it is still up for Return at 300 ms, which picks
    // the default second button, Retry.
    pressLater(100, Qt::Key_Escape);
    pressLater(300, Qt::Key_Return);
    expect(MessageBoxA(scene.window, "Retry?", "Abort, retry, ignore", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2) == IDRETRY,
           "a box without OK or Cancel ignores Escape and answers its default");
    pressLater(100, Qt::Key_Escape);
    expect(MessageBoxA(scene.window, "Retry?", "Retry, cancel", MB_RETRYCANCEL) == IDCANCEL, "Escape answers Cancel");
    pressLater(100, Qt::Key_Escape);
    expect(MessageBoxA(scene.window, "Info", "", MB_OK | MB_ICONINFORMATION) == IDOK, "Escape answers OK");
    int popup = create(WINDOW, "Popup", scene.window, 60, 60, 200, 100, L(0x00C40000));
    openWindow(popup, 0);
    // The popup is destroyed 100 ms in, while the box it owns is up.
    QTimer::singleShot(100, [popup] { destroy(popup); });
    // Return at 400 ms only reaches a box that outlived its owner; if it went with the popup,
    // there is no modal widget and nothing is sent.
    pressLater(400, Qt::Key_Return);
    MessageBoxA(popup, "Owned", "Owned by the popup", MB_OK);
    expect(!exists(popup), "a box whose owner is destroyed behind it goes with it");
    setenv("WINKIT_UNATTENDED", "1", 1);
}

Value onPaint(std::span<const Value>) {
    copyBlt(scene.window, 10, 10, scene.picture);
    return {};
}

Value onOpen(std::span<const Value>) {
    // The 700 ms delay lets the window show and paint before the screen is grabbed.
    setTimer(scene.window, 1, 700);
    return {};
}

Value onTimer(std::span<const Value>) {
    // The boxes' keys alone take over 700 ms, so the timer is pushed to 60 s to keep it from
    // firing onTimer again inside their modal loops.
    setTimer(scene.window, 1, 60000);
    check();
    checkBoxes();
    // Ending the application lets WinMain return, so main prints the tally.
    closeApp();
    return {};
}
}  // namespace

int main(int argc, char** argv) {
    scene.shotFile = argc > 1 ? argv[1] : "xvfb_check.png";
    scene.window = createEx(WINDOW, "WinKit display check", 0, 40, 30, 408, 327, 0, 0);
    scene.picture = createEx(PIXMAP, "", scene.window, 0, 0, 120, 80, 0, 0);
    setWindowBackColor(scene.picture, BRIGHTRED);
    setPenColor(scene.picture, YELLOW);
    // The pen colour fills the triangle (20,20), (110,20), (65,75) yellow on the red background.
    drawPolygon(scene.picture, true, L(20, 20, 110, 20, 65, 75));
    scene.label = createEx(CTEXT, "Display\ncheck", scene.window, 200, 10, 100, 60, 0, 0);
    setWindowBackColor(scene.label, 0x660000);
    setTextColor(scene.label, BRIGHTWHITE);
    setFont(scene.label, "Times New Roman", 11, 1);
    scene.button = createEx(PUSHBUTTON, "Quit", scene.window, 200, 100, 88, 28, 0, 0);
    scene.check = createEx(AUTOCHECKBOX, "Sound", scene.window, 200, 140, 80, 20, 0, 0);
    scene.radio = createEx(AUTORADIO, "Slow", scene.window, 200, 165, 80, 20, 0, 0);
    setCheck(scene.check, 1);
    setCheck(scene.radio, 1);
    setHandler(scene.window, Paint, registerRoutine("onPaint", onPaint));
    setHandler(scene.window, Open, registerRoutine("onOpen", onOpen));
    setHandler(scene.window, Timer, registerRoutine("onTimer", onTimer));
    // WinMain runs the event loop until onTimer calls closeApp.
    WinMain(scene.window, 0);
    std::printf("%d passed, %d failed\n", scene.checks - scene.failures, scene.failures);
    // Exit status 1 also when no check ran, for example if the loop ended before the timer fired.
    return scene.checks > 0 && scene.failures == 0 ? 0 : 1;
}
