// The program started on a 1024 x 768 screen with a seeded random source; open() runs WinMain
// up to its loop, run() presses "Run".
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "demo_support.h"
#include "demos/star/star_demo.h"

class StarDemoTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 20141;

    void SetUp() override {
        wk::test::screenSize(1024, 768);
        wk::seedRandom(kSeed);
        window = StartStarDemo();
    }
    void open() { ASSERT_TRUE(wk::test::openMainWindow(window)); }
    void run() { demotest::click(StarDemo().RunButton); }
    // The display as the last copy left it in the window's client area.
    QImage shownDisplay() { return wk::test::image(window).copy(4, 4, 485, 304); }

    int window = 0;
};

// Where the library draws a world point on the display: 48.4 pixels per unit across from pixel
// 1, 50.5 per unit up from pixel 304.
inline QPoint displayPixel(double x, double y) {
    return QPoint(static_cast<int>(std::floor(1 + 48.4 * x)), static_cast<int>(std::floor(304 - 50.5 * y)));
}
