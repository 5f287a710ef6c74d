#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "tram_fixture.h"

using namespace wk;

// The whole run as a user makes it: start, the system box, frames, "Exit"; status 0.
TEST(Run, ExitEndsTheEventLoopThroughTheCloseHandlerWithStatusZero) {
    test::screenSize(1024, 768);
    getSystemMetrics(0);  // the toolkit's application exists from here on, for the timers below
    QTemporaryDir dir;
    tramtest::writeResources(dir.path(), {});
    QDir::setCurrent(dir.path());
    BoxLog boxes;
    int closeRaised = 0;
    QTimer::singleShot(600, [&] {
        setCheck(Tram().ids.CheckTimeBox, 1);
        QTimer::singleShot(900, [&] {
            closeRaised = static_cast<int>(boxes.boxes.size());
            QWidget* exit = test::widget(Tram().ids.QuitButton);
            QTest::mouseClick(exit, Qt::LeftButton, Qt::NoModifier, exit->rect().center());
        });
    });
    EXPECT_EQ(RunQuirnTram(), 0);
    EXPECT_GT(Tram().TramWorld, 0);
    // The frame-time box shows when ten frames were timed (a slow build may time fewer).
    ASSERT_GE(boxes.boxes.size(), 1u);
    ASSERT_LE(boxes.boxes.size(), 2u);
    EXPECT_EQ(closeRaised, 1);
    EXPECT_EQ(boxes.boxes[0].title, "System");
    if (boxes.boxes.size() == 2) {
        EXPECT_EQ(boxes.boxes[1].text.rfind("Mean time per frame = ", 0), 0u);
    }
    EXPECT_FALSE(exists(Tram().ids.DrawWindow));
}
