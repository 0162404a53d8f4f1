// The mix: headroom for stacked effects on the music, and a limiter that keeps every sample
// under full scale.
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

// Each run of period / 2 samples holds one sign, the positive first: a period of 100 gives samples
// 0 to 49 at +amplitude and 50 to 99 at -amplitude. A period of 2 flips the sign at each sample,
// so the magnitude stays constant. The period must be at least 2, as half of it is a divisor.
SoundBuffer Square(int amplitude, int samples, int period = 100) {
    SoundBuffer b;
    for (int i = 0; i < samples; ++i)
        b.samples.push_back(
            static_cast<std::int16_t>((i / (period / 2)) % 2 ? -amplitude : amplitude));
    return b;
}

// Widening to int first lets a sample of -32768 count as 32768, which 16 bits cannot hold.
int Peak(const std::vector<std::int16_t>& out) {
    int peak = 0;
    for (std::int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(AudioMixer, AQuietEffectPassesWithItsHeadroomAndBothChannelsAlike) {
    AudioMixer mixer;
    const SoundBuffer blip = Square(4000, 200);
    mixer.Play(blip);
    // Output is interleaved left and right, so this is 300 frames for a 200-sample effect, and
    // frame 250 lies past its end.
    std::vector<std::int16_t> out(2 * 300);
    mixer.Render(out);
    EXPECT_EQ(out[0], std::lround(4000 * mixer.effectsGain * 32767.0f / 32768.0f));
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[2 * 250], 0) << "the effect ended";
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixer, APannedEffectTurnsDownOnlyTheFarChannel) {
    for (float pan : {-0.3f, 0.3f}) {
        AudioMixer mixer;
        const SoundBuffer blip = Square(4000, 200);
        mixer.Play(blip, pan);
        std::vector<std::int16_t> out(2 * 10);
        mixer.Render(out);
        // A negative pan leans left, so the right channel is the far one. It drops by the size of
        // the pan, 1 - 0.3 = 0.7, while the near one keeps the level of an unpanned effect.
        const int nearSide = pan < 0 ? out[0] : out[1], farSide = pan < 0 ? out[1] : out[0];
        EXPECT_EQ(nearSide, std::lround(4000 * mixer.effectsGain * 32767.0f / 32768.0f)) << pan;
        EXPECT_NEAR(farSide, nearSide * 0.7f, 1) << pan;
    }
}

TEST(AudioMixer, StackedFullScaleEffectsOnTheMusicNeverClip) {
    AudioMixer mixer;
    const SoundBuffer loud = Square(32767, 44100);
    const SoundBuffer music = Square(32767, 44100, 60);
    mixer.PlayMusic(music, true);
    // Twenty requests go past the voice limit, and the count must stop at maxVoices.
    for (int i = 0; i < 20; ++i) mixer.Play(loud);
    EXPECT_EQ(mixer.ActiveVoices(), mixer.maxVoices);
    std::vector<std::int16_t> out(2 * 44100);
    mixer.Render(out);
    EXPECT_LE(Peak(out), std::lround(Limiter{}.ceiling * 32767));
    EXPECT_GT(Peak(out), 20000) << "still loud: limited, not muted";
}

TEST(AudioMixer, MusicFadesInFromSilenceAndOutToAStop) {
    AudioMixer mixer;
    const SoundBuffer music = Square(20000, 44100, 2);  // a steady level, sample by sample
    mixer.PlayMusic(music, true, 0.5f);
    std::vector<std::int16_t> out(2 * 44100);
    mixer.Render(out);
    // Frame 44000 is well past the half-second fade, so it gives the full level that the other
    // frames are measured against.
    const int full = std::abs(out[2 * 44000]);
    EXPECT_LT(std::abs(out[0]), full / 100) << "starts from silence";
    EXPECT_NEAR(std::abs(out[2 * 11025]), full / 2, full / 20) << "half way up a quarter second in";
    // A quarter second is 11025 frames, so in the next render frame 5512 is half way down and
    // frame 11100 is just past the end.
    mixer.StopMusic(0.25f);
    mixer.Render(out);
    EXPECT_NEAR(std::abs(out[2 * 5512]), full / 2, full / 20) << "half way down";
    EXPECT_EQ(out[2 * 11100], 0) << "and silent, stopped, once faded out";
}

TEST(Limiter, HoldsPeaksUnderTheCeilingThenRecovers) {
    Limiter limiter;
    for (int i = 0; i < 100; ++i)
        EXPECT_LE(std::fabs(limiter.Process(i % 2 ? 3.0f : -3.0f)), limiter.ceiling);
    // Holding an input of 3 under a ceiling no higher than 1 takes a gain of a third or less.
    EXPECT_LT(limiter.Gain(), 0.5f);
    for (int i = 0; i < SoundBuffer::kSampleRate; ++i) limiter.Process(0.1f);
    EXPECT_GT(limiter.Gain(), 0.99f) << "a second of quiet gives the full level back";
    EXPECT_FLOAT_EQ(limiter.Process(0.5f), 0.5f * limiter.Gain());
}

}  // namespace
}  // namespace eng
