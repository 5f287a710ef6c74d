// The motion classes: objects that move a picture over time and draw it on the library's
// nominated pixmap. Basic2DObject holds what every moving object has; 2DMove (straight line
// with constant acceleration), 2DCircleMove, 2DSineMove and 2DPathMove (a path walked one point
// per draw, forwards and backwards) extend it.
//
//   int id = New("2DMove", {{"Velocity", {2, 0}}, {"StructInx", set}, ...});
//   MethodFunc(id, "DrawPic", {});        moves and draws; answers id at the start of a period
//   MethodProc(id, "DrawSet", {{ids}});   "DrawPic" of each listed object
//
// The pictures come from a table of picture sets shared by all objects: a set is a non-empty
// list of plain pictures (the frames FlickerInx cycles through) whose elements carry {x, y}
// points relative to the object's position in field 4. A set is scaled by ScaleFac once, by the
// first object that draws it; zooming rewrites the shared set.
//
// The motion time is the toolkit's clock (seconds since start-up), restarted every RecycleTime
// seconds when that is above 0. Every fault of a motion ends the program through the toolkit's
// fatal-error box, naming the object.
#pragma once

#include <string>

#include "value/value.h"

// ---- picture sets ----
// Start-up: StructureTable := {}, ScaledFlags := {}.
void ResetPictureSets();
// Appends a set, not yet scaled; answers its 1-based index (for StructInx).
int AddPictureSet(const Value& set);
// The set at the index as it stands (scaled and zoomed by the draws); {} outside the table.
Value PictureSet(int index);

// Start-up: registers "SelectOopMotion" and "DrawOopSet" and declares the five classes, the
// base first. The class library and its type references must be set up first.
void DeclareMotionClasses();

// ---- inner operations ----
struct MotionResult {
    double t;        // the motion time used
    Value position;  // {x, y}
};
struct FrameResult {
    int startId;        // the object id when the draw starts a period, else 0
    Value picture;      // the picture to draw
    double frameCount;  // FrameCount before the draw, cut toward zero
};

[[noreturn]] void AbortMotion(const std::string& text);
double MotionTime(int object);
MotionResult OopLinearMotion(int object);
MotionResult OopCircularMotion(int object);
MotionResult OopSineMotion(int object);
// The track with midpoints inserted until it has at least n points.
Value InterpolateTrack(const Value& track, int n);
FrameResult PrepareOopFrame(int object, int field, double t);
// Each element drawn alone, its point list (field) moved by the position.
void DrawOopFrame(const Value& picture, int field, const Value& position, bool clip);
int DrawOopAtPosition(int object, const MotionResult& motion);
int DrawOopPathMotion(int object, const MotionResult& motion);
// The routines of "DrawPic" and "DrawSet".
int SelectOopMotion(int object);
void DrawOopSet(int object, const Value& arguments);
