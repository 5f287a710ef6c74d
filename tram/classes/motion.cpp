// The motions, "DrawPic" and "DrawSet", and the declarations of the five classes.
#include <cmath>

#include "classlib.h"
#include "motion.h"
#include "motionprops.h"
#include "platform/winkit.h"
#include "value/format.h"

namespace {
// Compared by value with an object's MotionType, and DrawPic used as the method name for each
// object in DrawSet.
struct MotionNames {
    Value Linear = "Linear", Circular = "Circular", Sine = "Sine", Track = "Track";
    Value DrawPic = "DrawPic";
};
const MotionNames& motionNames() {
    static const MotionNames m;
    return m;
}

Value plus(const Value& p, double dx, double dy) { return Value::pair(p.x() + dx, p.y() + dy); }
}  // namespace

const MotionProps& motionProps() {
    // Built on first use and shared by every motion routine.
    static const MotionProps p;
    return p;
}

void RequirePair(int object, const Value& value, const char* property) {
    if (!value.isPair())
        AbortMotion(cformat("Object %d: its \"%s\" should be a pair of numbers {x,y}.", object, property));
}

void AbortMotion(const std::string& text) {
    wk::abortErr(text);
}

// Above 0, RecycleTime folds the clock into one period: with RecycleTime 5 and 12.3 seconds, t =
// 12.3 - 5 * 2 = 2.3; each restart near 0 is what PrepareOopFrame takes as a period start.
double MotionTime(int object) {
    double r = GetProp(object, motionProps().RecycleTime).num();
    double s = wk::clockSeconds();
    return r <= 0 ? s : s - r * std::trunc(s / r);
}

MotionResult OopLinearMotion(int object) {
    const MotionProps& n = motionProps();
    double t = MotionTime(object);
    Value v = GetProp(object, n.Velocity);
    Value a = GetProp(object, n.Accelerate);
    Value p0 = GetProp(object, n.Position0);
    // A number velocity gets its own message before the pair check, which would reject it with a
    // general one.
    if (!v.isList())
        AbortMotion(cformat("Object %d has linear motion:\nIts \"Velocity\" should be a sequence, not an atom.", object));
    RequirePair(object, v, "Velocity");
    RequirePair(object, a, "Accelerate");
    RequirePair(object, p0, "Position0");
    // Position = Position0 + v*t + a*t*t/2 per axis: Velocity {2, 0}, no acceleration and t = 3
    // move the object 6 to the right.
    return {t, plus(p0, (v.x() + 0.5 * a.x() * t) * t, (v.y() + 0.5 * a.y() * t) * t)};
}

MotionResult OopCircularMotion(int object) {
    const MotionProps& n = motionProps();
    double t = MotionTime(object);
    Value v = GetProp(object, n.Velocity);
    GetProp(object, n.Accelerate);  // read, as every motion does, but not used
    Value p0 = GetProp(object, n.Position0);
    double radius = GetProp(object, n.Radius).num();
    double phase = GetProp(object, n.PhaseAngle).num();
    // A radius of 0 or less is refused, which also keeps the division below from dividing by zero.
    if (!(v.isNum() && radius > 0))
        AbortMotion(cformat("Object %d has circular motion:\n\nIts \"Velocity\" should be an atom, not a sequence,\n"
                            "its motion Radius should be greater than 0",
                            object));
    RequirePair(object, p0, "Position0");
    // The angular speed is Velocity / Radius: Velocity 10, Radius 5 and t = 1 with phase 0 give 2
    // radians.
    double a = v.num() / radius * t + phase;
    return {t, plus(p0, radius * std::cos(a), radius * std::sin(a))};
}

MotionResult OopSineMotion(int object) {
    const MotionProps& n = motionProps();
    double t = MotionTime(object);
    Value v = GetProp(object, n.Velocity);
    GetProp(object, n.Accelerate);  // read, as every motion does, but not used
    Value p0 = GetProp(object, n.Position0);
    double phase = GetProp(object, n.PhaseAngle).num();
    double amplitude = GetProp(object, n.Amplitude).num();
    // 2DSineMove's Amplitude default is -1, which fails this test, so an object must be given an
    // Amplitude before it is drawn.
    if (!(v.isList() && amplitude >= 0))
        AbortMotion(cformat("Object %d has sine motion:\n\nIts Velocity should be a sequence {Vx,Vsn}, not an atom\n"
                            " Vx  = velocity in x-direction;\n Vsn = a velocity to control sine function.\n"
                            "Its Amplitude property should be >= 0",
                            object));
    RequirePair(object, v, "Velocity");
    RequirePair(object, p0, "Position0");
    // x moves steadily with Vx; y swings by Amplitude with Vsn setting how fast.
    return {t, plus(p0, v.x() * t, amplitude * std::sin(v.y() * t + phase))};
}

int SelectOopMotion(int object) {
    const MotionProps& n = motionProps();
    // An inactive object is neither moved nor drawn, and answers 0.
    if (GetProp(object, n.Active).num() == 0) return 0;
    Value type = GetProp(object, n.MotionType);
    const MotionNames& m = motionNames();
    if (type == m.Linear) return DrawOopAtPosition(object, OopLinearMotion(object));
    if (type == m.Circular) return DrawOopAtPosition(object, OopCircularMotion(object));
    if (type == m.Sine) return DrawOopAtPosition(object, OopSineMotion(object));
    // A path motion takes only its time from the linear motion; its position comes from the track.
    if (type == m.Track) return DrawOopPathMotion(object, OopLinearMotion(object));
    AbortMotion(cformat("In Object %d, \"MotionType\" %s is undefined", object, toStdString(type).c_str()));
}

void DrawOopSet(int, const Value& arguments) {
    // The first argument after the object id is the list of ids; the receiving object itself is
    // not drawn unless listed, and the answers are dropped.
    const Value ids = arguments[0];
    for (const Value& id : ids) MethodFunc(id, motionNames().DrawPic, Value::list());
}

void DeclareMotionClasses() {
    // The routines receive the object id first, then the caller's arguments, which gives the
    // counts 1 and 2.
    int drawPic = wk::registerRoutine(
        "SelectOopMotion", [](std::span<const Value> a) { return Value(SelectOopMotion(cutInt(a[0]))); }, 1);
    int drawSet = wk::registerRoutine(
        "DrawOopSet",
        [](std::span<const Value> a) {
            DrawOopSet(cutInt(a[0]), a[1]);
            return Value();
        },
        2);

    // The type references are read here, so the class library must be initialised first.
    const ClassLibraryState& t = ClassLib();
    Class("Basic2DObject");
    Property("Active", t.TypeInteger, 1);
    Property("Position0", t.TypeSequence, L(0, 0));
    // TypeObject lets one property hold the number a circular motion needs and the pair the others
    // need.
    Property("Velocity", t.TypeObject, L(0, 0));
    Property("Accelerate", t.TypeSequence, L(0, 0));
    Property("StructInx", t.TypeInteger, 1);
    Property("ScaleFac", t.TypeSequence, L(1, 1));
    Property("RecycleTime", t.TypeAtom, 0);
    Property("CurPosition", t.TypeSequence, L(0, 0));
    Property("FlickerFrame", t.TypeInteger, 1);
    Property("FlickerInx", t.TypeInteger, 1);
    Property("FrameCount", t.TypeInteger, 0);
    Property("Zoom", t.TypeAtom, 1);
    Property("ZoomRestore", t.TypeAtom, 1);
    Method("DrawPic", drawPic);
    Method("DrawSet", drawSet);
    EndClass("Basic2DObject");

    Class("2DMove");
    // Each subclass copies all of Basic2DObject's members, DrawPic and DrawSet included, then adds
    // its own.
    Extends(L("Basic2DObject"));
    Property("MotionType", t.TypeSequence, "Linear");
    EndClass("2DMove");

    Class("2DCircleMove");
    Extends(L("Basic2DObject"));
    Property("MotionType", t.TypeSequence, "Circular");
    Property("Radius", t.TypeAtom, 1);
    Property("PhaseAngle", t.TypeAtom, 0);
    EndClass("2DCircleMove");

    Class("2DSineMove");
    Extends(L("Basic2DObject"));
    Property("MotionType", t.TypeSequence, "Sine");
    Property("Amplitude", t.TypeAtom, -1);
    Property("PhaseAngle", t.TypeAtom, 0);
    EndClass("2DSineMove");

    Class("2DPathMove");
    Extends(L("Basic2DObject"));
    Property("MotionType", t.TypeSequence, "Track");
    Property("Track", t.TypeSequence, L(L(0, 0), L(50, 50)));
    // Tracks are interpolated to at least 400 points by default before walking.
    Property("TrackMinPts", t.TypeAtom, 400);
    Property("TrackPtr", t.TypeInteger, 0);
    EndClass("2DPathMove");
}
