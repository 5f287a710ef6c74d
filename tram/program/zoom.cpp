/*
 * Steps the zoom of the tram picture by scaling both corners of the world window about the origin
 * and counting the steps in ZoomCount; turn and end flip ZoomIn and recolour the Zoom box.
 */
#include "tram/program/zoom.h"

#include "library/scale/scale.h"
#include "platform/winkit.h"
#include "tram/program/state.h"

namespace {
using namespace wk;

constexpr int kTurnAfter = 1500;

Value scaled(const Value& window, double f) {
    return L(Value::pair(window[0].x() * f, window[0].y() * f), Value::pair(window[1].x() * f, window[1].y() * f));
}

void turn(TramProgram& t) {
    const int box = t.ids.ZoomBox;
    t.ZoomIn = !t.ZoomIn;
    setEnable(box, 1);
    setCheck(box, 0);
    setTextColor(box, WHITE);
    setBackColor(box, BRIGHTGREEN);
    setEnable(box, 0);
}

void end(TramProgram& t) {
    const int box = t.ids.ZoomBox;
    t.ZoomActive = 0;
    t.ZoomIn = !t.ZoomIn;
    setCheck(box, 0);
    setEnable(box, 1);
    setTextColor(box, WHITE);
    setWindowBackColor(box, RED);
    setEnable(box, 1);
}
}  // namespace

void ZoomTram() {
    TramProgram& t = Tram();
    if (!t.TramsStopped) {
        // The turn test runs before the step: count 1501 triggers it, so 1501 inward steps come
        // before 1501 outward ones, and reaching 0 flips ZoomIn back.
        if (t.ZoomCount > kTurnAfter) turn(t);
        if (t.ZoomIn) {
            t.WorldWin = scaled(t.WorldWin, t.ZoomFactors.numAt(0));
            ++t.ZoomCount;
        } else {
            t.WorldWin = scaled(t.WorldWin, t.ZoomFactors.numAt(1));
            --t.ZoomCount;
        }
        if (t.ZoomCount == 0) end(t);
    }
    SetScale(t.DrawView, t.WorldWin);
}
