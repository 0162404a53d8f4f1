// By ear, each side's sounds come from its own side of the arena: a gentle pan that grows
// toward the view's edges, and none without an arena view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/sfx.h"
#include "match_test_fixture.h"
#include "platform/audio/audio_sink.h"
#include "platform/audio/sound_manager.h"
#include "platform/graphics/screen.h"

namespace cd::testing {
namespace {

class SoundSides : public MatchTest {
  protected:
    SoundSides() { eng::SoundManager::Instance().SetSink(&sink); }
    ~SoundSides() override { eng::SoundManager::Instance().SetSink(nullptr); }

    // The pan of the last time `group` was played, or NaN.
    float LastPan(const std::string& group) const {
        for (auto it = sink.sounds.rbegin(); it != sink.sounds.rend(); ++it)
            if (it->group == group) return it->pan;
        return std::numeric_limits<float>::quiet_NaN();
    }

    eng::RecordingAudioSink sink;
};

TEST_F(SoundSides, EachSidesShotsLeanTowardItsSide) {
    eng::Screen::width = 1280;
    eng::Screen::height = 720;
    Load("VsGame");
    for (Side side : {Side::left, Side::right}) {
        Press(side == Side::left ? eng::Key::X : eng::Key::N);
        StepSeconds(1);
        Press(side == Side::left ? eng::Key::C : eng::Key::M);
        const float pan = LastPan("shoot");
        ASSERT_FALSE(std::isnan(pan)) << "a shot was heard";
        if (side == Side::left) {
            EXPECT_LT(pan, -0.1f);
        } else {
            EXPECT_GT(pan, 0.1f);
        }
        EXPECT_LE(std::fabs(pan), Sfx::kEdgePan);
    }
}

TEST_F(SoundSides, ThePanGrowsTowardTheEdgesAndStopsThere) {
    Load("VsGame");
    EXPECT_FLOAT_EQ(Sfx::PanAt({0, 0}), 0);
    EXPECT_LT(Sfx::PanAt({-2, 0}), 0);
    EXPECT_LT(Sfx::PanAt({-6, 0}), Sfx::PanAt({-2, 0}));
    EXPECT_FLOAT_EQ(Sfx::PanAt({-100, 3}), -Sfx::kEdgePan);
    EXPECT_FLOAT_EQ(Sfx::PanAt({100, 3}), Sfx::kEdgePan);
}

}  // namespace
}  // namespace cd::testing
