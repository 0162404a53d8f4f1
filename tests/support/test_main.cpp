// The main of every test program: GoogleTest, plus a check after each test that it left no
// subscriber behind. A callback still subscribed to a global event after its test would run
// in the next one, against objects that no longer exist.
#include <gtest/gtest.h>

#include "platform/event.h"

namespace {

class NoSubscriberLeftBehind : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { before_ = eng::LiveSubscriptionCount(); }
    // Runs before the result is printed, so a leak fails the test it happened in.
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::size_t left = eng::LiveSubscriptionCount();
        EXPECT_EQ(left, before_) << "subscribers left behind by this test: " << left - before_;
    }
    std::size_t before_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoSubscriberLeftBehind);
    return RUN_ALL_TESTS();
}
