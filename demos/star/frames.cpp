/*
 * Draws each frame of the star demo and handles its window events. DrawImage clears the display
 * pixmap to magenta, scatters four to ten stars, each randomly turned, placed and coloured, and
 * draws the smiley over them. It then copies the display into the window and sets the timer again,
 * and the timer handler calls DrawImage, so the frames keep coming. Open sets up drawing into the
 * display pixmap and builds the smiley before Run draws the first frame.
 */
#include "library/polypic/pixdraw.h"
#include "library/polypic/transform.h"
#include "library/shapes/shapes.h"
#include "library/types/libstate.h"
#include "platform/winkit.h"
#include "star_demo.h"

using namespace wk;

namespace {
// A whole number from 1 to 10 times the coordinate, divided by 10: 0.1 to the coordinate.
double randomTenth(double upTo) { return wk::rand(cutInt(10 * upTo)) / 10.0; }

void drawStar(const StarDemoState& s, const Value& star, double unit) {
    // rand(6) times a sixth of a full turn picks one of six orientations, sixty degrees apart.
    double angle = wk::rand(6) * unit;
    Value turned = RotatePolyline(star, L(0, 0), angle);
    Value corner = s.StarWorld[1];
    // For a world corner of {10, 6}, x is a tenth from 0.1 to 10 and y a tenth from 0.1 to 6.
    double x = randomTenth(corner.x());
    double y = randomTenth(corner.y());
    Value placed = TranslatePolyline(turned, L(x, y));
    // rand(4) gives 1 to 4, so subtracting 1 indexes the four StarColours.
    Value colour = s.StarColours[static_cast<std::size_t>(wk::rand(4) - 1)];
    S_DrawPolygon(colour, 1, placed);
    S_DrawPolyline(BLACK, placed, 0);
}

void showDisplay(const StarDemoState& s) {
    copyBlt(s.StarWindow, cutInt(s.DISPLAY_POSITION.x()), cutInt(s.DISPLAY_POSITION.y()), s.DisplayPixmap);
}
}  // namespace

void DrawImage() {
    const StarDemoState& s = StarDemo();
    Value star = bustout_star(0.5, L(0, 0), 5)[0];
    double unit = PI_FULL / 6.0;
    setWindowBackColor(s.DisplayPixmap, MAGENTA);
    int count = wk::rand(7) + 3;
    for (int i = 0; i < count; ++i) drawStar(s, star, unit);
    DrawMrSmiley();
    showDisplay(s);
    setTimer(s.StarWindow, 1, 250);
}

void StarWindow_onTimer(const Value&, const Value&, const Value&) { DrawImage(); }

void Buttons_onClick(const Value& control, const Value&, const Value&) {
    StarDemoState& s = StarDemo();
    int id = cutInt(control);
    // control arrives as the control's id; both buttons share this handler, so the id picks the
    // action.
    if (id == s.RunButton) {
        Value corner = s.StarWorld[1];
        // Each Run recentres the smiley, at {5, 3} for the world corner {10, 6}.
        s.MrSmileyPosition = L(corner.x() / 2, corner.y() / 2);
        DrawImage();
        setHint(s.StarWindow, "Click on picture to move Mr Smiley.");
        s.Running = true;
        setVisible(s.HintLabel, 1);
    } else if (id == s.ExitButton) {
        closeApp();
    }
}

void StarWindow_onClick(const Value&, const Value&, const Value&) { ChangeMrSmileyPosition(); }

void StarWindow_onPaint(const Value&, const Value&, const Value&) { showDisplay(StarDemo()); }

void StarWindow_onOpen(const Value&, const Value&, const Value&) {
    const StarDemoState& s = StarDemo();
    InitializePixDraw(s.DisplayPixmap, GREEN, s.StarWindow, s.DISPLAY_POSITION, s.StarViewport, s.StarWorld);
    CreateMrSmiley();
}
