/*
 * Implements the World class around one program-wide record of three pixmap ids: drawing,
 * background and band. NewWorldBound reads the object's properties, frees the previous background
 * and band, creates and fills a new background, optionally starts the scroller and shows the first
 * frame. ClearBound and VisualiseBound then copy between the recorded ids each frame, and DelBound
 * destroys them. DeclareWorldClass registers these as routines and declares the class.
 */
#include "world.h"

#include "classlib.h"
#include "library/polypic/pixdraw.h"
#include "library/polypic/scroller.h"
#include "platform/winkit.h"
#include "props.h"

namespace {
// Zero stands for no pixmap, and the destroy loops skip zero ids.
struct WorldState {
    int drawing = 0, background = 0, band = 0;
};
WorldState& bound() {
    static WorldState s;
    return s;
}

struct Names {
    Prop DrawPix{"DrawPix"}, Parent{"Parent"}, PixSize{"PixSize"}, PixPosn{"PixPosn"}, BgSpec{"BgSpec"},
        View{"View"}, Win{"Win"}, ScrollFlag{"ScrollFlag"}, ScrollSpec{"ScrollSpec"}, ScrollSize{"ScrollSize"},
        ScrollStep{"ScrollStep"}, Horizontal{"Horizontal"};
};
const Names& names() {
    static const Names n;
    return n;
}

// Takes item i of a coordinate pair as an int through cutInt, for pixmap sizes and copy positions.
int at(const Value& pair, std::size_t i) { return cutInt(pair.numAt(i)); }

int newPixmap(int parent, const Value& size) {
    return wk::createEx(wk::Pixmap, "", parent, 1, 1, at(size, 0), at(size, 1), 0, 0);
}

// Method routines: (object, ignored).
wk::Routine method(void (*body)(int)) {
    // Method routines receive the object id and an ignored argument. The adapter cuts the id to an
    // int and answers an empty Value.
    return [body](std::span<const Value> a) {
        body(cutInt(a[0]));
        return Value();
    };
}
}  // namespace

Value WorldBound() { return L(bound().drawing, bound().background, bound().band); }

void ResetWorldBound() { bound() = WorldState{}; }

void InitWorldScroll(int object, int parent, const Value& position, const Value& viewport,
                     const Value& worldWindow) {
    const Names& n = names();
    Value size = GetProp(object, n.ScrollSize);
    Value file = GetProp(object, n.ScrollSpec);
    Value step = GetProp(object, n.ScrollStep);
    Value horizontal = GetProp(object, n.Horizontal);
    // The band must exist before InitializeScroller, which is handed its id together with the
    // background. That is why this runs only after NewWorldBound has created the background.
    bound().band = newPixmap(parent, size);
    InitializeScroller(bound().background, parent, position, bound().band, file, size, viewport, worldWindow);
    Scroll(step, horizontal);
}

Value NewWorldBound(int object) {
    const Names& n = names();
    int drawing = GetInt(object, n.DrawPix);
    int parent = GetInt(object, n.Parent);
    Value size = GetProp(object, n.PixSize);
    Value position = GetProp(object, n.PixPosn);
    Value view = GetProp(object, n.View);
    Value win = GetProp(object, n.Win);
    Value scrollFlag = GetProp(object, n.ScrollFlag);
    Value bgSpec = GetProp(object, n.BgSpec);

    // A world built again frees the pixmaps the last one made; the drawing pixmap is the program's.
    for (int id : {bound().background, bound().band})
        if (id != 0 && id != drawing) wk::destroy(id);
    // After this reset the last world's drawing pixmap and band are no longer named; the new ids
    // are filled in below.
    ResetWorldBound();
    int background = bound().background = newPixmap(parent, size);
    // A list BgSpec is a bitmap file name, drawn at 1,1 and freed once copied. Any other value is
    // cut to an int and used as a colour, WHITE by default.
    if (bgSpec.isList()) {
        int bitmap = wk::loadBitmapFromFile(bgSpec);
        wk::drawBitmap(background, bitmap, 1, 1);
        wk::freeBitmap(bitmap);
    } else {
        wk::setWindowBackColor(background, cutInt(bgSpec));
    }
    bound().drawing = drawing;
    if (scrollFlag.num() != 0) InitWorldScroll(object, parent, position, view, win);
    InitializePixDraw(drawing, wk::WHITE, parent, position, view, win);
    // The background is copied into the drawing pixmap, and that into the parent at PixPosn, so
    // the world shows at once.
    wk::copyBlt(drawing, 1, 1, background);
    wk::copyBlt(parent, at(position, 0), at(position, 1), drawing);
    return WorldBound();
}

void ClearBound(int object) {
    const Names& n = names();
    Value scrollFlag = GetProp(object, n.ScrollFlag);
    Value step = GetProp(object, n.ScrollStep);
    Value horizontal = GetProp(object, n.Horizontal);
    // The scroll step comes before the copy, so the background laid over the drawing already holds
    // the moved band.
    if (scrollFlag.num() != 0) Scroll(step, horizontal);
    wk::copyBlt(bound().drawing, 1, 1, bound().background);
}

void VisualiseBound(int object) {
    const Names& n = names();
    int parent = GetInt(object, n.Parent);
    Value position = GetProp(object, n.PixPosn);
    wk::copyBlt(parent, at(position, 0), at(position, 1), bound().drawing);
}

void DelBound() {
    for (int id : {bound().drawing, bound().background, bound().band})
        if (id != 0) wk::destroy(id);
    ResetWorldBound();
}

void DeclareWorldClass() {
    int setWorld = wk::registerRoutine(
        "NewWorldBound", [](std::span<const Value> a) { return NewWorldBound(cutInt(a[0])); }, 2);
    int delWorld = wk::registerRoutine("DelBound", method([](int) { DelBound(); }), 2);
    int visualize = wk::registerRoutine("VisualiseBound", method(VisualiseBound), 2);
    int clear = wk::registerRoutine("ClearBound", method(ClearBound), 2);

    const ClassLibraryState& t = ClassLib();
    // View and Win both default to the box {{1,1},{14,14}}. Members are declared in the order of
    // these calls, each Property with a type reference that InitClassLibrary set up.
    const Value square = L(L(1, 1), L(14, 14));
    Class("World");
    Property("DrawPix", t.TypeAtom, 0);
    Property("Parent", t.TypeAtom, 0);
    Property("PixSize", t.TypeSequence, L(14, 14));
    Property("PixPosn", t.TypeSequence, L(1, 1));
    Property("BgSpec", t.TypeObject, wk::WHITE);
    Property("View", t.TypeSequence, square);
    Property("Win", t.TypeSequence, square);
    Method("SetWorld", setWorld);
    Method("DelWorld", delWorld);
    Method("VisualizeWorld", visualize);
    Method("ClearWorld", clear);
    Property("ScrollFlag", t.TypeInteger, 0);
    Property("ScrollSpec", t.TypeSequence, "*.bmp");
    Property("ScrollSize", t.TypeSequence, L(10, 10));
    Property("ScrollStep", t.TypeInteger, 1);
    Property("Horizontal", t.TypeInteger, 1);
    EndClass("World");
}
