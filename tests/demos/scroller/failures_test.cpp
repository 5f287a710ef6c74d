/*
 * Tests how the scroller demo copes when its band file is missing or truncated, and when the first
 * warning box is answered with an end. Subclasses override writeBand to spoil the file before
 * open(), and the fixture records each box's text in boxes. One failed load gives the reader's
 * message, then the loader's, then the draw's, and the band is loaded and drawn twice.
 */
#include <QFile>

#include "library/types/libstate.h"
#include "scroller_fixture.h"

using namespace wk;

namespace {
// The boxes of one load that fails with the reader's message, then the draw's.
std::vector<std::string> failedLoadAndDraw(const std::string& reader) {
    // The order in which one failed load and its draw report.
    return {reader, "LoadImage in loadBitmapFrom File failed.", "drawBitmap:GetObject failed."};
}
// The expected list for both loads: the same boxes twice.
std::vector<std::string> twice(std::vector<std::string> boxes) {
    std::vector<std::string> out = boxes;
    out.insert(out.end(), boxes.begin(), boxes.end());
    return out;
}
}  // namespace

class MissingBand : public ScrollerDemoTest {
    // Writing nothing leaves the band file absent.
    void writeBand() override {}
};

TEST_F(MissingBand, EachLoadAndDrawWarnsThenTheDemoRunsOnABlackSource) {
    open();
    EXPECT_EQ(boxes, twice(failedLoadAndDraw("Unable to open 'Resources\\Brennock.bmp', in ReadDIB")));
    EXPECT_EQ(Lib().ScrollerInitialised, 1);
    tick(150);
    QImage v = view();
    EXPECT_GT(demotest::count(v, BRIGHTRED), 0) << "the star still runs";
    // Every view pixel is black or star red, so the band was drawn from a black source.
    EXPECT_EQ(demotest::count(v, BLACK) + demotest::count(v, BRIGHTRED), 320 * 248);
}

class TruncatedBand : public ScrollerDemoTest {
    void writeBand() override {
        ScrollerDemoTest::writeBand();
        QFile file("Resources/Brennock.bmp");
        // Halving the file makes the reader hit the end of the file early.
        ASSERT_TRUE(file.resize(file.size() / 2));
    }
};

TEST_F(TruncatedBand, EachLoadAndDrawWarnsThenTheDemoRunsOn) {
    open();
    EXPECT_EQ(boxes, twice(failedLoadAndDraw("Early EOF in 'Resources\\Brennock.bmp', in ReadDIB")));
    tick(20);
    // After the warnings, timer 1 still runs at 41 ms.
    EXPECT_EQ(test::timerInterval(window, 1), 41);
}

class EndedFromTheWarning : public MissingBand {};

TEST_F(EndedFromTheWarning, EndProgramInTheFirstBoxEndsWithStatusOne) {
    // Every box is answered with WARN_END. EXPECT_EXIT runs the window in a child process and
    // expects exit code 1.
    test::setResponder([](const test::BoxRequest&) { return test::WARN_END; });
    start();
    EXPECT_EXIT(test::openMainWindow(window), ::testing::ExitedWithCode(1), "");
}
