// Drawing objects: the step along the track and the drawing of the elements.
#include "objects.h"

#include "convert.h"
#include "library/types/records.h"
#include "library/types/typetests.h"
#include "pixdraw.h"
#include "track.h"

Value S_DrawPolyPic(const Value& picture, const Value& clip) {
    Value object = ConvertToPolyPic(picture, "S_DrawPolyPic");
    // An inactive object is still converted and returned, but it is neither stepped nor drawn.
    if (cutInt(field(object, O_ACTIVE)) == 0) return object;
    // The step comes first, so the elements are drawn at the new position.
    if (TrackMoves(object)) object = StepObjAlongTrack(object);
    DrawObjElements(object, clip);
    return object;
}

void DrawObjElements(const Value& object, const Value& clip) {
    Value text = field(object, O_TEXT);
    // The annotation is drawn before the elements, so elements painted later cover it where they
    // overlap.
    if (text.isList() && !text.isEmpty()) DrawObjText(object);
    bool clipped = cutInt(clip) != 0;
    Value elements = field(object, O_ELEMENTS), order = field(object, O_ORDER);
    const std::size_t count = elements.size();
    for (std::size_t i = 0, n = order.size(); i < n; ++i) {
        int index = cutInt(order[i]);
        // Indices are 1-based; a repeated index draws that element again.
        if (index < 1 || static_cast<std::size_t>(index) > count) continue;
        Value e = elements[static_cast<std::size_t>(index) - 1];
        if (!polypic_element(e)) continue;
        Value colour = field(e, el_color), points = field(e, el_struct);
        switch (cutInt(field(e, el_type))) {
        case POLY:
            if (clipped) S_DrawPolygonClip(colour, field(e, el_fill), points);
            else S_DrawPolygon(colour, field(e, el_fill), points);
            break;
        case LINE:
            if (clipped) S_DrawPolylineClip(colour, points);
            else S_DrawPolyline(colour, points, 0);
            break;
        default:
            break;
        }
    }
}
