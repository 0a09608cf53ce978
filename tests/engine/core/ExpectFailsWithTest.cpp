#include "support/EngineTest.h"

#include <gtest/gtest-spi.h>

#include <stdexcept>

namespace tests {
namespace {

// Most tests of a fault rest on this expectation, so it must fail where nothing fails, whatever text it looks for.
TEST(ExpectFailsWithTest, FailsUnlessTheStatementThrowsTheText) {
    EXPECT_NONFATAL_FAILURE(EXPECT_FAILS_WITH((void)0, ""), "");
    EXPECT_NONFATAL_FAILURE(EXPECT_FAILS_WITH((void)0, "fail"), "");
    EXPECT_NONFATAL_FAILURE(EXPECT_FAILS_WITH(throw std::runtime_error("another"), "the fault"), "the fault");
    EXPECT_FAILS_WITH(throw std::runtime_error("the fault, told"), "the fault");
}

} // namespace
} // namespace tests
