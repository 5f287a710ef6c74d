/*
 * Tests the motion classes that StartClassLibrary installs: Basic2DObject and the four movers that
 * extend it. The fixture replaces the clock with the field now and draws into a 101 by 101 pixmap,
 * with one world unit per pixel and y pointing up. It also adds picture set 1, which holds one red
 * square. Each test creates objects with New, sets now, calls DrawPic, and reads back CurPosition,
 * counters, pixels or the picture set itself. Drawing scales and zooms the picture set in place,
 * so the set's contents change as objects are drawn. Bad settings are checked through the fatal
 * text they raise.
 */
#include <cmath>

#include "class_test.h"
#include "library/polypic/pixdraw.h"
#include "platform/testing.h"
#include "tram/classes/motion.h"
#include "tram/classes/startup.h"

namespace {
using testsupport::fatalText;

// paintedAt counts a pixel as painted only when it has this exact colour.
constexpr int kRed = wk::BRIGHTRED;

// A filled square of half-size h about the origin.
Value square(double h, int colour = kRed) {
    // The corners run from (-h,-h) anticlockwise. Item 3 of the element is the point list, and the
    // scale and zoom tests read its corners.
    return L(1, colour, 1, L(L(-h, -h), L(h, -h), L(h, h), L(-h, h)));
}

class Motion : public testsupport::ClassTest {
protected:
    // Read by the replacement clock on every call, so a test moves time by assigning this field
    // before a draw.
    double now = 0;
    int pixmap = 0;
    int set = 0;  // one picture: a square of half-size 1

    void SetUp() override {
        ClassTest::SetUp();
        StartClassLibrary();
        // The clock reads now through this, and TearDown clears the replacement so other fixtures
        // get the normal clock back.
        wk::test::setClock([this] { return now; });
        // One world unit per pixel, y up: world (x, y) is pixel (x, 100 - y).
        pixmap = wk::createEx(wk::PIXMAP, "", 0, 0, 0, 101, 101, 0, 0);
        InitializePixDraw(pixmap, 0, 0, L(0, 0), L(L(0, 0), L(100, 100)), L(L(0, 0), L(100, 100)));
        set = AddPictureSet(L(L(square(1))));
    }
    void TearDown() override {
        wk::test::setClock({});
        ClassTest::TearDown();
    }

    Value get(int o, const char* name) { return MethodFunc(o, "Get", L(name)); }
    // In these tests DrawPic returns the object's id on a draw that starts a new period, and 0
    // otherwise.
    int draw(int o) { return cutInt(MethodFunc(o, "DrawPic", L())); }
    // The object drawn at clock time s; its CurPosition.
    Value drawAt(int o, double s) {
        now = s;
        draw(o);
        return get(o, "CurPosition");
    }
    bool paintedAt(double x, double y) {
        // World y is flipped to a pixel row after rounding, so world (18,44) is pixel (18,56).
        return wk::getPixel(pixmap, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(100 - y))) == kRed;
    }
    static void expectNear(const Value& got, double x, double y) {
        EXPECT_NEAR(got.x(), x, 1e-9) << got;
        EXPECT_NEAR(got.y(), y, 1e-9) << got;
    }
};
}  // namespace

TEST_F(Motion, TheFiveClassesExtendTheBaseInOrder) {
    // The member names run Get and Set, then the Basic2DObject members, then those of the movers.
    // The default rows show that each subclass sets its own MotionType and parameters.
    int o = New("2DPathMove", L());
    EXPECT_EQ(namesOf(lib().ObjectList.at(static_cast<std::size_t>(o - 1))),
              L("Get", "Set", "Active", "Position0", "Velocity", "Accelerate", "StructInx", "ScaleFac", "RecycleTime",
                "CurPosition", "FlickerFrame", "FlickerInx", "FrameCount", "Zoom", "ZoomRestore", "DrawPic", "DrawSet",
                "MotionType", "Track", "TrackMinPts", "TrackPtr"));
    EXPECT_EQ(valuesOf(o).slice(2, 15), L(1, L(0, 0), L(0, 0), L(0, 0), 1, L(1, 1), 0, L(0, 0), 1, 1, 0, 1, 1));
    EXPECT_EQ(valuesOf(o).slice(17, 21), L("Track", L(L(0, 0), L(50, 50)), 400, 0));
    EXPECT_EQ(valuesOf(New("2DMove", L())).slice(17, 18), L("Linear"));
    EXPECT_EQ(valuesOf(New("2DCircleMove", L())).slice(17, 20), L("Circular", 1, 0));
    EXPECT_EQ(valuesOf(New("2DSineMove", L())).slice(17, 20), L("Sine", -1, 0));
    const std::vector<Value>& classes = lib().ClassNames;
    EXPECT_EQ(Value::list(classes), L("Basic2DObject", "2DMove", "2DCircleMove", "2DSineMove", "2DPathMove", "World"));
    EXPECT_EQ(errors(), "");
}

TEST_F(Motion, AnInactiveObjectKeepsItsState) {
    // An inactive object draws nothing and returns 0. Its counters, position and picture set all
    // stay as they were.
    int o = New("2DMove", L(L("Active", 0), L("Velocity", L(1, 1))));
    now = 5;
    EXPECT_EQ(draw(o), 0);
    EXPECT_EQ(get(o, "FrameCount"), Value(0));
    EXPECT_EQ(get(o, "FlickerInx"), Value(1));
    EXPECT_EQ(get(o, "CurPosition"), L(0, 0));
    EXPECT_EQ(PictureSet(set), L(L(square(1))));
}

// Position follows Position0 + Velocity*t + Accelerate*t*t/2. At t = 4 that gives (10+8, 60-16) =
// (18,44), the last square drawn. The start point (10,60) is never drawn, so it stays unpainted.
TEST_F(Motion, LinearMotionWithAcceleration) {
    int still = New("2DMove", L());
    expectNear(drawAt(still, 7.5), 0, 0);
    int o = New("2DMove", L(L("Velocity", L(2, 0)), L("Accelerate", L(0, -2)), L("Position0", L(10, 60))));
    for (double t : {1.0, 2.5, 4.0}) expectNear(drawAt(o, t), 10 + 2 * t, 60 - t * t);
    EXPECT_EQ(get(o, "FrameCount"), Value(3));
    EXPECT_TRUE(paintedAt(18, 44));
    EXPECT_FALSE(paintedAt(10, 60));
    EXPECT_EQ(errors(), "");
}

TEST_F(Motion, CircularMotion) {
    int o = New("2DCircleMove", L(L("Velocity", 1), L("Radius", 2), L("Position0", L(50, 50))));
    // The angle is Velocity/Radius*t + PhaseAngle, so at t = 3 with Velocity 1 and Radius 2 the
    // angle is 1.5. The phased object has no Position0 and circles the origin with angle -3/4*2 +
    // 1.
    for (double t : {0.5, 3.0, 10.0}) expectNear(drawAt(o, t), 50 + 2 * std::cos(t / 2), 50 + 2 * std::sin(t / 2));
    int phased = New("2DCircleMove", L(L("Velocity", -3), L("Radius", 4), L("PhaseAngle", 1)));
    expectNear(drawAt(phased, 2), 4 * std::cos(-0.75 * 2 + 1), 4 * std::sin(-0.75 * 2 + 1));
}

TEST_F(Motion, SineMotion) {
    // The x coordinate moves at Vx while y is Amplitude*sin(Vsn*t + PhaseAngle). At t = 1 that is
    // (11, 50 + 3*sin 2.5), and an Amplitude of 0 gives a straight line.
    int flat = New("2DSineMove", L(L("Amplitude", 0), L("Velocity", L(3, 1)), L("Position0", L(5, 40))));
    for (double t : {0.5, 2.0}) expectNear(drawAt(flat, t), 5 + 3 * t, 40);
    int o = New("2DSineMove",
                L(L("Amplitude", 3), L("Velocity", L(1, 2)), L("PhaseAngle", 0.5), L("Position0", L(10, 50))));
    for (double t : {0.25, 1.0, 7.0}) expectNear(drawAt(o, t), 10 + t, 50 + 3 * std::sin(2 * t + 0.5));
}

TEST_F(Motion, MotionFaultsEndTheProgram) {
    // Each New makes the next object id, so the rows expect ids 1 to 15 in order. The circular and
    // sine messages name both conditions whichever one failed; the first row fails because the
    // default Velocity is a pair. The lowercase "linear" is not the class's "Linear", and
    // StructInx 2 fails because only set 1 exists at that point.
    struct Case {
        const char* cls;
        Value initial;
        std::string text;
    } cases[] = {
        {"2DCircleMove", L(), "Object 1 has circular motion:\n\nIts \"Velocity\" should be an atom, not a sequence,\n"
                              "its motion Radius should be greater than 0"},
        {"2DCircleMove", L(L("Velocity", 1), L("Radius", 0)), "Object 2 has circular motion:\n\n"
                              "Its \"Velocity\" should be an atom, not a sequence,\nits motion Radius should be greater than 0"},
        {"2DSineMove", L(L("Velocity", L(1, 1))),
         "Object 3 has sine motion:\n\nIts Velocity should be a sequence {Vx,Vsn}, not an atom\n"
         " Vx  = velocity in x-direction;\n Vsn = a velocity to control sine function.\nIts Amplitude property should be >= 0"},
        {"2DSineMove", L(L("Velocity", 1), L("Amplitude", 1)),
         "Object 4 has sine motion:\n\nIts Velocity should be a sequence {Vx,Vsn}, not an atom\n"
         " Vx  = velocity in x-direction;\n Vsn = a velocity to control sine function.\nIts Amplitude property should be >= 0"},
        {"2DMove", L(L("Velocity", 2)),
         "Object 5 has linear motion:\nIts \"Velocity\" should be a sequence, not an atom."},
        {"2DPathMove", L(L("Velocity", 2)),
         "Object 6 has linear motion:\nIts \"Velocity\" should be a sequence, not an atom."},
        {"2DMove", L(L("MotionType", "linear")), "In Object 7, \"MotionType\" linear is undefined"},
        {"2DPathMove", L(L("Track", L())), "Error in \"DrawOopPathMotion\"\nNo path was provided for instance 8."},
        {"2DMove", L(L("Velocity", L(1, 2, 3))), "Object 9: its \"Velocity\" should be a pair of numbers {x,y}."},
        {"2DMove", L(L("Accelerate", L(1))), "Object 10: its \"Accelerate\" should be a pair of numbers {x,y}."},
        {"2DCircleMove", L(L("Velocity", 1), L("Position0", L())),
         "Object 11: its \"Position0\" should be a pair of numbers {x,y}."},
        {"2DSineMove", L(L("Velocity", L(L(1), 2)), L("Amplitude", 1)),
         "Object 12: its \"Velocity\" should be a pair of numbers {x,y}."},
        {"2DPathMove", L(L("Track", L(L(0, 0), L(1, L(2))))), "Object 13: its \"Track\" should be a pair of numbers {x,y}."},
        {"2DMove", L(L("StructInx", 2)), "Object 14: \"StructInx\" 2 names no picture set."},
        {"2DMove", L(L("StructInx", 0)), "Object 15: \"StructInx\" 0 names no picture set."},
    };
    now = 3;
    for (const Case& c : cases) {
        int o = New(c.cls, c.initial);
        EXPECT_EQ(fatalText([&] { draw(o); }), c.text) << c.cls << " " << c.initial;
    }
    // The empty list becomes set 2, and the object using it is the sixteenth object.
    int empty = New("2DMove", L(L("StructInx", AddPictureSet(L()))));
    EXPECT_EQ(fatalText([&] { draw(empty); }), "Object 16: picture set 2 is empty.");
    EXPECT_EQ(errors(), "");
}

TEST_F(Motion, TheMotionTimeRestartsEveryRecycleTime) {
    // Motion time is the clock modulo RecycleTime, so 25.3 moves the object to x = 5.3. At 30.05 a
    // period has just begun, so the draw returns the id; 30.2 is within the same period, so it
    // returns 0.
    int o = New("2DMove", L(L("Velocity", L(1, 0)), L("RecycleTime", 10), L("Zoom", 2)));
    expectNear(drawAt(o, 25.3), 5.3, 0);
    now = 30.05;
    EXPECT_EQ(draw(o), o);  // a period starts
    expectNear(get(o, "CurPosition"), 0.05, 0);
    now = 30.2;
    EXPECT_EQ(draw(o), 0);
    // With RecycleTime -1 the position follows the whole clock, 25.3. Moving the clock back to
    // 0.05 still counts as a period start.
    int endless = New("2DMove", L(L("Velocity", L(1, 0)), L("RecycleTime", -1)));
    expectNear(drawAt(endless, 25.3), 25.3, 0);
    now = 0.05;
    EXPECT_EQ(draw(endless), endless);
}

TEST_F(Motion, ZoomGrowsTheSetWithinAPeriodAndIsUndoneAtTheNext) {
    // Each draw within a period multiplies the set by Zoom, so after two draws the (h,h) corner is
    // at 1.01^2 = 1.0201, and ZoomRestore holds the same product. A period start undoes that
    // product and applies one zoom, so both drop back to 1.01.
    int o = New("2DMove", L(L("RecycleTime", 10), L("Zoom", 1.01)));
    now = 1;
    draw(o);
    draw(o);
    EXPECT_NEAR(get(o, "ZoomRestore").num(), 1.0201, 1e-12);
    // Index path: first picture, its first element, the point list, then the third corner (1,1).
    EXPECT_NEAR(PictureSet(set)[0][0][3][2].x(), 1.0201, 1e-12);
    now = 10.02;
    EXPECT_EQ(draw(o), o);
    EXPECT_NEAR(PictureSet(set)[0][0][3][2].x(), 1.01, 1e-12);
    EXPECT_NEAR(get(o, "ZoomRestore").num(), 1.01, 1e-12);
    MethodProc(o, "Set", L("Zoom", 1));
    now = 20.01;
    draw(o);
    EXPECT_NEAR(PictureSet(set)[0][0][3][2].x(), 1.01, 1e-12);  // left at its last zoomed size
}

TEST_F(Motion, AZoomRestoreOfZeroIsNotDividedBy) {
    // A Zoom of 0 collapses the square to (0,0) and sets ZoomRestore to 0. The next period start
    // does not divide by that 0: ZoomRestore becomes the new Zoom of 2 and the corner stays at
    // (0,0).
    int o = New("2DMove", L(L("Zoom", 0)));
    now = 1;
    draw(o);
    EXPECT_EQ(get(o, "ZoomRestore"), Value(0));
    now = 0.01;
    MethodProc(o, "Set", L("Zoom", 2));
    draw(o);
    EXPECT_EQ(get(o, "ZoomRestore"), Value(2));
    EXPECT_EQ(PictureSet(set)[0][0][3][0], L(0, 0));
}

TEST_F(Motion, ASetIsScaledOnceByTheFirstObjectThatDrawsIt) {
    // Object a draws first, so it scales set 1 by (2,3). The draw by b, with its own ScaleFac, and
    // a second draw by a leave the set as it is.
    int a = New("2DMove", L(L("ScaleFac", L(2, 3))));
    int b = New("2DMove", L(L("ScaleFac", L(10, 10))));
    now = 1;
    draw(a);
    draw(b);
    draw(a);
    EXPECT_EQ(PictureSet(set), L(L(L(1, kRed, 1, L(L(-2, -3), L(2, -3), L(2, 3), L(-2, 3))))));
}

TEST_F(Motion, FrameCyclingCountsTheDrawThatIsStarting) {
    // FlickerInx advances when FrameCount before the draw is a multiple of FlickerFrame, wrapping
    // past the last picture. With FlickerFrame 2 and counts 0 to 3 the indices go 2, 2, 1, 1; with
    // the default FlickerFrame of 1 and three pictures they go 2, 3, 1, 2.
    int two = AddPictureSet(L(L(square(1)), L(square(2))));
    int o = New("2DMove", L(L("StructInx", two), L("FlickerFrame", 2)));
    now = 1;
    Value seen = L();
    for (int i = 0; i < 4; ++i) {
        draw(o);
        seen.push_back(get(o, "FlickerInx"));
    }
    EXPECT_EQ(seen, L(2, 2, 1, 1));
    int three = AddPictureSet(L(L(square(1)), L(square(2)), L(square(3))));
    int p = New("2DMove", L(L("StructInx", three)));
    seen = L();
    for (int i = 0; i < 4; ++i) {
        draw(p);
        seen.push_back(get(p, "FlickerInx"));
    }
    EXPECT_EQ(seen, L(2, 3, 1, 2));
}

TEST_F(Motion, OutOfRangeFlickerSettings) {
    int two = AddPictureSet(L(L(square(1)), L(square(2))));
    // FlickerInx 7 lies beyond the two pictures, so picture 1 is drawn. FrameCount 1 is not a
    // multiple of 5, so nothing advances. A point at 1.7 rounds to pixel 2, which only the size-2
    // square would cover.
    int outside = New("2DMove", L(L("StructInx", two), L("FlickerInx", 7), L("FlickerFrame", 5), L("FrameCount", 1)));
    now = 1;
    draw(outside);  // drawn with picture 1, nothing written
    EXPECT_EQ(get(outside, "FlickerInx"), Value(7));
    EXPECT_TRUE(paintedAt(1, 1));
    EXPECT_FALSE(paintedAt(1.7, 1.7));
    // With a FlickerFrame of 0 the index never advances, while FrameCount still counts all three
    // draws.
    int still = New("2DMove", L(L("StructInx", two), L("FlickerFrame", 0)));
    for (int i = 0; i < 3; ++i) draw(still);
    EXPECT_EQ(get(still, "FlickerInx"), Value(1));
    EXPECT_EQ(get(still, "FrameCount"), Value(3));
}

TEST_F(Motion, APathIsWalkedOnePointPerDrawAndReversedAtItsEnds) {
    // The default track from (0,0) to (50,50) is filled out on the first draw to at least
    // TrackMinPts (400) points. Each draw then moves one point along it. After the last point, the
    // next draw reverses the track, redraws the end point and resets TrackPtr to 1. FrameCount
    // ends at 1 + (size-1) + 1 + 1 = size + 2.
    int o = New("2DPathMove", L());
    now = 1;
    EXPECT_EQ(draw(o), 0);
    Value track = get(o, "Track");
    EXPECT_GE(track.size(), 400u);
    EXPECT_EQ(track[0], L(0, 0));
    EXPECT_EQ(track.back(), L(50, 50));
    EXPECT_EQ(get(o, "CurPosition"), L(0, 0));
    EXPECT_EQ(get(o, "TrackPtr"), Value(1));
    for (std::size_t i = 1; i < track.size(); ++i) EXPECT_EQ(draw(o), 0);
    EXPECT_EQ(get(o, "CurPosition"), L(50, 50));
    EXPECT_EQ(draw(o), o);  // the turn: the end point again, a period start
    EXPECT_EQ(get(o, "CurPosition"), L(50, 50));
    EXPECT_EQ(get(o, "Track"), track.reversed());
    EXPECT_EQ(get(o, "TrackPtr"), Value(1));
    draw(o);
    EXPECT_EQ(get(o, "CurPosition"), track[track.size() - 2]);
    EXPECT_EQ(get(o, "FrameCount"), Value(static_cast<int>(track.size()) + 2));
}

TEST_F(Motion, ANegativeTrackPointerCountsAsZero) {
    // A TrackMinPts of 2.9 does not exceed the three given points, so the track keeps its size.
    // TrackPtr -5 starts at the first point.
    int o = New("2DPathMove", L(L("Track", L(L(10, 10), L(20, 20), L(30, 30))), L("TrackMinPts", 2.9), L("TrackPtr", -5)));
    now = 1;
    draw(o);
    EXPECT_EQ(get(o, "CurPosition"), L(10, 10));
    EXPECT_EQ(get(o, "Track").size(), 3u);
    EXPECT_TRUE(paintedAt(10, 10));
}

TEST_F(Motion, ElementsWithoutAPointListAreSkipped) {
    // Only the middle element has a list of points, so only it is scaled: by 2, to half-size 2
    // about (40,40), which paints (41.5,41.5). The other two elements are drawn and stored
    // unchanged.
    int mixed = AddPictureSet(L(L(L(3, kRed, 1, L(8, L(0, 0), 1)), square(1), L(1, kRed, 1, L(L(0, 0), 5)))));
    int o = New("2DMove", L(L("StructInx", mixed), L("Position0", L(40, 40)), L("ScaleFac", L(2, 2))));
    now = 1;
    draw(o);
    EXPECT_TRUE(paintedAt(41.5, 41.5));
    Value drawnSet = PictureSet(mixed)[0];
    EXPECT_EQ(drawnSet[0], L(3, kRed, 1, L(8, L(0, 0), 1)));
    EXPECT_EQ(drawnSet[2], L(1, kRed, 1, L(L(0, 0), 5)));
    EXPECT_EQ(drawnSet[1][3][0], L(-2, -2));
}

TEST_F(Motion, DrawSetDrawsEveryListedObject) {
    int a = New("2DMove", L(L("Position0", L(20, 20))));
    int b = New("2DMove", L(L("Position0", L(60, 60))));
    int host = New("2DMove", L(L("Position0", L(80, 80))));
    now = 1;
    // DrawSet's single argument is a list of object ids. An empty argument list, or an empty id
    // list, draws nothing, and the host itself is never drawn.
    MethodProc(host, "DrawSet", L(L()));
    MethodProc(host, "DrawSet", L(L(L())));
    EXPECT_FALSE(paintedAt(20, 20));
    MethodProc(host, "DrawSet", L(L(L(a, b))));
    EXPECT_TRUE(paintedAt(20, 20));
    EXPECT_TRUE(paintedAt(60, 60));
    EXPECT_FALSE(paintedAt(80, 80));
    EXPECT_EQ(get(a, "FrameCount"), Value(1));
    EXPECT_EQ(get(host, "FrameCount"), Value(0));
}

TEST_F(Motion, PictureSetsAreNumberedFromOne) {
    // Set ids count from 1 in the order sets are added. Id 0, or an id past the last set, answers
    // an empty list.
    EXPECT_EQ(set, 1);
    EXPECT_EQ(AddPictureSet(L(L(square(2)))), 2);
    EXPECT_EQ(PictureSet(2), L(L(square(2))));
    EXPECT_EQ(PictureSet(3), L());
    EXPECT_EQ(PictureSet(0), L());
}

TEST_F(Motion, CountersOfAnyValueAreCountedWithoutOverflow) {
    // A class may keep its counters in properties of its own, of any number.
    Class("Wide");
    Property("FrameCount", lib().TypeAtom, 0);
    Property("TrackPtr", lib().TypeAtom, 0);
    Extends(L("2DPathMove"));
    EndClass("Wide");
    int two = AddPictureSet(L(L(square(1)), L(square(2))));
    struct Case {
        double frameCount, flickerFrame;
        int flickerInx;  // after the draw
    } cases[] = {
        {-3e9, -1, 2},           // beyond the int range, by -1
        {-2147483648.0, -1, 2},  // the int minimum by -1
        {2147483648.0, 2, 2},
        {2147483647.0, 2, 1},
        {1e300, 1, 2},
        {12, 5, 1},
    };
    now = 1;
    for (const Case& c : cases) {
        // A TrackPtr of 2^31 lies past the track's end, so every row turns the track and starts a
        // period. FrameCount is stored as count+1 without wrapping.
        int o = New("Wide", L(L("StructInx", two), L("FrameCount", c.frameCount), L("FlickerFrame", c.flickerFrame),
                              L("TrackPtr", 2147483648.0)));
        EXPECT_EQ(draw(o), o) << c.frameCount;  // past the track's end: turned, a period start
        EXPECT_EQ(get(o, "FrameCount"), Value(c.frameCount + 1)) << c.frameCount;
        EXPECT_EQ(get(o, "FlickerInx"), Value(c.flickerInx)) << c.frameCount;
        EXPECT_EQ(get(o, "TrackPtr"), Value(1)) << c.frameCount;
        EXPECT_EQ(get(o, "CurPosition"), L(50, 50)) << c.frameCount;
    }
}

TEST_F(Motion, ATypeTestThatSetsWhatItChecksIsRefusedInsteadOfRecursing) {
    // Using the drawing routine as FrameCount's type test means each Set of FrameCount draws the
    // object, and that draw sets FrameCount again. The nested call is refused with an error, so
    // the draw returns 0, FrameCount stays 0 and a type conflict is reported. The object still
    // paints at (30,30).
    const int drawPic = wk::routineId("SelectOopMotion");
    Class("Loop");
    Property("FrameCount", drawPic, 0);  // every Set of FrameCount draws the object again
    Extends(L("2DMove"));
    EndClass("Loop");
    errors();
    int o = New("Loop", L(L("Position0", L(30, 30))));
    ASSERT_EQ(o, 1);  // the value 1 names the object itself
    now = 1;
    EXPECT_EQ(draw(o), 0);
    EXPECT_TRUE(paintedAt(30, 30));
    EXPECT_EQ(get(o, "FrameCount"), Value(0));
    std::string text = errors();
    EXPECT_NE(text.find("\n**ERROR** Type test 'SelectOopMotion' called itself: value refused!\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("**ERROR** Type conflict in Property 'FrameCount' when using \"Set\" Method!\n"),
              std::string::npos);

    // A drawing routine still serves as the type test of another property.
    Class("Pointer");
    Property("Drawn", drawPic, 0);
    EndClass("Pointer");
    int b = New("2DMove", L(L("Position0", L(60, 60))));
    int p = New("Pointer", L());
    errors();
    now = 0;
    // The type test draws b at clock 0, which starts b's period and answers b's id, and the Set
    // stores that id.
    MethodProc(p, "Set", L("Drawn", b));  // draws b, which starts its period
    EXPECT_EQ(get(p, "Drawn"), Value(b));
    EXPECT_EQ(get(b, "FrameCount"), Value(1));
    EXPECT_TRUE(paintedAt(60, 60));
    EXPECT_EQ(errors(), "");
}
