// Shared by the programs' suites: clicks, pixels and the program's pixmaps as tests look at them.
#pragma once

#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "platform/testing.h"
#include "platform/winkit.h"

namespace demotest {

// Every case runs unattended, whoever starts it: no box or pause waits for a person.
inline const bool unattended = setenv("WINKIT_UNATTENDED", "1", 0) == 0;

inline int pixel(const QImage& image, int x, int y) { return wk::test::fromRgb(image.pixel(x, y)); }
inline int pixel(int id, int x, int y) { return pixel(wk::test::image(id), x, y); }

inline int count(const QImage& image, int colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += pixel(image, x, y) == colour;
    return n;
}

// A left click at the point of the window's client area (or at a control's centre).
inline void clickAt(int window, int x, int y) {
    wk::test::setPointer(window, x, y);
    QTest::mouseClick(wk::test::widget(window), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}
inline void click(int control) {
    QWidget* w = wk::test::widget(control);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

}  // namespace demotest
