// Shared by the library's test suites: reach the fatal ends and the console without ending the
// test process, and start every case from the library's start-up state.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/types/libstate.h"
#include "platform/testing.h"

namespace testsupport {

// The fatal box's text when f ends the program with status 1; "(returned)" when it returns.
inline std::string fatalText(const std::function<void()>& f) {
    try {
        f();
    } catch (const wk::test::Ended& e) {
        EXPECT_EQ(e.status, 1);
        return e.text;
    }
    return "(returned)";
}

// A message in the frame of the library's fatal error.
inline std::string framed(const std::string& message) {
    return "Fatal Error:\n\n" + message + "\n\nProgram will close.\n\n";
}

// Ends caught and console captured during the case; library state and PI restored after it.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        wk::test::catchEnds(true);
        wk::test::captureConsole(true);
    }
    void TearDown() override {
        ResetLibraryState();
        SetLibraryPI(PI_TEN_DIGITS);
        wk::test::captureConsole(false);
        wk::test::catchEnds(false);
    }
};

// The same, with the library counting as initialised (a viewport set), for the picture
// operations that check it and nothing more.
class InitialisedTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        Lib().Viewport = L(L(1, 1), L(100, 100));
    }
};

}  // namespace testsupport
