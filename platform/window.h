// A top-level toolkit window. Internal to platform/.
//
// The client area is a retained surface: what the program copies into the window stays until
// the system asks for that area again (first show, resize, a hidden child, a new background).
// Only such areas are erased to the background and handed to a Paint handler; repaints that
// Qt makes for its own reasons show the surface as it is.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "registry.h"

namespace wk::detail {

constexpr int kFrameWidth = 8;    // nominal frame: 4-pixel borders ...
constexpr int kFrameHeight = 27;  // ... and a 23-pixel caption
constexpr int kDefaultBack = 0xF0F0F0;  // the 3-D face colour, rgb(240,240,240)

class WkWindow : public QWidget {
public:
    WkWindow(int id, QWidget* owner, Qt::WindowFlags flags, QSize client);

    int id;
    Surface surface;
    QString hint;
    bool passive = false;  // painting for a grab: show the surface, change nothing

    // The area needs repainting by the system's rules (erased, then Paint).
    void invalidate(const QRegion& area);
    void invalidateAll() { invalidate(rect()); }
    // Does now what the next paint of the area will do: erase what is due and raise Paint.
    void settle(const QRegion& area);
    // Shows the window in the normal state, painted, and waits (briefly, with the toolkit's
    // timers held) until the window system shows it too.
    void showPainted();
    // The program drew into the surface outside a Paint.
    void drawn(const QRect& area);
    const QRegion& invalid() const { return invalid_; }
    void setBack(int colour);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void erase(const QRegion& area);
    bool onOwnClientArea(const QPoint& pos) const;

    QRegion invalid_;
    bool inPaint_ = false;
    bool pressArmed_ = false;
    QPoint pressPos_;
    QElapsedTimer pressTime_;
};

// Shows what is pending on every visible window now, waiting briefly for the window system
// with the toolkit's timers held.
void flushWindows();

// The last pointer position seen, in global coordinates (the fallback when the platform has
// no pointer of its own).
QPoint& lastPointer();

// Closes the window as its close box does: the main window through closeApp, another with a
// close box by raising Close and destroying it.
void closeRequested(int id);

}  // namespace wk::detail
