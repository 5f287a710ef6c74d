// The picture sets and the drawing of one frame of a moving object.
#include <cmath>
#include <vector>

#include "library/polypic/objects.h"
#include "library/polypic/transform.h"
#include "motion.h"
#include "motionprops.h"
#include "value/format.h"

namespace {
// Parallel lists: ScaledFlags[i] tells whether StructureTable[i] has already had a ScaleFac
// applied.
struct PictureSets {
    std::vector<Value> StructureTable;
    std::vector<bool> ScaledFlags;
};
PictureSets& sets() {
    // One table for the whole program, so every object naming the same StructInx draws, scales and
    // zooms the same set.
    static PictureSets s;
    return s;
}

bool isPointList(const Value& v) {
    // An empty list is not a point list, so an element with no points is passed over by mapping
    // and by drawing.
    if (!v.isList() || v.isEmpty()) return false;
    for (const Value& item : v)
        if (!item.isPair()) return false;
    return true;
}

// Every point {x, y} of field k of every element of every picture of the set through f; an
// element whose field is not a point list stays as it is.
template <class F>
Value mapPoints(const Value& set, std::size_t k, F f) {
    Value out = Value::list();
    out.reserve(set.size());
    for (const Value& picture : set) {
        Value mapped = Value::list();
        mapped.reserve(picture.size());
        for (const Value& element : picture) {
            Value points = element[k];
            if (!isPointList(points)) {
                mapped.push_back(element);
                continue;
            }
            Value moved = Value::list();
            moved.reserve(points.size());
            for (const Value& p : points) moved.push_back(f(p.x(), p.y()));
            mapped.push_back(element.with(k, std::move(moved)));
        }
        // A picture that is not a list is kept unchanged rather than replaced by the empty mapped
        // list.
        out.push_back(picture.isList() ? std::move(mapped) : picture);
    }
    return out;
}

Value scaled(const Value& set, std::size_t k, double fx, double fy) {
    return mapPoints(set, k, [=](double x, double y) { return Value::pair(x * fx, y * fy); });
}

Value divided(const Value& set, std::size_t k, double d) {
    // Used to undo the zoom that has accumulated on a set.
    return mapPoints(set, k, [=](double x, double y) { return Value::pair(x / d, y / d); });
}
}  // namespace

void ResetPictureSets() { sets() = PictureSets{}; }

int AddPictureSet(const Value& set) {
    sets().StructureTable.push_back(set);
    sets().ScaledFlags.push_back(false);
    // The count after the push is the new set's 1-based index: the first set added answers 1.
    return static_cast<int>(sets().StructureTable.size());
}

Value PictureSet(int index) {
    const std::vector<Value>& table = sets().StructureTable;
    if (index < 1 || static_cast<std::size_t>(index) > table.size()) return Value::list();
    return table[static_cast<std::size_t>(index - 1)];
}

FrameResult PrepareOopFrame(int object, int field, double t) {
    const MotionProps& n = motionProps();
    Value scaleFac = GetProp(object, n.ScaleFac);
    int inx = GetInt(object, n.StructInx);
    // Cycling and counting in doubles: whatever these hold, no division traps and no sum overflows.
    double flickerFrame = GetWhole(object, n.FlickerFrame);
    double frameCount = GetWhole(object, n.FrameCount);
    int flickerInx = GetInt(object, n.FlickerInx);
    double zoom = GetProp(object, n.Zoom).num();
    double zoomRestore = GetProp(object, n.ZoomRestore).num();

    PictureSets& s = sets();
    // AbortMotion never returns, so the index used below is always inside the table.
    if (inx < 1 || static_cast<std::size_t>(inx) > s.StructureTable.size())
        AbortMotion(cformat("Object %d: \"StructInx\" %d names no picture set.", object, inx));
    auto at = static_cast<std::size_t>(inx - 1);
    if (!s.StructureTable[at].isList() || s.StructureTable[at].isEmpty())
        AbortMotion(cformat("Object %d: picture set %d is empty.", object, inx));
    // Field 4, the one the draws pass, selects element item 3.
    auto k = static_cast<std::size_t>(field - 1);

    // The set is scaled once, by whichever object draws it first; with ScaleFac {2, 3} the point
    // {10, 10} becomes {20, 30}, and other objects' ScaleFac are then ignored for this set.
    if (!s.ScaledFlags[at]) {
        s.StructureTable[at] = scaled(s.StructureTable[at], k, scaleFac.numAt(0), scaleFac.numAt(1));
        s.ScaledFlags[at] = true;
    }
    int startId = 0;
    // A time below 0.1 marks the start of a period: the id is answered and the accumulated zoom is
    // divided out; a ZoomRestore of 0 skips the division.
    if (t < 0.1) {
        startId = object;
        if (zoom != 1) {
            if (zoomRestore != 0) s.StructureTable[at] = divided(s.StructureTable[at], k, zoomRestore);
            zoomRestore = 1;
            SetProp(object, n.ZoomRestore, zoomRestore);
        }
    }
    // Zoom compounds on the shared set every draw: with Zoom 2, three draws leave it 8 times
    // larger and ZoomRestore 8, and the next period start divides by 8 before scaling by 2 again.
    if (zoom != 1) {
        s.StructureTable[at] = scaled(s.StructureTable[at], k, zoom, zoom);
        zoomRestore *= zoom;
        SetProp(object, n.ZoomRestore, zoomRestore);
    }
    const Value& set = s.StructureTable[at];
    int pictures = static_cast<int>(set.size());
    // An index outside the set falls back to 1 for this frame; it is written back only when the
    // flicker advances.
    if (flickerInx < 1 || flickerInx > pictures) flickerInx = 1;
    // It advances whenever FrameCount is a multiple of FlickerFrame, so also on the first draw
    // (FrameCount 0); with FlickerFrame 3 and two pictures, draws 0, 3 and 6 step 1 to 2, 2 to 1
    // and 1 to 2, and FlickerFrame 0 never advances.
    if (flickerFrame != 0 && std::fmod(frameCount, flickerFrame) == 0) {
        flickerInx = flickerInx + 1 > pictures ? 1 : flickerInx + 1;
        SetProp(object, n.FlickerInx, flickerInx);
    }
    return {startId, set[static_cast<std::size_t>(flickerInx - 1)], frameCount};
}

void DrawOopFrame(const Value& picture, int field, const Value& position, bool clip) {
    auto k = static_cast<std::size_t>(field - 1);
    for (const Value& element : picture) {
        Value points = element[k];
        if (!isPointList(points)) continue;
        // Each element is sent alone, as a one-element picture, with its points moved by the
        // position.
        S_DrawPolyPic(L(element.with(k, TranslatePolyline(points, position))), clip ? 1 : 0);
    }
}

int DrawOopAtPosition(int object, const MotionResult& motion) {
    const MotionProps& n = motionProps();
    FrameResult frame = PrepareOopFrame(object, 4, motion.t);
    DrawOopFrame(frame.picture, 4, motion.position, true);
    // FrameCount counts completed draws and is raised only after drawing, so the flicker test sees
    // the count from before this frame.
    SetProp(object, n.FrameCount, frame.frameCount + 1);
    SetProp(object, n.CurPosition, motion.position);
    return frame.startId;
}

int DrawOopPathMotion(int object, const MotionResult& motion) {
    const MotionProps& n = motionProps();
    Value track = GetProp(object, n.Track);
    // The motion's position is not used here, only its time; the object walks its track point by
    // point.
    double ptr = GetWhole(object, n.TrackPtr);
    if (!track.isList() || track.isEmpty())
        AbortMotion(cformat("Error in \"DrawOopPathMotion\"\nNo path was provided for instance %d.", object));
    for (const Value& p : track) RequirePair(object, p, "Track");
    // The interpolated track is stored back at the end, so later draws find it already long
    // enough.
    track = InterpolateTrack(track, GetInt(object, n.TrackMinPts));
    double t = motion.t;
    // A TrackPtr of 0 or below starts at the first point.
    ptr = (ptr > 0 ? ptr : 0) + 1;
    // Past the end the track is reversed and walking restarts from its first point; t = 0.005
    // makes PrepareOopFrame treat this draw as the start of a period.
    if (ptr > static_cast<double>(track.size())) {
        track = track.reversed();
        ptr = 1;
        t = 0.005;
    }
    Value p = track[static_cast<std::size_t>(ptr - 1)];
    FrameResult frame = PrepareOopFrame(object, 4, t);
    DrawOopFrame(frame.picture, 4, p, true);
    SetProp(object, n.FrameCount, frame.frameCount + 1);
    SetProp(object, n.TrackPtr, ptr);
    SetProp(object, n.CurPosition, p);
    SetProp(object, n.Track, track);
    return frame.startId;
}

Value InterpolateTrack(const Value& track, int n) { return InterpolatePolylinePoints(track, n); }
