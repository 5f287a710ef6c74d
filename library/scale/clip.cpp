/*
 * Sutherland-Hodgman clipping of a point list against the viewport stored in library state.
 * w_clippoly turns each point item into a ClipPoint that remembers its input index. It then runs
 * clipPass for edges 1 to 4, swapping two buffers after each pass. Finally it rebuilds Values:
 * surviving points reuse their original items, crossings become new pairs. ClipEdgeInside and
 * ClipEdgeIntersect expose the single-edge test and crossing.
 */
#include "clip.h"

#include <utility>
#include <vector>

#include "library/types/libstate.h"
#include "scale.h"

namespace {

struct ClipPoint {
    double x, y;
    long from;  // index of the input item it passes on, or -1 for a crossing point
};

bool validEdge(int edge) { return edge >= 1 && edge <= 4; }
bool horizontal(int edge) { return edge == 1 || edge == 3; }

double edgeLine(const LibraryState& s, int edge) {
    switch (edge) {
    case 1: return s.vy2;
    case 2: return s.vx2;
    case 3: return s.vy1;
    default: return s.vx1;
    }
}

// The products of the edge tests, as the viewport's orientation gives them.
bool inside(const LibraryState& s, int edge, double x, double y) {
    // The edge line's distance is multiplied by the viewport extent's sign, and the test is
    // strict, so points on the border count as outside. Example: viewport x 0..100, y 0..50;
    // (10,50) on edge 1 gives 100*0 = 0, so it is outside.
    switch (edge) {
    case 1: return (s.vx2 - s.vx1) * (s.vy2 - y) > 0;
    case 2: return (s.vy2 - s.vy1) * (s.vx2 - x) > 0;
    case 3: return (s.vx1 - s.vx2) * (s.vy1 - y) > 0;
    case 4: return (s.vy1 - s.vy2) * (s.vx1 - x) > 0;
    default: return false;
    }
}

ClipPoint crossing(const LibraryState& s, int edge, const ClipPoint& a, const ClipPoint& p) {
    double line = edgeLine(s, edge);
    if (horizontal(edge)) {
        double t = (line - a.y) / (p.y - a.y);
        return {a.x + (p.x - a.x) * t, line, -1};
    }
    double t = (line - a.x) / (p.x - a.x);
    return {line, a.y + (p.y - a.y) * t, -1};
}

void clipPass(const LibraryState& s, int edge, const std::vector<ClipPoint>& in, std::vector<ClipPoint>& out) {
    out.clear();
    // Starting from the last point makes the closing segment, last to first, the first one tested,
    // so the polygon is treated as closed.
    ClipPoint a = in.back();
    bool aIn = inside(s, edge, a.x, a.y);
    for (const ClipPoint& p : in) {
        bool pIn = inside(s, edge, p.x, p.y);
        // The crossing goes before p. Entering the region yields crossing then p; leaving yields
        // only the crossing.
        if (pIn != aIn) out.push_back(crossing(s, edge, a, p));
        if (pIn) out.push_back(p);
        a = p;
        aIn = pIn;
    }
}

}  // namespace

Value w_clippoly(const Value& points) {
    std::vector<ClipPoint> w, out;
    w.reserve(points.size());
    double x, y;
    for (std::size_t i = 0, n = points.size(); i < n; ++i)
        if (PointXY(points[i], x, y)) w.push_back({x, y, static_cast<long>(i)});

    const LibraryState& s = Lib();
    // The loop stops once a pass leaves nothing, so each pass that runs gets a non-empty input.
    for (int edge = 1; edge <= 4 && !w.empty(); ++edge) {
        clipPass(s, edge, w, out);
        w.swap(out);
    }

    std::vector<Value> result;
    result.reserve(w.size());
    for (const ClipPoint& p : w)
        result.push_back(p.from >= 0 ? points[static_cast<std::size_t>(p.from)] : Value::pair(p.x, p.y));
    return Value::list(std::move(result));
}

int ClipEdgeInside(int edge, const Value& point) {
    double x, y;
    return PointXY(point, x, y) && inside(Lib(), edge, x, y) ? 1 : 0;
}

Value ClipEdgeIntersect(int edge, const Value& segment) {
    ClipPoint a{0, 0, -1}, p{0, 0, -1};
    PointXY(segment[0], a.x, a.y);
    PointXY(segment[1], p.x, p.y);
    // An edge outside 1..4 gives back the segment's first point.
    if (!validEdge(edge)) return Value::pair(a.x, a.y);
    ClipPoint c = crossing(Lib(), edge, a, p);
    return Value::pair(c.x, c.y);
}
