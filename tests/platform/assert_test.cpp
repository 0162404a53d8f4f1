// ENG_ASSERT stops a programmer error at its cause in the developer and asan builds, naming
// the condition and where it is.
#include "platform/assert.h"

#include <gtest/gtest.h>

namespace {

#if defined(CRATE_DUEL_ASSERTS)
TEST(AssertDeathTest, AFailedCheckNamesItsConditionAndStops) {
    const int slots = 2;
    EXPECT_DEATH(ENG_ASSERT(slots > 2), "check failed: slots > 2 \\(.*assert_test.cpp:[0-9]+\\)");
}
#endif

TEST(AssertTest, AHeldCheckDoesNothing) {
    int evaluated = 0;
    ENG_ASSERT(++evaluated == 1);
#if defined(CRATE_DUEL_ASSERTS)
    EXPECT_EQ(evaluated, 1);
#else
    EXPECT_EQ(evaluated, 0) << "a player's build does not evaluate the condition";
#endif
}

}  // namespace
