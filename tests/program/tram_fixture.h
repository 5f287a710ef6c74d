// Shared by the program's tests: the program started in a fresh process, in a working
// directory of its own with small generated resources, every box answered and recorded, the
// program's ends and console caught.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

#include "platform/testing.h"
#include "platform/winkit.h"
#include "tram/classes/classlib.h"
#include "tram/program/startup.h"
#include "tram/program/state.h"
#include "boxes.h"

namespace tramtest {

// A band of the program's size: a colour per column band of 40 pixels, so that a scroll shows.
inline QImage bandImage() {
    QImage band(1680, 455, QImage::Format_RGB32);
    for (int x = 0; x < band.width(); ++x)
        for (int y = 0; y < band.height(); ++y)
            band.setPixel(x, y, qRgb((x / 40) % 2 ? 200 : 40, 60 + y / 4, (x * 7) % 256));
    return band;
}

struct Resources {
    bool band = true;
    bool bandCorrupt = false;
    bool icon = false;
};

inline void writeResources(const QString& dir, const Resources& r) {
    QDir(dir).mkpath("Resources");
    if (r.band) bandImage().save(dir + "/Resources/Brennock.bmp", "BMP");
    if (r.bandCorrupt) {
        QFile f(dir + "/Resources/Brennock.bmp");
        f.open(QIODevice::WriteOnly);
        f.write("BM this is not a bitmap");
    }
    if (r.icon) {
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(qRgb(200, 30, 30));
        icon.save(dir + "/Resources/Ombrelia.ico", "ICO");
    }
}

class TramTest : public ::testing::Test {
protected:
    // Before the toolkit starts: the screen's size.
    virtual void screen() { wk::test::screenSize(1024, 768); }
    virtual Resources resources() { return {}; }

    void SetUp() override {
        screen();
        ASSERT_TRUE(dir_.isValid());
        writeResources(dir_.path(), resources());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        wk::test::catchEnds(true);
        wk::test::captureConsole(true);
        wk::test::setVersionQuery([] { return L("Linux", "Debian GNU/Linux 12 (bookworm)", "#1", 4, 0, 1, 6); });
        wk::test::setProcessIdSource([] { return 4711; });
        wk::seedRandom(7);
        boxes_ = std::make_unique<BoxLog>();
        TramStartUp();
    }
    void TearDown() override {
        boxes_.reset();
        wk::test::captureConsole(false);
        wk::test::catchEnds(false);
        QDir::setCurrent(previous_);
    }

    // The Open event: the world, the pictures, the system report, the timers.
    void open() { ASSERT_TRUE(wk::test::openMainWindow(ids().DrawWindow)); }
    // n ticks of timer 1.
    void frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(wk::test::fireTimer(ids().DrawWindow, 1));
    }
    // A click of the left button on the control, as a person makes it.
    void click(int id) {
        QWidget* w = wk::test::widget(id);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2));
    }

    const TramControls& ids() { return Tram().ids; }
    std::vector<wk::test::BoxRequest>& boxes() { return boxes_->boxes; }

private:
    QTemporaryDir dir_;
    QString previous_;
    std::unique_ptr<BoxLog> boxes_;
};

}  // namespace tramtest
