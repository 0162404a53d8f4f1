/*
 * Checks the sound manager's choices through a sink that records requests, with no audio device.
 * Effects go from Play, through a random pick of a variation, to the sink; music goes from
 * PlayMusic, through the mute flag and sometimes a background render, to the same sink. The
 * manager, the settings and the random stream are shared by the whole process, so the fixture
 * resets the manager around each test, and tests that depend on a random sequence seed it
 * themselves.
 */
#include "platform/audio/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "support/harness.h"

namespace eng {
namespace {

SynthParams Blip(float frequency) {
    SynthParams p;
    p.frequency = frequency;
    p.sustain = 0.02f;
    p.decay = 0.02f;
    return p;
}

// "shoot" has three variations, so playing it involves a choice, while "heal" has one and needs
// none. Warnings are gathered from the log.
class SoundManagerTest : public testing_support::Harness {
  protected:
    SoundManagerTest() {
        manager.Reset();
        manager.SetSink(&sink);
        manager.RegisterGroup("shoot", {Blip(400), Blip(500), Blip(600)});
        manager.RegisterGroup("heal", {Blip(800)});
        MusicScore menu;
        menu.name = "Menu";
        menu.voices = {{Wave::Square, 0.2f, 0.5f, 0.02f, 0, "C4 E4 G4 C5"}};
        manager.RegisterMusic(menu);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    // The manager outlives the test but the recording sink does not, so Reset runs here, before
    // the members are destroyed.
    ~SoundManagerTest() override {
        Log::SetSink({});
        manager.Reset();
    }

    SoundManager& manager = SoundManager::Instance();
    RecordingAudioSink sink;
    std::vector<std::string> warnings;
};

TEST_F(SoundManagerTest, PicksEveryVariationOfAGroupAtRandom) {
    std::set<int> seen;
    // With an even pick among three, the chance that 60 plays miss one of them is about one in ten
    // billion.
    for (int i = 0; i < 60; ++i) manager.Play("shoot");
    ASSERT_EQ(sink.sounds.size(), 60u);
    for (auto& played : sink.sounds) {
        EXPECT_EQ(played.group, "shoot");
        EXPECT_EQ(played.sound, manager.Sound("shoot", played.variation));
        seen.insert(played.variation);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(SoundManagerTest, SameSeedPicksTheSameVariations) {
    // Seeding and clearing happen inside, so both runs start alike and the second holds only its
    // own 20 picks.
    auto run = [&] {
        Random::Seed(99);
        sink.sounds.clear();
        std::vector<int> picks;
        for (int i = 0; i < 20; ++i) manager.Play("shoot");
        for (auto& p : sink.sounds) picks.push_back(p.variation);
        return picks;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(SoundManagerTest, SingleVariationGroupLeavesTheRandomStreamAlone) {
    Random::Seed(5);
    // The first value after seed 5. Playing a group with one variation must not draw, or the value
    // read below would be the second one, and each later draw would shift too.
    float expected = Random::Value();
    Random::Seed(5);
    manager.Play("heal");
    EXPECT_EQ(Random::Value(), expected);
    EXPECT_EQ(sink.sounds.at(0).variation, 0);
}

TEST_F(SoundManagerTest, UnknownGroupWarnsOncePerNameAndPlaysNothing) {
    manager.Play("nope");
    manager.Play("nope");
    manager.Play("other");
    EXPECT_TRUE(sink.sounds.empty());
    // Three plays but two names, so two warnings, in the order the names were first asked for.
    EXPECT_THAT(warnings,
                testing::ElementsAre(testing::HasSubstr("nope"), testing::HasSubstr("other")));
}

TEST_F(SoundManagerTest, MutedEffectsAreSilentAndTheFlagSurvivesARestart) {
    UseSettingsOnDisk();
    EXPECT_FALSE(manager.IsSoundsMuted());
    manager.SetSoundsMuted(true);
    EXPECT_EQ(sink.soundStops, 1);  // what was ringing stops at once
    manager.Play("shoot");
    EXPECT_TRUE(sink.sounds.empty());

    Settings::Instance().Open(dataDir());  // a restart reads the file again
    EXPECT_TRUE(manager.IsSoundsMuted());
    EXPECT_EQ(Settings::Instance().GetInt("isSoundsMuted"), 1);
    manager.SetSoundsMuted(false);
    manager.Play("shoot");
    EXPECT_EQ(sink.sounds.size(), 1u);
    // The default of -1 shows that unmuting stores a 0, as a missing entry would give -1.
    EXPECT_EQ(Settings::Instance().GetInt("isSoundsMuted", -1), 0);
}

TEST_F(SoundManagerTest, MusicMuteStopsTheLoopAndUnmuteResumesIt) {
    UseSettingsOnDisk();
    manager.PlayMusic("Menu");
    EXPECT_EQ(sink.music, "Menu");
    EXPECT_TRUE(sink.musicLoops);
    manager.PlayMusic("Menu");  // asking again does not restart it
    EXPECT_EQ(sink.musicStarts, 1);

    manager.SetMusicMuted(true);
    EXPECT_EQ(sink.music, "");
    // Muting silences the sink but keeps the choice of music, which is how unmuting knows what to
    // start again.
    EXPECT_EQ(manager.CurrentMusic(), "Menu");
    Settings::Instance().Open(dataDir());
    EXPECT_TRUE(manager.IsMusicMuted());

    manager.SetMusicMuted(false);
    EXPECT_EQ(sink.music, "Menu");
    EXPECT_FALSE(manager.IsSoundsMuted());  // the two flags are separate
}

TEST_F(SoundManagerTest, MusicChosenWhileMutedIsHeardOnUnmute) {
    manager.SetMusicMuted(true);
    manager.PlayMusic("Menu");
    EXPECT_EQ(sink.musicStarts, 0);
    manager.SetMusicMuted(false);
    EXPECT_EQ(sink.music, "Menu");
    manager.StopMusic();
    EXPECT_EQ(sink.music, "");
    // StopMusic drops the choice itself, so this mute and unmute finds nothing to resume and the
    // count of starts stays at 1.
    manager.SetMusicMuted(true);
    manager.SetMusicMuted(false);
    EXPECT_EQ(sink.musicStarts, 1);  // stopped music stays stopped
}

// With a device, music is rendered on a worker: the scene goes on at once and the music starts
// on the first update after it is ready; a new choice meanwhile wins.
TEST_F(SoundManagerTest, MusicRenderedInTheBackgroundStartsWhenReady) {
    MusicScore fight;
    fight.name = "Fight";
    fight.voices = {{Wave::Saw, 0.2f, 0.5f, 0.02f, 0, "A3 C4 E4 A4"}};
    manager.RegisterMusic(fight);
    manager.SetRenderMusicInBackground(true);
    manager.PlayMusic("Menu");
    EXPECT_EQ(sink.musicStarts, 0) << "nothing waits for the render";
    // Replaces "Menu" before any Update has run, so only "Fight" may start, even if the render of
    // "Menu" is ready first.
    manager.PlayMusic("Fight");
    // Tries for about a second at least, then gives up, so a render that never arrives fails the
    // checks below and does not hang the test.
    for (int i = 0; i < 500 && sink.musicStarts == 0; ++i) {
        manager.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(sink.music, "Fight");
    EXPECT_EQ(sink.musicStarts, 1);
    manager.Update();
    EXPECT_EQ(sink.musicStarts, 1) << "started once";
    // The other render is kept, and asking for it waits for it.
    const SoundBuffer* menu = manager.Music("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->samples.empty());
    // Turned off again because the manager is shared with the tests that run after this one.
    manager.SetRenderMusicInBackground(false);
}

TEST_F(SoundManagerTest, MuteFlagsReadOtherValuesAsNotMuted) {
    // Muting is stored as 1, so a stray 2 in the settings must leave the music on.
    Settings::Instance().SetInt("isMusicMuted", 2);
    EXPECT_FALSE(manager.IsMusicMuted());
}

}  // namespace
}  // namespace eng
