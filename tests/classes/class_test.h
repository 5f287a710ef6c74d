// The fixture of the class library's suites: the predicates registered and the class library's
// tables empty (no class declared yet), ends caught, and what the class library writes kept per
// stream.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/winkit.h"
#include "tests/support/library_test.h"
#include "tram/classes/classio.h"
#include "tram/classes/classlib.h"
#include "tram/classes/predicates.h"

namespace testsupport {

class ClassTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        classes::test::captureOutput(true);
        RegisterTypePredicates();
        InitClassLibrary();
    }
    void TearDown() override {
        classes::test::captureOutput(false);
        LibraryTest::TearDown();
    }
    // What went to standard error so far, emptied.
    static std::string errors() { return classes::test::takeErrors(); }
    static const ClassLibraryState& lib() { return ClassLib(); }
    // The object's member values, in member order.
    static Value valuesOf(int object) {
        return Value::list(lib().ObjectList.at(static_cast<std::size_t>(object - 1)).MemberValues);
    }
    static Value namesOf(const MemberRecord& r) { return Value::list(r.MemberNames); }
};

}  // namespace testsupport
