/*
 * Checks sound requests and the console helpers. playSound writes one line per request to stderr
 * and keeps it for test::takeSounds. pause and waitKey return without waiting when unattended,
 * when standard input is closed, or with no display. Captured console output marks pauses and
 * keys. exitNow exits at once, or throws Ended while catchEnds is on.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "helpers.h"

using namespace wk;

TEST(Sound, AFileAloneIsPlayedOnceWithoutWaiting) {
    testing::internal::CaptureStderr();
    // A bare file name gets SND_FILENAME | SND_ASYNC, printed as 0x20001. A list keeps the flags
    // it gives, so x.wav has SND_ASYNC alone.
    playSound("Resources\\Tram.wav");
    playSound(L("Resources\\Tram.wav", L(SND_FILENAME, SND_ASYNC, SND_LOOP)));
    playSound(L("x.wav", SND_ASYNC));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "winkit sound file=\"Resources\\Tram.wav\" flags=0x20001\n"
              "winkit sound file=\"Resources\\Tram.wav\" flags=0x20009\n"
              "winkit sound file=\"x.wav\" flags=0x1\n");
    // takeSounds empties the record, so a second call returns nothing.
    auto calls = test::takeSounds();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].file, "Resources\\Tram.wav");
    EXPECT_EQ(calls[0].flags, SND_FILENAME | SND_ASYNC);
    EXPECT_EQ(calls[1].flags, SND_FILENAME | SND_ASYNC | SND_LOOP);
    EXPECT_TRUE(test::takeSounds().empty());
}

TEST(Console, PauseShowsThePromptAndReturnsUnattended) {
    testing::internal::CaptureStdout();
    // Qualified because unistd.h declares a POSIX pause too. Unattended, pause prints its prompt
    // and waitKey prints nothing.
    wk::pause();
    waitKey();
    consoleWrite("after\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Press any key to continue . . . \nafter\n");
}

TEST(Console, PauseReturnsAtOnceWhenStandardInputIsClosed) {
    // Runs in a child process with the unattended setting removed and stdin closed. Exit status 3
    // shows both calls returned.
    EXPECT_EXIT(
        {
            unsetenv("WINKIT_UNATTENDED");
            std::fclose(stdin);
            close(0);
            wk::pause();
            waitKey();
            std::_Exit(3);
        },
        testing::ExitedWithCode(3), "");
}

TEST(Console, PauseReturnsAtOnceWithoutADisplayEvenWhenInputStaysOpen) {
    // The pipe keeps stdin open with no data. The offscreen platform alone must make both calls
    // return before the alarm fires.
    EXPECT_EXIT(
        {
            unsetenv("WINKIT_UNATTENDED");
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            int input[2];
            if (pipe(input) != 0 || dup2(input[0], 0) < 0) std::_Exit(4);
            alarm(5);  // a pause that waits for a key ends the test here
            wk::pause();
            waitKey();
            std::_Exit(3);
        },
        testing::ExitedWithCode(3), "");
}

TEST(Console, CapturedPausesAndKeysAreMarked) {
    // While capturing, output is collected with <pause> and <key> marks instead of being printed.
    test::captureConsole(true);
    consoleWrite("SCALING ERROR: Viewport =\n");
    wk::pause();
    waitKey();
    EXPECT_EQ(test::takeConsole(), "SCALING ERROR: Viewport =\n<pause><key>");
    test::captureConsole(false);
}

TEST(Console, ExitNowEndsAtOnceWithTheStatus) {
    // exitNow(0) ends the child process with status 0 straight away.
    EXPECT_EXIT(
        {
            consoleWrite("refused\n");
            exitNow(0);
        },
        testing::ExitedWithCode(0), "");
    // While ends are caught, exitNow throws Ended with status 1 and empty text.
    test::catchEnds(true);
    try {
        exitNow(1);
    } catch (const test::Ended& e) {
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.text, "");
    }
    test::catchEnds(false);
}
