// The text annotation of drawing objects: leader line, box and lines, in pixels.
#include <algorithm>

#include "library/scale/scale.h"
#include "library/shapes/shapes.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "objects.h"
#include "platform/winkit.h"

// Draws a 3-pixel white leader line from the object's centre to the pixel of its box corner with
// the largest x and y. The text lines then start from that corner, over a box drawn only when a
// back colour is given.
void DrawObjText(const Value& object) {
    Value box = GetObjPosnDiag(object);
    Value c = AskMachineCoord(box[0]);
    Value k = AskMachineCoord(box[1][1][1]);
    int kx = cutInt(k.x()), ky = cutInt(k.y());
    int pixmap = Lib().NominatedPixmap;
    wk::setPenColor(pixmap, wk::BRIGHTWHITE);
    wk::setPenWidth(pixmap, 3);
    wk::drawLine(pixmap, cutInt(c.x()), cutInt(c.y()), kx, ky);
    wk::setFont(pixmap, "Times New Roman", 10, 3);
    wk::setPenWidth(pixmap, 1);
    Value lines = field(object, O_TEXT), back = field(object, O_TEXT_BACK);
    // A back colour of 0 means no box is drawn.
    if (cutInt(back) != 0) DrawTextBox(lines, back, kx, ky);
    wk::setPenColor(pixmap, wk::BLACK);
    int h = wk::getTextHeight(pixmap, lines[0]);
    double y = ky;
    // Each line goes one text height lower; the height is measured once, from the first line.
    for (Value line : lines) {
        wk::wPrintf(L(pixmap, kx, y), "%s", L(line));
        y += h;
    }
}

void DrawTextBox(const Value& lines, const Value& colour, const Value& x, const Value& y) {
    int pixmap = Lib().NominatedPixmap;
    double h = wk::getTextHeight(pixmap, lines[0]), w = 0;
    for (Value line : lines) w = std::max(w, static_cast<double>(wk::getTextWidth(pixmap, line)));
    double left = cutInt(x), top = cutInt(y);
    // The outline is as wide as the widest line and one text height tall per line. For example,
    // three lines of height 14 give a box 42 pixels tall, starting at (x, y).
    Value outline = bustout_rectangle(L(Value::pair(left, top), Value::pair(left + w, top + lines.size() * h)));
    wk::setPenColor(pixmap, cutInt(colour));
    wk::drawPolygon(pixmap, true, outline);
}
