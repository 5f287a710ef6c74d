// Comparing point lists up to rounding, for the suites whose results carry floating-point error.
#pragma once

#include <gtest/gtest.h>

#include "value/value.h"

namespace testsupport {

inline void expectPointsNear(const Value& got, const Value& want, double tol) {
    ASSERT_EQ(got.size(), want.size()) << got;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x(), want[i].x(), tol) << "point " << i << " of " << got;
        EXPECT_NEAR(got[i].y(), want[i].y(), tol) << "point " << i << " of " << got;
    }
}

}  // namespace testsupport
