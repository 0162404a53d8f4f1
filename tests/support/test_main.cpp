// The main of every test program: GoogleTest with the tests' environment (no window, no
// sound card, where the sources and binaries are), plus a check after each test that it left
// no subscriber behind. A callback still subscribed to a global event after its test would
// run in the next one, against objects that no longer exist.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/event.h"

namespace {

class NoSubscriberLeftBehind : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        before_ = eng::LiveSubscriptionCount();
    }
    // Runs before the result is printed, so a leak fails the test it happened in.
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::size_t left = eng::LiveSubscriptionCount();
        EXPECT_EQ(left, before_) << "subscribers left behind by this test: " << left - before_;
    }
    std::size_t before_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // What the caller sets wins, so a developer can run a test against a real display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("CRATE_DUEL_SOURCE_DIR", CRATE_DUEL_SOURCE_DIR, 0);
    setenv("CRATE_DUEL_BINARY_DIR", CRATE_DUEL_BINARY_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoSubscriberLeftBehind);
    return RUN_ALL_TESTS();
}
