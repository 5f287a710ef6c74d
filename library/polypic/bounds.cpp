// The bounding-box queries of drawing objects.
#include <algorithm>

#include "convert.h"
#include "library/types/checks.h"
#include "library/types/records.h"
#include "library/types/typetests.h"
#include "objects.h"

namespace {
// Keeps a running minimum and maximum. found stays false until the first point, which seeds all
// four bounds, so no sentinel values are needed.
struct Box {
    bool found = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    void take(double x, double y) {
        if (!found) {
            found = true;
            x1 = x2 = x;
            y1 = y2 = y;
            return;
        }
        if (x < x1) x1 = x;
        if (x > x2) x2 = x;
        if (y < y1) y1 = y;
        if (y > y2) y2 = y;
    }
};

Box boxOf(const Value& elements) {
    Box box;
    for (std::size_t i = 0, n = elements.size(); i < n; ++i) {
        Value e = elements[i];
        // Elements that fail polypic_element are skipped, as are points that are not pairs, so a
        // picture may yield no box at all.
        if (!polypic_element(e)) continue;
        Value points = field(e, el_struct);
        for (std::size_t k = 0, m = points.size(); k < m; ++k) {
            Value p = points[k];
            if (p.isPair()) box.take(p.x(), p.y());
        }
    }
    return box;
}

[[noreturn]] void positionError(const char* message) {
    FatalError(std::string("Error in GetObjPosnDiag\n\n") + message);
}
}  // namespace

Value GetMaxMinPolyPic(const Value& picture) {
    Value object = ConvertToPolyPic(picture, "GetMaxMinPolyPic");
    Box box = boxOf(field(object, O_ELEMENTS));
    // The result is {found, {min, max}}, and {0, {}} when no point was taken.
    if (!box.found) return L(0, L());
    return L(1, L(Value::pair(box.x1, box.y1), Value::pair(box.x2, box.y2)));
}

Value GetObjPosnDiag(const Value& picture) {
    Value object = ConvertToPolyPic(picture, "GetObjPosnDiag");
    // Here both an empty element list and a box with no points are fatal; GetMaxMinPolyPic reports
    // the second case with a 0 flag instead.
    if (field(object, O_ELEMENTS).isEmpty()) positionError("The O_ELEMENTS of a submitted drawing object is empty.");
    Value box = GetMaxMinPolyPic(object);
    if (box[0].num() == 0) positionError("Can't determine diagonal of a drawing object.");
    Value a = box[1][0], b = box[1][1];
    // Returns {centre, {1, {min, max}}}; for example, min (0, 0) and max (4, 2) give centre (2,
    // 1).
    return L(Value::pair((a.x() + b.x()) / 2, (a.y() + b.y()) / 2), box);
}
