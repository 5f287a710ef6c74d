/*
 * Runs the scroller demo's animation. On open, the band bitmap is loaded into the source pixmap,
 * the scroller is set over the view, and the star object is built with its cosine track. After
 * that, each timer tick scrolls the band, draws and turns the star, and copies the view pixmap
 * into the window. The star object is replaced each tick by the value returned from drawing and
 * then rotating it. That replacement is how the star moves along its track between frames.
 */
#include <cmath>

#include "library/polypic/editors.h"
#include "library/polypic/objects.h"
#include "library/polypic/report.h"
#include "library/polypic/scroller.h"
#include "library/polypic/transform.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/winkit.h"
#include "scroller_demo.h"

using namespace wk;

namespace {
// Down from y = 25 to -5 and back up, through the middle of the view across.
Value starTrack(const ScrollerDemoState& s) {
    Value track = Value::list();
    const double bound = PI * 2.0;
    const double step = PI / 100.0;
    const double x = s.ViewWorld[1].x() / 2;
    // The angle steps from 0 to 2π in π/100 steps. So y runs from 25 down to -5 and back to 25, at
    // a fixed x of half the world width (10 for a 20-wide world).
    for (double a = 0; a <= bound; a = a + step) track.push_back(L(x, std::cos(a) * 15 + 10));
    return track;
}
}  // namespace

void CreateStarStructure() {
    ScrollerDemoState& s = ScrollerDemo();
    s.StarObject = BLANK_OBJECT;
    Value star = BLANK_ELEMENT;
    star = ChangeElementType(star, STAR);
    star = ChangeElementColor(star, BRIGHTRED);
    star = ChangeElementFill(star, 1);
    star = ChangeElementStruct(star, L(10, L(0, 0), 4.5));
    s.StarObject = AddElementToObj(s.StarObject, star);
    s.StarObject = ChangeObjTrack(s.StarObject, starTrack(s));
    s.StarObject = ChangeObjTrackMode(s.StarObject, MODE_REVERSE);
}

void Initialize() {
    const ScrollerDemoState& s = ScrollerDemo();
    int bitmap = loadBitmapFromFile(s.PICTURE_FILE);
    drawBitmap(s.SourcePixmap, bitmap, 1, 1);
    InitializeScroller(s.ViewPixmap, s.MainWindow, s.VIEW_POSITION, s.SourcePixmap, s.PICTURE_FILE,
                       s.SourceSize, s.ViewViewport, s.ViewWorld);
    CreateStarStructure();
    // A period of 1000 / 24 ms is about 41.7 ms per tick.
    setTimer(s.MainWindow, 1, 1000 / 24.0);
}

void MainWindow_onOpen(const Value&, const Value&, const Value&) {
    Initialize();
    VornReport();
}

void MainWindow_onTime(const Value&, const Value&, const Value&) {
    ScrollerDemoState& s = ScrollerDemo();
    Scroll(-1, 1);
    s.StarObject = S_DrawPolyPic(s.StarObject, 1);
    s.StarObject = RotatePolyPic(s.StarObject, L(0, 0), PI / 48.0);
    copyBlt(s.MainWindow, cutInt(s.VIEW_POSITION[0]), cutInt(s.VIEW_POSITION[1]), s.ViewPixmap);
}

void QuitPushButton_onClick(const Value&, const Value&, const Value&) { closeApp(); }
