// A set of themes through the real mixer, rendered offline a frame at a time: each theme plays
// once through, fades out over its last half second and the next in turn fades in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_manager.h"
#include "platform/settings.h"
#include "support/harness.h"

namespace eng {
namespace {

using ::testing::ElementsAre;

constexpr int kSamplesPerFrame = SoundBuffer::kSampleRate / 60;

// A theme of one held note lasting exactly two seconds: eight steps at 240 beats a minute, so it
// has a stretch at full level between its fade in and its fade out.
MusicScore TwoSeconds(const char* name, const char* note) {
    MusicScore s;
    s.name = name;
    s.bpm = 240;
    s.stepsPerBeat = 1;
    s.voices = {{Wave::Square, 0.5f, 0.5f, 0.01f, 0, std::string(note) + " - - - - - - -"}};
    return s;
}

// The mixer's sink, noting each music it is handed.
class NotingSink : public MixingAudioSink {
  public:
    using MixingAudioSink::MixingAudioSink;
    std::vector<std::string> started;
    void PlayMusic(const SoundBuffer& m, std::string_view name, bool loop, float fade) override {
        started.emplace_back(name);
        MixingAudioSink::PlayMusic(m, name, loop, fade);
    }
};

class MusicSetTest : public testing_support::Harness {
  protected:
    MusicSetTest() {
        manager.Reset();
        for (const char* name : {"A", "B", "C", "Boss"})
            manager.RegisterMusic(TwoSeconds(name, "A3"));
        manager.RegisterMusic(TwoSeconds("Menu", "C4"));
        manager.RegisterMusicSet("Fight", {"", {"A", "B", "C"}});
        manager.RegisterMusicSet("BossFight", {"Boss", {"A", "B"}});
        mixer.musicGain = 1;  // a louder line reads better; the limiter stays out of its way
        manager.SetSink(&sink);
    }
    ~MusicSetTest() override {
        manager.SetRenderMusicInBackground(false);
        manager.Reset();
    }

    // Renders `seconds` a frame at a time, with the manager's update before each frame as the
    // game does, and appends the left channel to `heard`.
    void Run(float seconds) {
        std::vector<std::int16_t> out(2 * kSamplesPerFrame);
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            manager.Update();
            mixer.Render(out);
            for (int i = 0; i < kSamplesPerFrame; ++i) heard.push_back(out[2 * i]);
        }
    }
    // The loudest sample heard between two moments, from the start of the first Run.
    int PeakBetween(float from, float to) const {
        int peak = 0;
        for (auto i = static_cast<std::size_t>(from * SoundBuffer::kSampleRate);
             i < static_cast<std::size_t>(to * SoundBuffer::kSampleRate) && i < heard.size(); ++i)
            peak = std::max(peak, std::abs(static_cast<int>(heard[i])));
        return peak;
    }

    SoundManager& manager = SoundManager::Instance();
    AudioMixer mixer;
    NotingSink sink{mixer};
    std::vector<std::int16_t> heard;
};

TEST_F(MusicSetTest, ThemesPlayInTurnAndComeRound) {
    manager.PlayMusic("Fight");
    Run(7.0f);
    EXPECT_THAT(sink.started, ElementsAre("A", "B", "C", "A"));
    EXPECT_EQ(manager.CurrentMusic(), "A");
}

// The theme fades out to nothing at its end, and the next rises from silence: no cut, no jump.
TEST_F(MusicSetTest, ATurnFadesOutTheEndAndFadesInTheNext) {
    manager.PlayMusic("Fight");
    Run(3.0f);
    ASSERT_THAT(sink.started, ElementsAre("A", "B"));
    const int full = PeakBetween(1.0f, 1.1f);
    ASSERT_GT(full, 5000);
    EXPECT_NEAR(PeakBetween(1.74f, 1.76f), full / 2, full / 10) << "half way down";
    EXPECT_LT(PeakBetween(1.98f, 2.0f), full / 20) << "silent at A's end";
    EXPECT_LT(PeakBetween(2.0f, 2.02f), full / 20) << "B starts from silence";
    EXPECT_NEAR(PeakBetween(2.24f, 2.26f), full / 2, full / 10) << "half way up";
    EXPECT_NEAR(PeakBetween(2.6f, 2.8f), full, full / 20) << "B at A's level";
}

// Asking again for the set playing (a restart of the match) changes nothing; after other music
// the set goes on from the theme after the last one begun.
TEST_F(MusicSetTest, TheTurnSurvivesARestartAndOtherMusic) {
    manager.PlayMusic("Fight");
    Run(3.0f);
    manager.PlayMusic("Fight");
    Run(0.4f);
    EXPECT_THAT(sink.started, ElementsAre("A", "B"));
    manager.PlayMusic("Menu");
    manager.PlayMusic("Fight");
    EXPECT_THAT(sink.started, ElementsAre("A", "B", "Menu", "C"));
    EXPECT_GT(mixer.MusicSecondsLeft(), 1.9f) << "C from its start";
}

TEST_F(MusicSetTest, ABossOpensEveryFightWithItsThemeThenTheTurnGoesOn) {
    manager.PlayMusic("BossFight");
    Run(7.0f);
    manager.PlayMusic("Menu");
    manager.PlayMusic("BossFight");
    Run(3.0f);
    EXPECT_THAT(sink.started, ElementsAre("Boss", "A", "B", "A", "Menu", "Boss", "B"));
}

// Muted, nothing is heard and the turn does not move; unmuted, the theme starts again.
TEST_F(MusicSetTest, MutedMusicHoldsTheTurn) {
    manager.PlayMusic("Fight");
    Run(0.3f);
    manager.SetMusicMuted(true);
    heard.clear();
    Run(5.0f);
    EXPECT_EQ(PeakBetween(0, 5.0f), 0);
    EXPECT_EQ(manager.CurrentMusic(), "A");
    manager.SetMusicMuted(false);
    Run(3.0f);
    EXPECT_THAT(sink.started, ElementsAre("A", "A", "B"));
}

// Only the theme playing and the one due next are held (a rendered minute is about 5 MB); the
// next is rendered on the worker while this one plays, so the turn waits for nothing.
TEST_F(MusicSetTest, OnlyTheThemePlayingAndTheNextAreHeld) {
    manager.SetRenderMusicInBackground(true);
    auto waitFor = [&](auto ready) {
        for (int i = 0; i < 500 && !ready(); ++i) {
            manager.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    manager.PlayMusic("Fight");
    waitFor([&] { return !sink.started.empty() && manager.IsMusicRendered("B"); });
    ASSERT_THAT(sink.started, ElementsAre("A"));
    EXPECT_TRUE(manager.IsMusicRendered("B"));
    EXPECT_FALSE(manager.IsMusicRendered("C"));

    Run(2.2f);
    EXPECT_THAT(sink.started, ElementsAre("A", "B")) << "B was ready at A's end";
    waitFor([&] { return manager.IsMusicRendered("C"); });
    EXPECT_FALSE(manager.IsMusicRendered("A"));
    EXPECT_TRUE(manager.IsMusicRendered("B"));
    EXPECT_TRUE(manager.IsMusicRendered("C"));

    manager.SetMusicMuted(true);
    EXPECT_FALSE(manager.IsMusicRendered("B")) << "muted, the theme is let go";
}

}  // namespace
}  // namespace eng
