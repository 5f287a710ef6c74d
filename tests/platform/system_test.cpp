/*
 * Tests the platform layer's system services: a seconds clock counted from start-up, the version
 * record built from a platform id and version numbers, a process id remembered after its first
 * non-negative answer, absolute value, a sleep that holds timers back, and a seedable random draw
 * over 1 to N. Several tests swap a source through the test hooks. Only the clock test puts its
 * source back, by passing an empty function.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "helpers.h"

using namespace wk;

TEST(Clock, CountsSecondsSinceStartUpMonotonically) {
    double a = clockSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    double b = clockSeconds();
    EXPECT_GE(a, 0);
    // The sleep is 20 ms, so 0.019 leaves a millisecond of slack for the clock's resolution.
    EXPECT_GE(b - a, 0.019);
    // Under 600 seconds shows the count starts at start-up, not at some epoch.
    EXPECT_LT(b, 600);
    test::setClock([] { return 12.5; });
    EXPECT_EQ(clockSeconds(), 12.5);
    // An empty function restores the real clock, which kept counting meanwhile, so it reads at
    // least b.
    test::setClock({});
    EXPECT_GE(clockSeconds(), b);
}

TEST(Version, RecordsNameEveryPlatformByItsRules) {
    struct Case {
        std::uint32_t id, minor, major;
        const char* family;
        const char* name;
    };
    // The id picks the family, and within it minor and major pick the name: id 1 with minor 10 is
    // Win98, with minor 3 it falls to Unknown. Id 4 takes its name from the last argument.
    const Case cases[] = {
        {0, 1, 3, "Win32s", "Windows 3.1"}, {1, 0, 4, "Win9x", "Win95"},     {1, 10, 4, "Win9x", "Win98"},
        {1, 90, 4, "Win9x", "WinME"},       {1, 3, 4, "Win9x", "Unknown"},   {2, 1, 6, "WinNT", "Windows7"},
        {2, 0, 6, "WinNT", "Vista"},        {2, 1, 5, "WinNT", "WinXP"},     {2, 2, 10, "WinNT", "WinXP"},
        {3, 2, 5, "WinCE", "WinCE 5.2"},    {4, 1, 6, "Linux", "Debian GNU/Linux 12 (bookworm)"},
        {9, 4, 7, "Unknown Windows", "Version 7.4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versionRecord("SP", c.id, 7601, c.minor, c.major, "Debian GNU/Linux 12 (bookworm)"),
                  L(c.family, c.name, "SP", c.id, 7601, c.minor, c.major))
            << c.id;
    // With an empty description the name itself becomes "Linux".
    EXPECT_EQ(versionRecord("", 4, 0, 1, 6, "")[1], Value("Linux"));
}

TEST(Version, OnThisSystemIsLinuxFromTheKernelRelease) {
    Value v = versionQuery();
    ASSERT_EQ(v.size(), 7u);
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    unsigned major = 0, minor = 0, build = 0;
    // For a release such as 6.1.0 this gives major 6, minor 1, build 0; parts missing from the
    // release stay 0.
    std::sscanf(u.release, "%u.%u.%u", &major, &minor, &build);
    EXPECT_EQ(v[0], Value("Linux"));
    EXPECT_TRUE(isText(v[1]) && v[1].size() > 0);
    EXPECT_EQ(v[2], Value(u.version));
    EXPECT_EQ(v[3], Value(4));
    EXPECT_EQ(v[4], Value(build));
    EXPECT_EQ(v[5], Value(minor));
    EXPECT_EQ(v[6], Value(major));
    test::setVersionQuery([] { return Value::list(); });
    EXPECT_EQ(versionQuery(), Value::list());
}

TEST(ProcessId, IsRememberedAfterTheFirstSuccess) {
    EXPECT_EQ(processIdQuery(), static_cast<int>(getpid()));
    int asked = 0;
    // Installing a source drops the pid remembered above; this one answers -1 twice, then 4242.
    test::setProcessIdSource([&] { return ++asked < 3 ? -1 : 4242; });
    // A negative answer is not remembered, so each call asks the source again.
    EXPECT_EQ(processIdQuery(), -1);
    EXPECT_EQ(processIdQuery(), -1);  // asks again
    EXPECT_EQ(processIdQuery(), 4242);
    EXPECT_EQ(processIdQuery(), 4242);
    // After 4242 the stored value is returned without asking, so the source ran exactly three
    // times.
    EXPECT_EQ(asked, 3);
}

TEST(SystemServices, AbsoluteValueAndSleep) {
    EXPECT_EQ(w32abs(-301), 301);
    EXPECT_EQ(w32abs(2.5), 2.5);
    auto t0 = std::chrono::steady_clock::now();
    // Zero and negative seconds return at once.
    wk::sleep(0);
    wk::sleep(-3);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
    t0 = std::chrono::steady_clock::now();
    wk::sleep(1);
    // 990 ms allows for timer granularity on a one-second sleep.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(990));
}

TEST(SystemServices, SleepHandlesNoTimer) {
    std::vector<Call> log;
    int w = createEx(WINDOW, "w", 0, 0, 0, 200, 100, 0, 0);
    setHandler(w, Timer, recorder("onTimer", log));
    setTimer(w, 1, 10);
    // The 10 ms timer is already due before the sleep starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the timer is due before the pause
    wk::sleep(1);
    // Nothing was recorded, so the due tick was not delivered inside sleep.
    EXPECT_TRUE(log.empty());
    // qWaitFor processes events for up to 2 s, so the held tick can arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.empty(); }, 2000));  // and ticks again after it
}

TEST(Random, IsUniformOverOneToNAndSeedable) {
    seedRandom(7);
    std::vector<int> first;
    // Eight slots let a draw of 1 to 7 index its own slot; slot 0 stays unused.
    std::vector<int> counts(8);
    for (int i = 0; i < 7000; ++i) {
        int r = wk::rand(7);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 7);
        ++counts[static_cast<std::size_t>(r)];
        if (i < 10) first.push_back(r);
    }
    // 7000 draws give 1000 per value; 150 is the tolerance.
    for (int k = 1; k <= 7; ++k) EXPECT_NEAR(counts[static_cast<std::size_t>(k)], 1000, 150);
    seedRandom(7);
    for (int r : first) EXPECT_EQ(wk::rand(7), r);
    // An n of zero or less yields 1.
    EXPECT_EQ(wk::rand(0), 1);
    EXPECT_EQ(wk::rand(-5), 1);
}
