// Background and text colours of pixmaps, windows and controls.
#include <QAbstractButton>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "registry.h"
#include "window.h"
#include "winkit.h"

namespace wk {
using namespace detail;

namespace {
// A radio button's or check box's indicator keeps the style's own colours (Base and Text), a
// white mark field with a dark mark; only the control around it takes the colours.
bool hasIndicator(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QPushButton*>(w);
}

void controlBack(WidgetObject& o, int colour) {
    o.backColour = colour;
    QPalette pal = o.w->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        if (role == QPalette::Base && hasIndicator(o.w)) continue;
        pal.setColor(role, toQColor(colour));
    }
    o.w->setPalette(pal);
    o.w->setAutoFillBackground(true);
    o.w->update();
}

// A window or control; false when the id names neither.
bool backOfWidget(int id, int colour) {
    auto* o = as<WidgetObject>(id);
    if (!o || !o->w) return false;
    if (WkWindow* w = o->window()) {
        o->backColour = colour;
        w->setBack(colour);
    } else {
        controlBack(*o, colour);
    }
    return true;
}
}  // namespace

void setBackColor(int id, int colour) {
    if (backOfWidget(id, colour)) return;
    if (auto* pm = as<PixmapObject>(id)) pm->pixels.backColour = colour;
}

void setWindowBackColor(int id, int colour) {
    if (backOfWidget(id, colour)) return;
    if (auto* pm = as<PixmapObject>(id)) {
        pm->pixels.backColour = colour;
        pm->pixels.raw().fill(toRgb(colour));
    }
}

void setTextColor(int id, int colour) {
    if (auto* o = as<WidgetObject>(id); o && o->w) {
        o->textColour = colour;
        if (WkWindow* w = o->window()) {
            w->surface.textColour = colour;  // a window's palette would pass to its controls
            return;
        }
        QPalette pal = o->w->palette();
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            if (role == QPalette::Text && hasIndicator(o->w)) continue;
            pal.setColor(role, toQColor(colour));
        }
        o->w->setPalette(pal);
        o->w->update();
    } else if (Surface* s = surfaceOf(id)) {
        s->textColour = colour;
    }
}

}  // namespace wk
