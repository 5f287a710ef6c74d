/*
 * Interpolation uses element-wise arithmetic (subtract, divide, add) over whole values, after a
 * shape check and a limit on the points the frames will hold. InterpolatePolyPics reduces pictures
 * to their point lists, interpolates those, and puts each frame's lists back into copies of A.
 * RenderKeyFrames keeps its place in the record's KF_KEY, KF_FRAME and KF_FRAMES fields. Each call
 * advances KF_FRAME. When KF_FRAME runs past the stored frames, it advances KF_KEY, rebuilds
 * KF_FRAMES from the translated key pictures and starts again at frame 1.
 */
#include "keyframes.h"

#include <cmath>

#include "library/types/checks.h"
#include "library/types/records.h"
#include "library/types/typetests.h"
#include "objects.h"
#include "transform.h"
#include "value/listops.h"

namespace {
int frameCount(const Value& n) {
    int count = cutInt(n);
    // 0.9 cuts to 0 and counts as 1.
    return count < 1 ? 1 : count;
}

// What one frame makes, for the limit: a number, a point (held inline) and every other list
// each count one, so that nesting cannot hide the lists a frame copies.
double pointsIn(const Value& v) {
    if (v.isNum() || v.isPair()) return 1;
    double total = 1;
    // A list holding a point and a number, {{1, 2}, 3}, counts 1 + 1 + 1 = 3.
    for (std::size_t i = 0, n = v.size(); i < n; ++i) total += pointsIn(v[i]);
    return total;
}

void checkFrames(const Value& frame, int frames, std::string_view name) {
    CheckPointCount(frames * pointsIn(frame), name);
}

[[noreturn]] void differentShapes() {
    FatalError("Error in InterpolatePolyFrames():\n\nKey pictures differ in shape.");
}

// The point lists of the picture's items, in order (0 for an item that is no element).
Value pointLists(const Value& picture) {
    Value out = Value::list();
    out.reserve(picture.size());
    for (Value item : picture) out.push_back(polypic_element(item) ? field(item, el_struct) : Value(0));
    return out;
}

Value withPointLists(const Value& picture, const Value& lists) {
    Value out = Value::list();
    out.reserve(picture.size());
    for (std::size_t i = 0, n = picture.size(); i < n; ++i) {
        Value item = picture[i];
        out.push_back(polypic_element(item) ? withField(item, el_struct, lists[i]) : item);
    }
    return out;
}

// A record's index field plus one: a fraction cut toward zero, below 0 (or NaN) as 0.
double nextOf(const Value& record, int index) {
    double at = std::trunc(field(record, index).num());
    // 2.7 gives 3; -1 gives 1.
    return (at > 0 ? at : 0) + 1;
}

Value offsetOf(const Value& positions, std::size_t key) {
    // Keys are 1-based; a key past the end of the positions list takes no offset.
    return key <= positions.size() ? positions[key - 1] : Value::pair(0, 0);
}

Value keyAt(const Value& pictures, const Value& positions, std::size_t key) {
    return TranslatePolyPic(pictures[key - 1], offsetOf(positions, key));
}
}  // namespace

Value InterpolatePolyFrames(const Value& A, const Value& B, const Value& n) {
    int frames = frameCount(n);
    // The shape check comes before the limit and the arithmetic, so mismatched pictures end the
    // program before any work is done.
    if (!sameShape(A, B)) differentShapes();
    checkFrames(A, frames, "InterpolatePolyFrames");
    // d is computed once and added repeatedly, so the last frame is A + (n - 1)·d and B itself
    // never appears: A = 0, B = 10, n = 5 gives 0, 2, 4, 6, 8.
    Value d = divide(subtract(B, A), frames);
    Value out = Value::list();
    out.reserve(static_cast<std::size_t>(frames));
    Value last = A;
    out.push_back(last);
    for (int i = 1; i < frames; ++i) {
        last = add(last, d);
        out.push_back(last);
    }
    return out;
}

Value InterpolatePolyPics(const Value& A, const Value& B, const Value& n) {
    int frames = frameCount(n);
    // Items that are not elements become 0 in both lists, so they take part in the shape check as
    // plain numbers.
    Value listsA = pointLists(A), listsB = pointLists(B);
    // The limit is checked here on the point lists, before InterpolatePolyFrames checks them
    // again.
    checkFrames(listsA, frames, "InterpolatePolyPics");
    Value lists = InterpolatePolyFrames(listsA, listsB, frames);
    Value out = Value::list();
    out.reserve(lists.size());
    for (Value frame : lists) out.push_back(withPointLists(A, frame));
    return out;
}

Value RenderKeyFrames(const Value& record, const Value& n) {
    Value pictures = field(record, KF_PICTURES);
    const std::size_t keys = pictures.isList() ? pictures.size() : 0;
    // No key pictures: nothing is drawn, and the record comes back unchanged with notice 0.
    if (keys == 0) return L(0, record);
    Value out = record;
    Value frames = field(out, KF_FRAMES);
    double frame = nextOf(out, KF_FRAME);
    // frame 0 marks the interval as used up, because the stored frames are missing or the next
    // frame lies past their end. A fresh record with KF_FRAME 0 and no frames starts here.
    if (!frames.isList() || frame > static_cast<double>(frames.size())) frame = 0;
    Value notice = 0;
    if (frame == 0) {
        double key = nextOf(out, KF_KEY);
        // Key k moves toward key k + 1, so the last key only ends an interval. With three keys the
        // intervals run 1→2, 2→3, 1→2 and so on; with one key the key always resets to 1.
        if (key > static_cast<double>(keys) - 1) key = 1;
        out = withField(out, KF_KEY, key);
        // notice is set only on the call that starts an interval listed in KF_NOTICE, not on that
        // interval's later frames.
        if (indexOf(field(out, KF_NOTICE), key) != 0) notice = key;
        Value positions = field(out, KF_POSITIONS);
        auto k = static_cast<std::size_t>(key);
        Value first = keyAt(pictures, positions, k);
        frames = keys == 1 ? L(first) : InterpolatePolyFrames(first, keyAt(pictures, positions, k + 1), n);
        out = withField(out, KF_FRAMES, frames);
        frame = 1;
    }
    // With n = 4, calls draw frames 1 to 4; the fifth call builds the next interval and draws its
    // frame 1.
    out = withField(out, KF_FRAME, frame);
    S_DrawPolyPic(frames[static_cast<std::size_t>(frame) - 1], 0);
    return L(notice, out);
}

Value RenderAutoKeyFrames(const Value& record) { return record; }
