// Test hooks of the toolkit: tests and scripted runs reach the program's ends, its console and
// its pixels without a person and without a display.
#pragma once

#include <QImage>

#include <string>

namespace wk::test {

// While catching, abortErr and exitNow throw Ended instead of ending the process.
struct Ended {
    int status;
    std::string text;  // the fatal box's text; empty for exitNow
};
void catchEnds(bool on);

// While capturing, console output is kept instead of written; each pause is kept as "<pause>"
// and each extra key as "<key>".
void captureConsole(bool on);
std::string takeConsole();  // what was captured so far, emptied

// The image of a pixmap (a null image for an unknown id).
QImage image(int pixmapId);

// Colour integer <-> QRgb.
QRgb toRgb(int colour);
int fromRgb(QRgb rgb);

}  // namespace wk::test
