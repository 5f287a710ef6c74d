// State of windows and controls: visibility, enabling, checks, texts, places, icons, tips.
#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include "registry.h"
#include "window.h"
#include "winkit.h"

namespace wk {
using namespace detail;

void setVisible(int id, int flag) {
    QWidget* w = widgetOf(id);
    if (!w) return;
    // Before a visible child is hidden, its parent window invalidates that rectangle so the area
    // under it is redrawn.
    if (!flag && !w->isWindow() && w->isVisible())
        if (auto* parent = dynamic_cast<WkWindow*>(w->parentWidget())) parent->invalidate(w->geometry());
    w->setVisible(flag != 0);
}

void setEnable(int id, int flag) {
    if (QWidget* w = widgetOf(id)) w->setEnabled(flag != 0);
}

void setCheck(int id, int flag) {
    auto* b = qobject_cast<QAbstractButton*>(widgetOf(id));
    if (!b || !b->isCheckable()) return;
    bool exclusive = b->autoExclusive();
    if (!flag) b->setAutoExclusive(false);  // a checked radio button cannot be unchecked otherwise
    b->setChecked(flag != 0);
    // The button's own exclusive setting is put back whatever the new state.
    b->setAutoExclusive(exclusive);
}

int isChecked(int id) {
    auto* b = qobject_cast<QAbstractButton*>(widgetOf(id));
    return b && b->isChecked() ? 1 : 0;
}

void setText(int id, const Value& text) {
    QWidget* w = widgetOf(id);
    if (!w) return;
    QString t = qtext(text);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        // Windows line ends become single newlines in a plain text edit.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        edit->setPlainText(t);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(t);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(t);
    } else if (w->isWindow()) {
        w->setWindowTitle(t);
    }
}

void centerControl(int id, int relativeTo) {
    auto* o = as<WidgetObject>(id);
    // Only windows move; relativeTo must be Screen or another window, otherwise nothing happens.
    if (!o || !o->window()) return;
    QRect area;
    if (relativeTo == Screen) {
        area = QGuiApplication::primaryScreen()->geometry();
    } else if (auto* other = as<WidgetObject>(relativeTo); other && other->window()) {
        area = QRect(other->w->pos(), QSize(other->outerWidth, other->outerHeight));
    } else {
        return;
    }
    // Centres by outer size: a 400-wide window on a 1920-wide screen at x 0 goes to 960 - 200 =
    // 760.
    o->w->move(area.x() + area.width() / 2 - o->outerWidth / 2, area.y() + area.height() / 2 - o->outerHeight / 2);
}

void setIcon(int window, const Value& iconFile) {
    auto* o = as<WidgetObject>(window);
    if (!o || !o->window()) return;
    QImageReader reader(resolvePath(iconFile));
    // Only the first image the reader yields is used; an unreadable file leaves the icon as it
    // was.
    QImage first = reader.read();
    if (!first.isNull()) o->w->setWindowIcon(QIcon(QPixmap::fromImage(first)));
}

void setHint(int id, const Value& text) {
    auto* o = as<WidgetObject>(id);
    if (!o || !o->w) return;
    // A window keeps the hint in its own field instead of a tooltip.
    if (WkWindow* w = o->window()) w->hint = qtext(text);
    else o->w->setToolTip(qtext(text));
}

Value getPointerRelPos(int window) {
    QWidget* w = widgetOf(window);
    if (!w) return L(0, 0);
    // Headless runs take the position recorded by test::setPointer instead of the real cursor.
    QPoint global = headless() ? lastPointer() : QCursor::pos();
    QPoint p = w->mapFromGlobal(global);
    return L(p.x(), p.y());
}

int getSystemMetrics(int index) {
    ensureApp();
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Index 0 gives the primary screen's width, 1 its height, and any other index 0.
    return index == 0 ? screen.width() : index == 1 ? screen.height() : 0;
}

namespace test {
void setPointer(int window, int x, int y) {
    QWidget* w = widgetOf(window);
    if (!w) return;
    // Recorded in global coordinates, so getPointerRelPos can map it back relative to any window.
    lastPointer() = w->mapToGlobal(QPoint(x, y));
    if (!headless()) QCursor::setPos(lastPointer());
}
}  // namespace test

}  // namespace wk
