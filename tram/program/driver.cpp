/*
 * Runs the animation on the program's shared state. The open handler sets up a World object, sizes
 * the pictures and starts two timers. Each tick of timer 1 clears the world, moves and draws the
 * three pictures and shows the frame. Positions are {x, y} pairs; each frame first wraps x at a
 * fixed edge, then adds the step the speed table holds for the checked radio.
 */
#include "tram/program/driver.h"

#include <cmath>

#include "library/polypic/objects.h"
#include "library/polypic/transform.h"
#include "platform/winkit.h"
#include "tram/classes/classlib.h"
#include "tram/program/state.h"
#include "tram/program/sysreport.h"
#include "tram/program/timing.h"
#include "tram/program/zoom.h"

namespace {
using namespace wk;

// Every World method is given one dummy argument, the empty text.
const Value& dummyArgs() {
    static const Value args = L(Value::text(""));
    return args;
}

// Position x, wrapped by the rule, then moved one step of the speed table.
Value stepped(const Value& pos, const Value& speeds, int speed, bool wrap, double wrapTo) {
    // Wrapping replaces x before the step is added. For example, the left-moving tram at x -50.2
    // with Slow checked goes to 150, then to 150 - 0.25 = 149.75.
    double x = wrap ? wrapTo : pos.x();
    double step = speed >= 1 ? speeds.numAt(static_cast<std::size_t>(speed - 1)) : 0;  // no speed: no step
    return Value::pair(x + step, pos.y());
}

void draw(const Value& picture, const Value& pos) { S_DrawPolyPic(TranslatePolyPic(picture, pos), 0); }
}  // namespace

void DrawWindow_onOpen(const Value&, const Value&, const Value&) { Initialize(); }

void DrawWindow_onTime(const Value&, const Value&, const Value& params) {
    const Value id = params[0];
    if (!id.isNum() || std::trunc(id.num()) != id.num()) return;
    if (id.num() == 2) {
        TramSound2();
    } else if (id.num() == 1) {
        DriveTram();
        MeanTimeGather();
    }
}

void Initialize() {
    TramProgram& t = Tram();
    const TramControls& c = t.ids;
    t.TramWorld = cutInt(New("World", L(L("DrawPix", c.DrawPixmap), L("Parent", c.DrawWindow),
                                        L("PixSize", L(794, 450)), L("PixPosn", t.DrawPos),
                                        L("BgSpec", MAGENTA), L("View", t.DrawView), L("Win", t.WorldWin),
                                        L("ScrollFlag", 1), L("ScrollSpec", t.BandFile),
                                        L("ScrollSize", t.BandSize), L("ScrollStep", -1),
                                        L("Horizontal", 1))));
    setVisible(c.DrawWindow, 1);
    MethodFunc(t.TramWorld, "SetWorld", dummyArgs());
    CreateObjects();
    SystemID();
    // Timer 1's interval, 1000/24 ≈ 41.7, fits 24 frames into 1000; timer 2's interval is 144
    // times as long.
    setTimer(c.DrawWindow, 1, 1000.0 / 24);
    setTimer(c.DrawWindow, 2, 6000);
}

void CreateObjects() {
    TramProgram& t = Tram();
    // Replaces the stored pictures with resized ones, so it relies on start-up having stored the
    // unsized pictures.
    t.StandardPic = ResizePolyPic(t.StandardPic, L(35, 190));
    t.Tram1Pic = ResizePolyPic(t.Tram1Pic, L(65, 198));
    t.Tram2Pic = ResizePolyPic(t.Tram2Pic, L(65, 198));
}

void DriveTram() {
    TramProgram& t = Tram();
    MethodProc(t.TramWorld, "ClearWorld", dummyArgs());

    const bool tram2Wraps = t.Tram2Pos.x() > 150;
    // Once past x 150, the right-moving tram restarts at -200 minus a random amount, so its
    // returns are irregular. With Fastest checked, its step is 2.55.
    const double tram2Restart = tram2Wraps ? -(200 + wk::rand(600)) : 0;
    t.Tram2Pos = stepped(t.Tram2Pos, t.Tram2Speed, CheckSpeed(), tram2Wraps, tram2Restart);
    draw(t.Tram2Pic, t.Tram2Pos);

    // The standard wraps from beyond 110 to -10, so at Slow it next stands at -10 + 0.5 = -9.5.
    // Stopped trams have all-zero tables, but wrapping still applies to them.
    t.StandardPos = stepped(t.StandardPos, t.StandardSpeed, CheckSpeed(), t.StandardPos.x() > 110, -10);
    draw(t.StandardPic, t.StandardPos);

    t.Tram1Pos = stepped(t.Tram1Pos, t.Tram1Speed, CheckSpeed(), t.Tram1Pos.x() < -50, 150);
    draw(t.Tram1Pic, t.Tram1Pos);

    MethodProc(t.TramWorld, "VisualizeWorld", dummyArgs());
    if (t.ZoomActive) ZoomTram();
}

int CheckSpeed() {
    const TramControls& c = Tram().ids;
    const int radios[] = {c.SlowRadio, c.FasterRadio, c.FastestRadio};
    for (int i = 0; i < 3; ++i)
        if (isChecked(radios[i])) return i + 1;
    return 0;
}

void ToggleSpeed(const Value& on) {
    TramProgram& t = Tram();
    // Only the tables change and positions are kept, so Start resumes where Stop left off.
    // ScrollRestore -1 is also its start-up value.
    if (cutInt(on) != 0) {
        t.Tram1Speed = t.LeftTramSpeeds;
        t.Tram2Speed = t.RightTramSpeeds;
        t.StandardSpeed = t.StandardSpeeds;
        t.ScrollRestore = -1;
        t.TramsStopped = 0;
    } else {
        t.Tram1Speed = L(0, 0, 0);
        t.Tram2Speed = L(0, 0, 0);
        t.StandardSpeed = L(0, 0, 0);
        t.TramsStopped = 1;
        t.ScrollRestore = 0;
    }
}
