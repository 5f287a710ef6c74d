// The toolkit's table of objects (id -> object) and the drawing surface that pixmaps and
// windows share. Internal to platform/.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "value/value.h"

class QTimer;

namespace wk::detail {

class WkWindow;

// Creates the QApplication on first use (never in a static constructor).
void ensureApp();
// True on the offscreen or minimal platform (the one running, or the one ensureApp would
// start): nobody can see or answer anything.
bool headless();
// WINKIT_UNATTENDED set to anything but "" or "0".
bool unattended();

// Pixels with a pen, a fill, a text colour and a font. Drawing goes through one painter that
// stays open between calls; every direct access to the pixels ends it first (raw()).
struct Surface {
    QImage image;
    int backColour = 0;
    int penColour = 0;
    int penWidth = 1;
    int textColour = 0;
    QFont font;
    WkWindow* window = nullptr;  // the window whose client area this is, if any

    QPainter& painter();   // opened on first use, aliased, pen and width applied
    QImage& raw();         // the pixels, with the painter ended
    void endPaint();
    // Writes text with its top-left at (x, y) in the text colour and font; the area drawn.
    QRect text(int x, int y, const QString& text);
    void setClip(const QRegion& clip);  // limits later drawing (a window's Paint); empty: none
    const QRegion& clip() const { return clip_; }
    // Drawing changed the pixels inside rect; a window shows them.
    void touched(const QRect& rect);
    ~Surface() { endPaint(); }

    // Cached for the per-call paths: no QPen or QBrush is built while the colour stays.
    const QBrush& brush();
    const QPen& thinPen();
    // The pen for widths above 1: round ends and joins, as a round pen draws them.
    QPen widePen() const;

private:
    std::optional<QPainter> painter_;
    int painterPen_ = -1;
    int painterWidth_ = -1;
    QRegion clip_;
    QBrush brush_;
    int brushColour_ = -1;
    QPen thin_;
    int thinColour_ = -1;
};

struct Object {
    int id = 0;
    int kind = 0;
    int parent = 0;
    std::map<int, int> handlers;  // event -> routine id
    virtual ~Object() = default;
    virtual Surface* surface() { return nullptr; }
    virtual QWidget* widget() { return nullptr; }
};

struct PixmapObject : Object {
    Surface pixels;
    Surface* surface() override { return &pixels; }
};

// A window or a control: a Qt widget, deleted (later) with its object.
struct WidgetObject : Object {
    QPointer<QWidget> w;
    int textColour = -1;  // -1: never set
    int backColour = -1;
    int outerWidth = 0, outerHeight = 0;  // top-level windows: the size as created
    bool closeBox = false;
    bool closeRaised = false;
    std::map<int, QPointer<QTimer>> timers;  // timer id -> timer
    QWidget* widget() override { return w; }
    Surface* surface() override;
    WkWindow* window() const;  // null for a control
    ~WidgetObject() override;
};

int add(std::unique_ptr<Object> object);  // gives it the next id
Object* find(int id);
void remove(int id);  // the object alone; see destroyTree()
void clearAll();
int lastId();

template <class T>
T* as(int id) {
    return dynamic_cast<T*>(find(id));
}
inline Surface* surfaceOf(int id) {
    Object* o = find(id);
    return o ? o->surface() : nullptr;
}
inline QWidget* widgetOf(int id) {
    Object* o = find(id);
    return o ? o->widget() : nullptr;
}
// The id of the object whose widget this is; 0 for none.
int idOf(const QWidget* w);

// The low 32 bits of a style or flag word given as a number; 0 for one out of range.
std::uint32_t bitsOf(double word);

QColor toQColor(int colour);
QRgb toRgb(int colour);
int fromRgb(QRgb rgb);

// Texts of the toolkit's callers: character codes 0-255 read as Latin-1.
QString qtext(const Value& text);
std::string plain(const Value& text);
// A file name as a program gives it: "\" read as "/", and the case of each part matched
// against the directory when there is no exact match.
QString resolvePath(const Value& file);

// While held, timer expiries raise nothing (waiting for the window system, or sleeping).
bool& timersHeld();

// Calls the routine bound to the object's event with (id, event, params); false when none.
bool raise(int id, int event, const Value& params);

// Copies a same-size rectangle of pixels into the surface, clipped to both images (and to a
// window's Paint area).
void blit(Surface& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h);

// The module that shows message boxes; internal kinds of box.
int warningBox(const std::string& text);  // the toolkit's three-choice warning
void fatalBox(const std::string& text);   // the fatal-error box; the caller ends the program
bool boxOpen();                           // a modal box is up

}  // namespace wk::detail
