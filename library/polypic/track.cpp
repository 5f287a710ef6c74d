// The track step of drawing objects.
#include <cmath>

#include "library/types/records.h"
#include "library/types/typetests.h"
#include "objects.h"
#include "track.h"
#include "transform.h"

namespace {
// The mode that decides the end of the track: a number with a fraction, or a list, is none.
double modeOf(const Value& track) {
    Value mode = field(track, TRK_MODE);
    return isInteger(mode) ? mode.num() : 0;
}

// The point index after the count: a fraction cut toward zero, a negative count (or NaN) as 0.
double nextIndex(const Value& track) {
    double count = std::trunc(field(track, TRK_COUNT).num());
    return (count > 0 ? count : 0) + 1;
}
}  // namespace

bool TrackUsable(const Value& object) {
    Value track = field(object, O_TRACK);
    if (!track.isList() || track.size() != 3 || !field(track, TRK_COUNT).isNum()) return false;
    Value points = field(track, TRK_POINTS);
    return points.isEmpty() || polyline(points);
}

bool TrackMoves(const Value& object) {
    return TrackUsable(object) && !field(field(object, O_TRACK), TRK_POINTS).isEmpty();
}

Value StepObjAlongTrack(const Value& object) {
    if (!TrackMoves(object)) return object;
    Value track = field(object, O_TRACK);
    Value points = field(track, TRK_POINTS);
    double a = nextIndex(track);
    if (a > static_cast<double>(points.size())) {
        double mode = modeOf(track);
        if (mode == MODE_STOP) return withField(object, O_TRACK, withField(track, TRK_POINTS, L()));
        if (mode == MODE_REVERSE) points = points.reversed();
        a = 1;
    }
    Value target = points[static_cast<std::size_t>(a) - 1];
    Value centre = GetObjPosnDiag(object)[0];
    Value moved = TranslatePolyPic(object, Value::pair(-centre.x(), -centre.y()));
    moved = TranslatePolyPic(moved, target);
    track = withField(withField(track, TRK_POINTS, points), TRK_COUNT, a);
    return withField(moved, O_TRACK, track);
}
