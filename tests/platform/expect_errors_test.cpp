// The harness's error check: an error no expectation covers fails the test, an expectation no
// error met fails too, and an expected error passes.
#include "support/expect_errors.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

using testing_support::ExpectErrors;

TEST(ExpectErrorsTest, AnErrorNoExpectationCoversFails) {
    EXPECT_NONFATAL_FAILURE(
        {
            eng::Log::Error("font missing");
            ExpectErrors::JudgeErrors();
        },
        "unexpected error logged: font missing");
}

TEST(ExpectErrorsTest, AnExpectationNoErrorMetFails) {
    EXPECT_NONFATAL_FAILURE({ ExpectErrors expect("missing link"); },
                            "expected an error containing \"missing link\"");
}

TEST(ExpectErrorsTest, AnExpectedErrorPasses) {
    ExpectErrors expect("missing link");
    eng::Log::Error(
        "missing link: entity 'HUD', component cd::CoinsAmountPrint, field 'amountRef'");
}

}  // namespace
