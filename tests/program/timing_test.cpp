/*
 * Tests frame timing, the frame-time report, the tram sounds and band acceleration. The Timing
 * fixture swaps in its clock member as the program's clock, so a test sets the time by plain
 * assignment before MeanTimeGather or a frame; TearDown restores the real clock before the base
 * teardown. Samples are gathered only while Check Time is checked and stop at 100; MeanTimeShow
 * drops the first nine and reports the mean of the rest once there are at least ten. samples()
 * copies FrameTimes out as doubles.
 */
#include <gtest/gtest.h>

#include "tram/program/timing.h"
#include "tram_fixture.h"

using namespace wk;
using tramtest::TramTest;

namespace {
class Timing : public TramTest {
protected:
    void SetUp() override {
        TramTest::SetUp();
        // The lambda reads clock through this on every call, so later assignments take effect.
        test::setClock([this] { return clock; });
    }
    void TearDown() override {
        // An empty function puts the real clock back.
        test::setClock({});
        TramTest::TearDown();
    }
    double clock = 0;
};

std::vector<double> samples() {
    std::vector<double> out;
    for (Value v : Tram().FrameTimes) out.push_back(v.num());
    return out;
}
}  // namespace

// Each sample is the clock minus LastFrameTime, which starts at 0, so the first is 2.5. The
// unchecked call at 9 adds nothing and leaves LastFrameTime at 2.54, so the next sample is 10 -
// 2.54 = 7.46.
TEST_F(Timing, SamplesAreTakenOnlyWhileCheckTimeIsChecked) {
    clock = 1;
    MeanTimeGather();
    EXPECT_TRUE(samples().empty());
    setCheck(ids().CheckTimeBox, 1);
    clock = 2.5;
    MeanTimeGather();  // the first sample spans the time since the start
    clock = 2.54;
    MeanTimeGather();
    setCheck(ids().CheckTimeBox, 0);
    clock = 9;
    MeanTimeGather();
    setCheck(ids().CheckTimeBox, 1);
    clock = 10;
    MeanTimeGather();  // spans the whole pause
    ASSERT_EQ(samples().size(), 3u);
    EXPECT_DOUBLE_EQ(samples()[0], 2.5);
    EXPECT_NEAR(samples()[1], 0.04, 1e-12);
    EXPECT_NEAR(samples()[2], 10 - 2.54, 1e-12);
    EXPECT_EQ(Tram().LastFrameTime, 10);
}

TEST_F(Timing, AtMost100SamplesAreGathered) {
    setCheck(ids().CheckTimeBox, 1);
    for (int i = 1; i <= 200; ++i) {
        clock = i * 0.0417;
        MeanTimeGather();
    }
    EXPECT_EQ(samples().size(), 100u);
    EXPECT_NEAR(Tram().LastFrameTime, 100 * 0.0417, 1e-12);
}

// The nine 5.0 samples are dropped from FrameTimes, leaving 91. These alternate, 46 of 0.0427 and
// 45 of 0.0407, for a mean of about 0.0417, shown as 0.042.
TEST_F(Timing, TheReportIsTheMeanAfterTheFirstNineSamples) {
    setCheck(ids().CheckTimeBox, 1);
    Value times = L();
    for (int i = 0; i < 9; ++i) times.push_back(5.0);
    for (int i = 0; i < 91; ++i) times.push_back(i % 2 ? 0.0407 : 0.0427);
    Tram().FrameTimes = times;
    MeanTimeShow();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Mean time per frame = 0.042 sec.");
    EXPECT_EQ(boxes()[0].title, "");
    EXPECT_EQ(boxes()[0].flags, 0x2000u | 0x10000u | 0x40u);
    EXPECT_EQ(Tram().FrameTimes.size(), 91u);
}

// Two significant digits in a field of four characters: 0.0417 gives "0.042", 2 gives "   2", and
// a very small value switches to exponent form.
TEST_F(Timing, TheReportsFormatHasTwoDigitsAndFourCharacters) {
    EXPECT_EQ(MeanTimeText(0.0417), "Mean time per frame = 0.042 sec.");
    EXPECT_EQ(MeanTimeText(2), "Mean time per frame =    2 sec.");
    EXPECT_EQ(MeanTimeText(0.00004166), "Mean time per frame = 4.2e-05 sec.");
}

// Exactly ten samples leave only the tenth after the nine are dropped, so the mean is 0.05.
TEST_F(Timing, ExactlyTenSamplesReportTheTenth) {
    setCheck(ids().CheckTimeBox, 1);
    Tram().FrameTimes = L(1, 1, 1, 1, 1, 1, 1, 1, 1, 0.05);
    MeanTimeShow();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Mean time per frame = 0.05 sec.");
}

// Nine samples give no report and FrameTimes is left whole; with Check Time off, eleven samples
// still give none.
TEST_F(Timing, FewerThanTenSamplesOrNoCheckGiveNoReport) {
    setCheck(ids().CheckTimeBox, 1);
    Tram().FrameTimes = L(1, 1, 1, 1, 1, 1, 1, 1, 1);
    MeanTimeShow();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(Tram().FrameTimes.size(), 9u);
    setCheck(ids().CheckTimeBox, 0);
    Tram().FrameTimes = L(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    MeanTimeShow();
    EXPECT_TRUE(boxes().empty());
}

// Frames 1 to 9 come 1 s apart and the rest 0.0417 s apart, so samples 10 to 100 are all 0.0417.
// Exit ends the loop and shows their mean, 0.042.
TEST_F(Timing, ClosingAfter200CheckedFramesReportsSamples10To100) {
    open();
    setCheck(ids().CheckTimeBox, 1);
    clock = 0;
    for (int i = 1; i <= 200; ++i) {
        clock = i < 10 ? i * 1.0 : 9 + (i - 9) * 0.0417;
        frames(1);
    }
    EXPECT_EQ(samples().size(), 100u);
    boxes().clear();
    click(ids().QuitButton);
    EXPECT_TRUE(test::loopEnded());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Mean time per frame = 0.042 sec.");
}

// With Check Time cleared before closing, ending the loop shows no report even though samples were
// gathered.
TEST_F(Timing, ClosingUncheckedShowsNothing) {
    open();
    setCheck(ids().CheckTimeBox, 1);
    frames(50);
    setCheck(ids().CheckTimeBox, 0);
    boxes().clear();
    test::requestClose(ids().DrawWindow);
    EXPECT_TRUE(test::loopEnded());
    EXPECT_TRUE(boxes().empty());
}

// Timer 2 plays nothing while Sound is clear; once it is checked, each tick plays Tram.wav, even
// after Stop.
TEST_F(Timing, TheSoundPlaysOnTimerTwoOnlyWhenSoundIsChecked) {
    open();
    test::takeSounds();
    ASSERT_TRUE(test::fireTimer(ids().DrawWindow, 2));
    EXPECT_TRUE(test::takeSounds().empty());
    click(ids().SoundBox);
    click(ids().StopButton);  // also while the trams stand
    ASSERT_TRUE(test::fireTimer(ids().DrawWindow, 2));
    ASSERT_TRUE(test::fireTimer(ids().DrawWindow, 2));
    auto sounds = test::takeSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].file, "Resources\\Tram.wav");
    EXPECT_EQ(sounds[0].flags, 0x20001u);
}

// TramSound1 starts the looping sound only when Sound is checked and SoundLooping is 0; the second
// call adds no sound, and clearing Sound sets SoundLooping back to 0.
TEST_F(Timing, TheLoopingSoundStartsOnce) {
    TramSound1();
    EXPECT_TRUE(test::takeSounds().empty());
    setCheck(ids().SoundBox, 1);
    TramSound1();
    TramSound1();
    auto sounds = test::takeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].flags, 0x20009u);
    EXPECT_EQ(Tram().SoundLooping, 1);
    setCheck(ids().SoundBox, 0);
    TramSound1();
    EXPECT_EQ(Tram().SoundLooping, 0);
}

// The world's ScrollStep reads -300 after 299 calls and drops back to -1 on the 300th; after Stop,
// 300 calls leave it at 0.
TEST_F(Timing, AcceleratingTheBandFallsBackPast300) {
    open();
    auto step = [] { return MethodFunc(Tram().TramWorld, "Get", L("ScrollStep")).num(); };
    for (int i = 0; i < 299; ++i) AccelerateScroll();
    EXPECT_EQ(step(), -300);
    AccelerateScroll();
    EXPECT_EQ(step(), -1);
    click(ids().StopButton);
    for (int i = 0; i < 300; ++i) AccelerateScroll();
    EXPECT_EQ(step(), 0);
}
