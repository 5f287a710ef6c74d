// The program started on a 1024 x 768 screen in a fresh working directory whose Resources/
// holds a generated band: every pixel's colour codes its column and row, so that a view pixel
// tells exactly which band pixel it shows. open() runs WinMain up to its loop; tick() fires
// the frame timer.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <unistd.h>

#include <string>
#include <vector>

#include "demo_support.h"
#include "demos/scroller/scroller_demo.h"

namespace band {
constexpr int kWidth = 1680, kHeight = 465;
// Column in the low 11 bits, row above it; blue stays from 16 to 30, so that no band colour is
// black or the star's red.
inline int colourOf(int x, int y) { return x + 2048 * y + 0x100000; }
inline QPoint placeOf(int colour) {
    int code = colour - 0x100000;
    return QPoint(code % 2048, code / 2048);
}
inline QImage picture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, wk::test::toRgb(colourOf(x, y)));
    return image;
}
}  // namespace band

class ScrollerDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("Resources"));
        ASSERT_EQ(chdir(dir.path().toLocal8Bit().constData()), 0);
        wk::test::screenSize(1024, 768);
        wk::test::setResponder([this](const wk::test::BoxRequest& box) {
            boxes.push_back(box.text);
            return box.defaultButton;
        });
        writeBand();
    }
    void TearDown() override { wk::test::setResponder({}); }

    // The band file as the program reads it; tests that want another call their own before start().
    virtual void writeBand() { ASSERT_TRUE(band::picture().save("Resources/Brennock.bmp", "BMP")); }

    void start() { window = StartScrollerDemo(); }
    void open() {
        start();
        ASSERT_TRUE(wk::test::openMainWindow(window));
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(wk::test::fireTimer(window, 1));
    }
    QImage view() { return wk::test::image(ScrollerDemo().ViewPixmap); }

    QTemporaryDir dir;
    std::vector<std::string> boxes;
    int window = 0;
};
