// Top-level windows: the retained client surface, Paint, window clicks, close requests, tips.
#include "window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStyleHints>
#include <QThread>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

#include "winkit.h"

namespace wk::detail {

// The global position of the pointer as last reported to any WkWindow mouse handler.
QPoint& lastPointer() {
    static QPoint p;
    return p;
}

WkWindow::WkWindow(int id_, QWidget* owner, Qt::WindowFlags flags, QSize client)
    : QWidget(owner, flags), id(id_) {
    // paintEvent copies every requested rectangle from the surface, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Tracking delivers moves without a button held, keeping lastPointer current.
    setMouseTracking(true);
    surface.window = this;
    surface.backColour = kDefaultBack;
    // expandedTo turns a negative requested size into 0 instead of an invalid image size.
    surface.image = QImage(client.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    surface.image.fill(toRgb(kDefaultBack));
    resize(client);
}

void WkWindow::invalidate(const QRegion& area) {
    // Only the part inside the client rectangle is kept; invalid_ collects areas awaiting erase
    // and Paint in settle.
    QRegion a = area & rect();
    if (a.isEmpty()) return;
    invalid_ += a;
    update(a);
}

void WkWindow::drawn(const QRect& area) {
    // While Paint runs, drawing neither shrinks invalid_ nor schedules updates: settle already
    // removed its region from invalid_.
    if (inPaint_) return;
    invalid_ -= area;
    update(area);
}

void WkWindow::setBack(int colour) {
    surface.backColour = colour;
    // The whole surface takes the new colour and everything is invalidated, so Paint redraws on
    // the new background.
    surface.raw().fill(toRgb(colour));
    invalidateAll();
}

void WkWindow::erase(const QRegion& area) {
    QPainter p(&surface.raw());
    // Source mode replaces pixels outright instead of blending with what is there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : area) p.fillRect(r, toQColor(surface.backColour));
}

void WkWindow::settle(const QRegion& area) {
    // Only areas both requested and still invalid are erased and painted; they leave invalid_
    // before Paint runs so Paint's drawing is not invalidated again.
    QRegion due = area & invalid_;
    invalid_ -= area;
    if (due.isEmpty()) return;
    erase(due);
    Object* o = detail::find(id);
    // Without a Paint handler the area is left as background colour.
    if (!o || !o->handlers.count(Paint)) return;
    QRect b = due.boundingRect();
    surface.setClip(due);
    inPaint_ = true;
    QPointer<WkWindow> self(this);  // the handler may close the window, and a box delete it
    // Paint receives exclusive right and bottom edges: a 30x40 area at (10, 20) gives 10, 20, 40,
    // 60.
    detail::raise(id, Paint, L(b.left(), b.top(), b.right() + 1, b.bottom() + 1));
    // If the window was destroyed during Paint, no member is touched.
    if (!self) return;
    inPaint_ = false;
    surface.setClip(QRegion());
}

namespace {
// A widget still waits while it is visible but its native window is missing or not yet exposed.
bool waiting(const QWidget* w) { return w->isVisible() && !(w->windowHandle() && w->windowHandle()->isExposed()); }

// At most 500 ms is spent, with timers held and user input excluded, so neither timer handlers nor
// clicks run while waiting.
void waitForExposure() {
    bool held = timersHeld();
    timersHeld() = true;
    QElapsedTimer waited;
    waited.start();
    auto tops = QApplication::topLevelWidgets();
    while (std::any_of(tops.begin(), tops.end(), waiting) && waited.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(1);
        tops = QApplication::topLevelWidgets();
    }
    timersHeld() = held;
}
}  // namespace

void WkWindow::showPainted() {
    QPointer<WkWindow> self(this);  // the first Paint or the wait may destroy the window
    // The first Paint is settled into the surface before exposure, and the repaint then copies
    // those pixels to the screen.
    showNormal();
    settle(rect());
    waitForExposure();
    if (self && isVisible()) repaint();
}

void flushWindows() {
    if (!QCoreApplication::instance()) return;
    waitForExposure();
    // Pending update requests are delivered now so drawing done so far reaches the window system
    // before returning.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QGuiApplication::sync();
}

void WkWindow::paintEvent(QPaintEvent* e) {
    // A passive window skips settle: it shows its pixels as they are, raising no erase or Paint.
    if (!passive) settle(e->region());
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage& pixels = surface.raw();
    for (const QRect& r : e->region()) p.drawImage(r.topLeft(), pixels, r);
}

void WkWindow::resizeEvent(QResizeEvent*) {
    QSize size = this->size();
    // An unchanged size keeps the surface and its pixels.
    if (size == surface.image.size()) return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(toRgb(surface.backColour));
    {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, surface.raw());
    }
    // Only newly uncovered pixels are invalid: 100x100 grown to 150x100 invalidates the strip x =
    // 100..149; shrinking invalidates nothing.
    QRegion fresh = QRegion(rect()) - QRegion(surface.image.rect());
    surface.image = grown;
    invalid_ &= rect();
    invalidate(fresh);
}

// Each show invalidates everything, so the first paint after it raises Paint.
void WkWindow::showEvent(QShowEvent*) { invalidateAll(); }

void WkWindow::closeEvent(QCloseEvent* e) {
    // The close is always refused here; closeRequested decides what happens, and while a modal box
    // is up the request is dropped.
    e->ignore();
    if (boxOpen()) return;
    closeRequested(id);
}

// ---- clicks on the window's own client area --------------------------------------------------

bool WkWindow::onOwnClientArea(const QPoint& pos) const { return rect().contains(pos) && !childAt(pos); }

void WkWindow::mousePressEvent(QMouseEvent* e) {
    lastPointer() = e->globalPosition().toPoint();
    // Only a left press on the window's own area, not over a child control, can lead to a Click.
    pressArmed_ = e->button() == Qt::LeftButton && onOwnClientArea(e->position().toPoint());
    pressPos_ = e->position().toPoint();
    pressTime_.start();
}

void WkWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    lastPointer() = e->globalPosition().toPoint();
    pressArmed_ = false;  // the second press of a double-click raises no Click
}

void WkWindow::mouseMoveEvent(QMouseEvent* e) { lastPointer() = e->globalPosition().toPoint(); }

void WkWindow::mouseReleaseEvent(QMouseEvent* e) {
    lastPointer() = e->globalPosition().toPoint();
    if (!pressArmed_ || e->button() != Qt::LeftButton) return;
    pressArmed_ = false;
    QPoint moved = e->position().toPoint() - pressPos_;
    // A Click needs movement under 3 px on both axes and release within the double-click interval.
    bool still = std::abs(moved.x()) < 3 && std::abs(moved.y()) < 3;
    bool quick = pressTime_.elapsed() <= QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (still && quick && onOwnClientArea(e->position().toPoint())) detail::raise(id, Click, Value::list());
}

// ---- the window's tip: over its own client area only, at most 200 px wide -------------------

namespace {
QString tipText(const QString& hint) {
    QString escaped = hint.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    QFontMetrics m(QToolTip::font());
    // Width is measured on the raw hint; over 200 px the text wraps in a 200-wide table, otherwise
    // pre keeps each line whole.
    bool wide = m.horizontalAdvance(hint) > 200;
    return wide ? QStringLiteral("<table width=\"200\"><tr><td>%1</td></tr></table>").arg(escaped)
                : QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(escaped);
}
}  // namespace

bool WkWindow::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        // The tip shows only with a non-empty hint over the window's own area; otherwise any tip
        // is hidden, and the event counts as handled either way.
        if (!hint.isEmpty() && onOwnClientArea(help->pos())) QToolTip::showText(help->globalPos(), tipText(hint), this);
        else QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

}  // namespace wk::detail
