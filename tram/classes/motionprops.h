// Inside the motion classes: the properties they read and write, by name.
#pragma once

#include "props.h"

struct MotionProps {
    Prop Active{"Active"}, Position0{"Position0"}, Velocity{"Velocity"}, Accelerate{"Accelerate"},
        StructInx{"StructInx"}, ScaleFac{"ScaleFac"}, RecycleTime{"RecycleTime"}, CurPosition{"CurPosition"},
        FlickerFrame{"FlickerFrame"}, FlickerInx{"FlickerInx"}, FrameCount{"FrameCount"}, Zoom{"Zoom"},
        ZoomRestore{"ZoomRestore"}, MotionType{"MotionType"}, Radius{"Radius"}, PhaseAngle{"PhaseAngle"},
        Amplitude{"Amplitude"}, Track{"Track"}, TrackMinPts{"TrackMinPts"}, TrackPtr{"TrackPtr"};
};
const MotionProps& motionProps();

// Ends the program through the motion error unless the value is a pair of numbers {x, y}.
void RequirePair(int object, const Value& value, const char* property);
