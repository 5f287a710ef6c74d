/*
 * Editors return the given record with one field replaced through withField, and readers return
 * one field through field. The track fields sit in a nested record under O_TRACK, which the two
 * helpers read and rebuild. Three editors check their value and stop the program through refuse.
 * The others store what they are given, cutting integers toward zero where shown. The two overlap
 * tests read each diagonal as a pair of points.
 */
#include "editors.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "library/types/records.h"
#include "library/types/typetests.h"
#include "platform/winkit.h"

namespace {
// Writes both messages as one string, waits at the pause, then ends with status 1; it never
// returns, so callers need no value after it.
[[noreturn]] void refuse(std::string_view first, std::string_view second) {
    wk::consoleWrite(std::string(first).append(second));
    wk::pause();
    wk::exitNow(1);
}

Value track(const Value& object) { return field(object, O_TRACK); }
// Replaces field n of the track record and puts the new track back under O_TRACK; the other track
// fields stay as they were.
Value withTrackField(const Value& object, int n, Value v) {
    return withField(object, O_TRACK, withField(track(object), n, std::move(v)));
}
}  // namespace

Value ChangeObjActive(const Value& object, const Value& active) { return withField(object, O_ACTIVE, active); }

Value ChangeObjElOrder(const Value& object, const Value& order) { return withField(object, O_ORDER, order); }

Value ChangeObjTrackCount(const Value& object, const Value& count) {
    return withTrackField(object, TRK_COUNT, cutInt(count));
}

Value ChangeObjTrack(const Value& object, const Value& points) {
    if (!polyline(points))
        refuse("Invalid track submitted to ChangeObjTrack ( )\n", "Track should be a polyline\n\n");
    return withTrackField(object, TRK_POINTS, points);
}

Value ChangeObjTrackMode(const Value& object, const Value& mode) {
    int m = cutInt(mode);
    // The mode is cut before the test and stored cut, so 2.9 is checked and kept as 2.
    if (m != MODE_REPEAT && m != MODE_STOP && m != MODE_REVERSE)
        refuse("Invalid track mode in ChangeObjTrackMode()\n", "Should be MODE_REPEAT, MODE_STOP or MODE_REVERSE\n\n");
    return withTrackField(object, TRK_MODE, m);
}

Value ChangeObjText(const Value& object, const Value& lines) { return withField(object, O_TEXT, lines); }

Value AddElementToObj(const Value& object, const Value& element) {
    // The element goes to the end of O_ELEMENTS. O_ORDER is not extended, so DrawObjElements draws
    // it only once the order names its index.
    return withField(object, O_ELEMENTS, field(object, O_ELEMENTS).appended(element));
}

Value ChangeElementColor(const Value& element, const Value& colour) {
    return withField(element, el_color, cutInt(colour));
}

Value ChangeElementType(const Value& element, const Value& type) {
    int t = cutInt(type);
    // Any integer from POLY to STAR inclusive passes; the stored value is the cut one.
    if (t < POLY || t > STAR)
        refuse("Invalid el_type submitted to ChangeElementType()\n",
               "Must be one of POLY, LINE, CIRCLE, RECTANGLE or STAR \n\n");
    return withField(element, el_type, t);
}

Value ChangeElementFill(const Value& element, const Value& fill) { return withField(element, el_fill, fill); }

Value ChangeElementStruct(const Value& element, const Value& structure) {
    return withField(element, el_struct, structure);
}

Value GetObjActive(const Value& object) { return field(object, O_ACTIVE); }
Value GetObjElements(const Value& object) { return field(object, O_ELEMENTS); }
Value GetObjOrder(const Value& object) { return field(object, O_ORDER); }
Value GetObjTrackCount(const Value& object) { return field(track(object), TRK_COUNT); }
Value GetObjTrackMode(const Value& object) { return field(track(object), TRK_MODE); }
Value GetObjTrack(const Value& object) { return field(track(object), TRK_POINTS); }
Value GetObjText(const Value& object) { return field(object, O_TEXT); }

int OverlapPoint(const Value& point, const Value& diagonal) {
    Value a = diagonal[0], b = diagonal[1];
    double x = point.x(), y = point.y();
    // The first corner must be the minimum in both axes; points on an edge count as inside.
    return x >= a.x() && x <= b.x() && y >= a.y() && y <= b.y() ? 1 : 0;
}

int OverlapDiags(const Value& d1, const Value& d2) {
    // Each rectangle spans its two corners, so a diagonal given the wrong way round still overlaps
    // wherever one of its corners lies in the other rectangle.
    struct Box { double x1, y1, x2, y2; };
    auto box = [](const Value& d) {
        Value a = d[0], b = d[1];
        return Box{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
    };
    Box p = box(d1), q = box(d2);
    // Two closed intervals meet when each starts no later than the other ends, and both axes must
    // meet. Boxes {0,0}-{2,2} and {2,1}-{3,3} touch at x = 2 and give 1.
    return p.x1 <= q.x2 && q.x1 <= p.x2 && p.y1 <= q.y2 && q.y1 <= p.y2 ? 1 : 0;
}
