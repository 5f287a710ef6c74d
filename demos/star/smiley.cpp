/*
 * Builds, draws and moves the star demo's smiley. CreateMrSmiley turns each MrSmileyData record
 * into a filled circle polygon and adds an arc for the mouth, keeping the whole object about its
 * own origin. DrawMrSmiley draws a translated copy, so MrSmiley itself never changes after it is
 * built; only MrSmileyPosition moves.
 */
#include <cmath>

#include "library/polypic/objects.h"
#include "library/polypic/pixdraw.h"
#include "library/polypic/transform.h"
#include "library/shapes/shapes.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/winkit.h"
#include "star_demo.h"

namespace {
// The mouth: the lower arc from 225 to 315 degrees, closed by its chord when filled.
Value mouth() {
    const double pi = PI_FULL;
    // π/2 is the sweep and 5π/4 the start, so the arc runs from 225° to 225° + 90° = 315°, at
    // radius 1.4 in 10 steps.
    return bustout_arc(10, 1.4, pi / 2, pi * 5.0 * 0.25);
}
}  // namespace

void CreateMrSmiley() {
    StarDemoState& s = StarDemo();
    Value element = BLANK_ELEMENT;
    Value elements = Value::list();
    for (Value record : s.MrSmileyData) {
        element = withField(element, el_type, POLY);
        element = withField(element, el_fill, 1);
        element = withField(element, el_color, record[0]);
        // Each record is {colour, steps, centre, radius}; the first gives a brown circle of 200
        // steps with radius 2 at the origin.
        element = withField(element, el_struct, bustout_circle(record[1], record[2], record[3]));
        elements.push_back(element);
    }
    // The mouth element starts from the last circle's fields, so it keeps that element's fill of
    // 1.
    element = withField(element, el_type, POLY);
    element = withField(element, el_color, wk::BRIGHTWHITE);
    element = withField(element, el_struct, mouth());
    elements.push_back(element);
    s.MrSmiley = withField(BLANK_OBJECT, O_ELEMENTS, elements);
    Value corner = s.StarWorld[1];
    s.MrSmileyPosition = L(corner.x() / 2, corner.y() / 2);
}

void DrawMrSmiley() {
    const StarDemoState& s = StarDemo();
    S_DrawPolyPic(TranslatePolyPic(s.MrSmiley, s.MrSmileyPosition), 0);
}

void ChangeMrSmileyPosition() {
    StarDemoState& s = StarDemo();
    Value pointer = wk::getPointerRelPos(s.StarWindow);
    // The pointer is relative to the window; subtracting DISPLAY_POSITION gives pixels within the
    // display pixmap.
    double x = pointer.x() - s.DISPLAY_POSITION.x();
    double y = pointer.y() - s.DISPLAY_POSITION.y();
    if (!s.Running) return;
    Value limit = s.StarViewport[1];
    // Only the right and bottom edges are tested: the margin left of and above the display counts.
    if (x < limit.x() && y < limit.y()) s.MrSmileyPosition = WorldMousePosition(x, y);
}
