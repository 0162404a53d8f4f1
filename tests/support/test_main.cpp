// The main of every test program: GoogleTest with the tests' environment (no window, no
// sound card, where the sources and binaries are), plus two checks after each test: that it
// left no subscriber behind (a callback still subscribed to a global event after its test
// would run in the next one, against objects that no longer exist), and that it logged no
// error it did not expect (a missing link, say, that the test would otherwise pass over).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/event.h"
#include "support/expect_errors.h"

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

class NoUnexpectedError : public ::testing::EmptyTestEventListener {
    // Errors from before the test (static set-up, an earlier test's stray thread) are not its.
    void OnTestStart(const ::testing::TestInfo&) override { eng::Log::TakeErrors(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        testing_support::ExpectErrors::JudgeErrors();
    }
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoUnexpectedError);
    return RUN_ALL_TESTS();
}
