// The supershot hit rule: what a supershot object takes off a Health.
#include <gtest/gtest.h>

#include "supershots/supershot_hit_rule.h"

namespace cd {
namespace {

TEST(SupershotHitRule, LeavesTheWoundedAtOneAndHitsTheRestInFull) {
    struct Case {
        float nominal, health, amount;
    };
    const Case cases[] = {
        {10, 5, 4},                                       // strictly between 1 and N: left at 1
        {10, 9.5f, 8.5f}, {10, 1.5f, 0.5f}, {10, 1, 10},  // at 1: killed
        {10, 0.5f, 10},                                   // below 1: killed
        {10, 10, 10},                                     // exactly N: dies
        {10, 12, 10},                                     // above N: the full N
        {2, 1.5f, 0.5f},                                  // fire crates and lava
        {2, 2, 2},        {2, 3, 2},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SupershotHitAmount(c.nominal, c.health), c.amount)
            << "N " << c.nominal << ", health " << c.health;
}

}  // namespace
}  // namespace cd
