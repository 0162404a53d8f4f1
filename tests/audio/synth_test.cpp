/*
 * Checks sound synthesis from single effects up to whole pieces of music, then the game's own
 * sound content. The first tests build small parameter sets or scores by hand, render them into a
 * SoundBuffer and judge the samples by count, peak or summed amplitude. The content tests send the
 * shipped groups and themes through the same calls, comparing themes with stored digests and
 * effects with one another. The last test goes through the shared SoundManager, so it resets the
 * manager before registering the content and again at its end.
 */
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/sounds/sound_library.h"
#include "platform/audio/music.h"
#include "platform/audio/sound_manager.h"

namespace eng {
namespace {

// Working in int lets a sample of -32768 count as 32768, which 16 signed bits can't hold. An empty
// buffer gives 0 and so fails the lower bounds checked with this.
int Peak(const SoundBuffer& b) {
    int peak = 0;
    for (auto s : b.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(SynthTest, LengthFollowsTheEnvelopeForEveryWave) {
    for (Wave w : {Wave::Square, Wave::Saw, Wave::Sine, Wave::Triangle, Wave::Noise}) {
        SynthParams p;
        p.wave = w;
        p.attack = 0.01f;
        p.sustain = 0.1f;
        p.decay = 0.2f;
        SoundBuffer b = Synthesize(p);
        // Attack, sustain and decay add up to 0.01 + 0.1 + 0.2 = 0.31 s; the two samples of slack
        // allow for rounding.
        EXPECT_NEAR(b.samples.size(), 0.31 * SoundBuffer::kSampleRate, 2) << int(w);
        EXPECT_GT(Peak(b), 3000) << int(w);
    }
}

TEST(SynthTest, FallingSweepEndsAtTheFrequencyFloor) {
    SynthParams p;
    p.frequency = 800;
    p.slide = -10;  // ten octaves a second: 800 Hz falls below 100 Hz after 0.3 s
    p.minFrequency = 100;
    p.sustain = 1;
    p.decay = 0;
    SoundBuffer b = Synthesize(p);
    // The sustain alone lasts a second, so a length near 0.3 s can only come from the sweep
    // reaching its floor.
    EXPECT_NEAR(b.Seconds(), 0.3f, 0.01f);
}

TEST(SynthTest, LoudSettingsAreScaledBelowClipping) {
    SynthParams p;
    p.wave = Wave::Saw;
    p.volume = 1;
    p.punch = 1;
    SoundBuffer b = Synthesize(p);
    // The upper bound keeps the peak under the 16-bit limit of 32767; the lower one fails if the
    // scaling leaves the sound needlessly quiet.
    EXPECT_LE(Peak(b), 32000);
    EXPECT_GT(Peak(b), 25000);
}

TEST(SynthTest, NoteNames) {
    EXPECT_FLOAT_EQ(NoteFrequency("A4"), 440);
    // Equal temperament counted from A4: C4 is nine semitones down, 440 * 2^(-9/12) = 261.63; C#5
    // is four up and Bb3 eleven down.
    EXPECT_NEAR(NoteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(NoteFrequency("C#5"), 554.37f, 0.01f);
    EXPECT_NEAR(NoteFrequency("Bb3"), 233.08f, 0.01f);
    // A name that can't be read gives 0 instead of a guess: a missing octave, an unknown or
    // lower-case letter, octave 9 and a trailing digit are all refused.
    for (const char* bad : {"", "H4", "A", "A9", "A#", "A44", "a4"})
        EXPECT_EQ(NoteFrequency(bad), 0) << bad;
}

TEST(SynthTest, MusicLastsItsStepsAndReadsHoldsAndRests) {
    MusicScore s;
    s.name = "t";
    s.bpm = 120;
    s.stepsPerBeat = 2;  // 0.25 s a step
    s.voices = {{Wave::Sine, 0.5f, 0.5f, 0.01f, 0, "A4 - . ."},
                {Wave::Square, 0.2f, 0.5f, 0.01f, 0, "C4 - - - . C5"}};
    SoundBuffer b = RenderMusic(s);
    // The longer voice, with six steps, sets the length. This has to be an ASSERT because energy()
    // indexes the samples without a bounds check, as far as 1.45 s of the 1.5 s.
    ASSERT_EQ(b.samples.size(), std::size_t(6 * 0.25f * SoundBuffer::kSampleRate));
    auto energy = [&](float from, float to) {
        double e = 0;
        for (int i = int(from * b.sampleRate); i < int(to * b.sampleRate); ++i)
            e += std::abs(b.samples[i]);
        return e;
    };
    // Both windows are 0.15 s long, so their sums compare directly. The first lies in step 1,
    // where both voices hold, the second in step 2, where only the C4 still does.
    EXPECT_GT(energy(0.3f, 0.45f), energy(0.6f, 0.75f));  // the hold sounds, then one voice
    // Step 4 runs from 1.0 to 1.25 s. The first voice ran out of steps at 1 s, so silence here
    // also shows that a shorter voice isn't started over.
    EXPECT_EQ(energy(1.02f, 1.23f), 0);                   // both rest
    EXPECT_GT(energy(1.3f, 1.45f), 0);
}

// A worker still rendering at exit gives up rather than keeping the process waiting.
TEST(SynthTest, MusicAskedToStopGivesUpWithNoSamples) {
    MusicScore s;
    s.name = "stopped";
    s.voices = {{Wave::Sine, 0.5f, 0.5f, 0.01f, 0, "A4 - C5 -"}};
    std::atomic<bool> stop{false};
    // The same score with the flag still false must give samples, otherwise the empty result below
    // would prove nothing.
    EXPECT_FALSE(RenderMusic(s, SoundBuffer::kSampleRate, &stop).samples.empty());
    stop = true;
    EXPECT_TRUE(RenderMusic(s, SoundBuffer::kSampleRate, &stop).samples.empty());
}

// The themes are rendered in blocks to keep memory low; every sample must come out as it did when
// the whole mix was held at once. The digests were taken from that whole-mix render.
TEST(SoundContentTest, EveryThemeRendersTheSameSamplesAsTheWholeMixDid) {
    // Each sample goes in low byte first, masked so that negative values split cleanly: -2 is
    // 0xfffe and feeds 0xfe, then 0xff. The unsigned product wraps at 64 bits by design, and since
    // the order of bytes matters, swapped samples change the result as well.
    auto digest = [](const SoundBuffer& b) {
        std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the little-endian samples
        for (std::int16_t s : b.samples)
            for (int byte : {s & 0xff, (s >> 8) & 0xff})
                h = (h ^ std::uint64_t(byte)) * 1099511628211ull;
        return h;
    };
    // Score name, then sample count and digest. A deliberate change to a theme or to the
    // renderer's output needs its row updated.
    const std::map<std::string, std::pair<std::size_t, std::uint64_t>> expected = {
        {"MenuTheme", {3024000, 0xc3045c7df58c6471ull}},
        {"VsMatchTheme", {2822400, 0xec3ec6b00908e2c7ull}},
        {"StoryMatchTheme", {2886545, 0xcb50884a350f6e4bull}},
        {"BossTheme", {2910600, 0x6df94fff85fa0a07ull}},
        {"WizardTheme", {2822400, 0x7c3e559202fcce4aull}},
        {"VsMatchTheme2", {2940000, 0xdbb2704b51b1c440ull}},
        {"VsMatchTheme3", {2772000, 0x5701e2c2fcb93008ull}},
        {"StoryMatchTheme2", {3024000, 0xd3854d40cdc3ef06ull}},
        {"StoryMatchTheme3", {3067825, 0x3c56309359fbd69eull}},
        {"Loud", {81835, 0x2c6a93c5dd375272ull}},
    };
    // A score loud enough to be scaled down, with a hold, a rest and noise across block edges.
    MusicScore loud;
    loud.name = "Loud";
    loud.bpm = 97;
    // The first two voices have twelve steps and the noise voice six, so the mix also covers a
    // voice that ends early.
    loud.voices = {{Wave::Square, 0.6f, 0.3f, 0.02f, 0.4f, "C3 - - G3 . E3 - - - - - A2"},
                   {Wave::Saw, 0.6f, 0.5f, 0.05f, 0, "E4 - - - - - - - C4 - - -"},
                   {Wave::Noise, 0.5f, 0.5f, 0.01f, 0.1f, "C4 . C4 - . C4"}};
    std::vector<MusicScore> scores = cd::content::MusicScores();
    scores.push_back(loud);
    // Equal sizes, together with the name lookup in the loop, make a newly added theme fail until
    // it has a row.
    ASSERT_EQ(scores.size(), expected.size());
    for (const MusicScore& score : scores) {
        SCOPED_TRACE(score.name);
        SoundBuffer b = RenderMusic(score);
        ASSERT_TRUE(expected.contains(score.name));
        EXPECT_EQ(b.samples.size(), expected.at(score.name).first);
        EXPECT_EQ(digest(b), expected.at(score.name).second);
    }
}

// The shipped content: every group sounds, sounds different from every other, stays clear of
// clipping, and synthesizes the same way twice.
TEST(SoundContentTest, EveryGroupHasItsOwnCleanDeterministicSound) {
    // Keyed by the complete sample data, so two sounds clash only when every sample matches.
    // Variations within one group are held to this too.
    std::map<std::vector<std::int16_t>, std::string> seen;
    for (const auto& group : cd::content::SoundGroups()) {
        ASSERT_FALSE(group.variations.empty()) << group.name;
        for (const SynthParams& p : group.variations) {
            SoundBuffer b = Synthesize(p);
            EXPECT_GT(b.Seconds(), 0.03f) << group.name;
            EXPECT_LT(b.Seconds(), 2.0f) << group.name;
            EXPECT_GT(Peak(b), 2000) << group.name;
            EXPECT_LT(Peak(b), 32000) << group.name;
            // A generator that carried its state from one call to the next, for noise say, would
            // fail here.
            EXPECT_EQ(b.samples, Synthesize(p).samples) << group.name;
            // When the samples are already present, emplace inserts nothing and returns the
            // earlier entry, which lets the message name the group it clashes with.
            auto [it, fresh] = seen.emplace(b.samples, group.name);
            EXPECT_TRUE(fresh) << group.name << " sounds like " << it->second;
        }
    }
}

TEST(SoundContentTest, EverySoundTheGameAsksForIsThere) {
    SoundManager& m = SoundManager::Instance();
    m.Reset();
    cd::content::RegisterSounds(m);
    for (const char* name : {"SFX_Jump",
                             "SFX_Land",
                             "shoot",
                             "shoot sniper",
                             "reload",
                             "hit rock",
                             "hit fighter",
                             "die",
                             "explosion",
                             "crate destroy",
                             "intro crate brake 1",
                             "intro crate brake 2",
                             "heal",
                             "received supershot",
                             "use supershot",
                             "switch supershot",
                             "shield out",
                             "teleport in",
                             "teleport out",
                             "bubble up",
                             "bubble pop",
                             "robot charge",
                             "robot blast",
                             "thunder",
                             "spawn",
                             "lose perk",
                             "win",
                             "game over"})
        EXPECT_TRUE(m.HasGroup(name)) << name;
    // Every theme plays a minute or more before it repeats or gives way to the next.
    ASSERT_TRUE(m.HasMusic(cd::content::kMenuMusic));
    for (const MusicScore& score : cd::content::MusicScores()) {
        SCOPED_TRACE(score.name);
        const SoundBuffer* b = m.Music(score.name);
        ASSERT_NE(b, nullptr);
        EXPECT_GE(b->Seconds(), 60.0f);
        EXPECT_GT(Peak(*b), 4000);
        EXPECT_LT(Peak(*b), 32000);
    }
    // Each fight has three themes of its own or more, each a score of the game's, none twice.
    for (const cd::content::MusicSetDef& def : cd::content::MusicSets()) {
        SCOPED_TRACE(def.name);
        std::set<std::string> themes(def.set.themes.begin(), def.set.themes.end());
        if (!def.set.lead.empty()) themes.insert(def.set.lead);
        EXPECT_GE(themes.size(), 3u);
        // The set drops repeats, so a smaller size means one was listed twice: a lead A with
        // themes A, B and C leaves 3 names where 3 + 1 are expected.
        EXPECT_EQ(themes.size(), def.set.themes.size() + !def.set.lead.empty());
        for (const std::string& theme : themes) EXPECT_TRUE(m.HasMusic(theme)) << theme;
    }
    for (const char* fight : {cd::content::kVsMatchMusic, cd::content::kStoryMatchMusic,
                              cd::content::kBossMusic, cd::content::kWizardMusic})
        EXPECT_TRUE(std::any_of(cd::content::MusicSets().begin(), cd::content::MusicSets().end(),
                                [&](const auto& def) { return def.name == std::string(fight); }))
            << fight;
    m.Reset();
}

}  // namespace
}  // namespace eng
