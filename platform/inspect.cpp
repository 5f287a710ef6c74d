// Test hooks that look at pixels and controls.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "value/format.h"
#include "registry.h"
#include "testing.h"
#include "window.h"
#include "winkit.h"

namespace wk::test {
using namespace detail;

namespace {
std::string captionOf(QWidget* w) {
    QString t;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) t = edit->toPlainText();
    else if (auto* label = qobject_cast<QLabel*>(w)) t = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) t = button->text();
    else t = w->windowTitle();
    return t.toLatin1().toStdString();
}

std::string fontName(const QFont& f) {
    std::string s = QFontInfo(f).family().toStdString() + " " + std::to_string(QFontInfo(f).pixelSize());
    if (f.bold()) s += " bold";
    if (f.italic()) s += " italic";
    return s;
}

ControlInfo describe(Object& o) {
    ControlInfo c;
    c.id = o.id;
    c.kind = o.kind;
    c.parent = o.parent;
    if (auto* pm = dynamic_cast<PixmapObject*>(&o)) {
        c.width = pm->pixels.image.width();
        c.height = pm->pixels.image.height();
        c.backColour = pm->pixels.backColour;
        c.textColour = pm->pixels.textColour;
        c.font = fontName(pm->pixels.font);
        return c;
    }
    auto& wo = static_cast<WidgetObject&>(o);
    QWidget* w = wo.w;
    if (!w) return c;
    c.caption = captionOf(w);
    if (w->isWindow()) {
        c.x = w->x(), c.y = w->y(), c.width = wo.outerWidth, c.height = wo.outerHeight;
        c.clientWidth = w->width(), c.clientHeight = w->height();
        c.visible = w->isVisible();
    } else {
        c.x = w->x(), c.y = w->y(), c.width = w->width(), c.height = w->height();
        c.visible = !w->isHidden();
    }
    c.enabled = w->isEnabled();
    auto* b = qobject_cast<QAbstractButton*>(w);
    c.checked = b && b->isChecked();
    c.closeBox = wo.closeBox;
    c.textColour = wo.textColour;
    c.backColour = wo.backColour;
    c.font = fontName(wo.surface() ? wo.surface()->font : w->font());
    return c;
}

bool belongs(int id, int window) {
    for (Object* o = find(id); o; o = find(o->parent)) {
        if (o->id == window) return true;
        if (o->parent == o->id) break;
    }
    return false;
}
}  // namespace

const char* kindName(int kind) {
    switch (kind) {
    case WINDOW: return "WINDOW";
    case PUSHBUTTON: return "PUSHBUTTON";
    case AUTORADIO: return "AUTORADIO";
    case AUTOCHECKBOX: return "AUTOCHECKBOX";
    case LTEXT: return "LTEXT";
    case CTEXT: return "CTEXT";
    case MLETEXT: return "MLETEXT";
    case PIXMAP: return "PIXMAP";
    default: return "UNKNOWN";
    }
}

std::vector<ControlInfo> controls(int window) {
    std::vector<ControlInfo> out;
    for (int id = 1; id <= lastId(); ++id) {
        Object* o = find(id);
        if (!o || (window != 0 && (o->kind == PIXMAP || !belongs(id, window)))) continue;
        out.push_back(describe(*o));
    }
    return out;
}

std::string dumpControls(int window) {
    std::string out;
    for (const ControlInfo& c : controls(window)) {
        out += cformat("%d %s parent=%d \"%s\" %d,%d %dx%d", c.id, kindName(c.kind), c.parent, c.caption.c_str(), c.x,
                       c.y, c.width, c.height);
        if (c.kind == WINDOW) out += cformat(" client=%dx%d%s", c.clientWidth, c.clientHeight, c.closeBox ? " closebox" : "");
        if (c.kind != PIXMAP) {
            out += c.visible ? " visible" : " hidden";
            out += c.enabled ? " enabled" : " disabled";
            if (c.checked) out += " checked";
        }
        if (c.textColour >= 0) out += cformat(" text=%d", c.textColour);
        if (c.backColour >= 0) out += cformat(" back=%d", c.backColour);
        out += " font=\"" + c.font + "\"\n";
    }
    return out;
}

QImage image(int id) {
    Surface* s = surfaceOf(id);
    return s ? s->raw().copy() : QImage();
}

QImage grab(int id) {
    Object* o = find(id);
    if (!o) return QImage();
    auto* wo = dynamic_cast<WidgetObject*>(o);
    if (!wo || !wo->w) return image(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    WkWindow* win = wo->window();
    if (win) win->passive = true;
    QImage shot = wo->w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (win) win->passive = false;
    return shot;
}

QWidget* widget(int id) { return widgetOf(id); }

void expose(int window, int left, int top, int width, int height) {
    auto* o = as<WidgetObject>(window);
    if (!o || !o->window()) return;
    WkWindow* w = o->window();
    if (width <= 0 || height <= 0) w->invalidateAll();
    else w->invalidate(QRect(left, top, width, height));
}

void screenSize(int width, int height) {
    std::string path = "/tmp/winkit-screen-" + std::to_string(getpid()) + ".json";
    std::ofstream(path) << cformat("{\"screens\":[{\"name\":\"winkit\",\"x\":0,\"y\":0,\"width\":%d,\"height\":%d,"
                                   "\"logicalDpi\":96,\"dpr\":1}]}\n",
                                   width, height);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
}

QRgb toRgb(int colour) { return detail::toRgb(colour); }
int fromRgb(QRgb rgb) { return detail::fromRgb(rgb); }

}  // namespace wk::test
