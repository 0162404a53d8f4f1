// Ten minutes of autopilot matches heard through the game's own mix, rendered offline and
// faster than real time: no sample may reach full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_manager.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "testing/autopilot_match.h"

namespace cd {
namespace {

// Plays seeded autopilot matches back to back and, after each game frame, renders the matching
// slice of sound and tallies its samples, until 600 seconds have been heard.
TEST(MatchAudio, TenMinutesOfMatchesNeverClip) {
    eng::Settings::Instance().Reset();
    eng::AudioMixer mixer;
    eng::MixingAudioSink sink(mixer);
    eng::SoundManager::Instance().SetSink(&sink);
    constexpr float kFps = 60;
    // Two values per sample step: a rate of 48000, for example, would give 2 * 800 = 1600 per
    // frame.
    std::vector<std::int16_t> frame(2 * static_cast<int>(eng::SoundBuffer::kSampleRate / kFps));
    long clipped = 0, loud = 0;
    int peak = 0;
    float heard = 0;
    // Seeded once, outside the loop, so the random sequence runs on between matches instead of
    // restarting.
    eng::Random::Seed(7);
    while (heard < 600) {
        cd::AutopilotMatchOptions o;
        o.fps = kFps;
        o.maxSeconds = 600 - heard;
        o.afterFrame = [&] {
            mixer.Render(frame);
            for (std::int16_t s : frame) {
                const int a = std::abs(static_cast<int>(s));
                peak = std::max(peak, a);
                // Catches both ends of the range, since -32768 becomes 32768 as an int.
                clipped += a >= 32767;
                loud += a > 8000;
            }
            heard += 1 / kFps;
        };
        cd::RunAutopilotMatch(o);
    }
    // The sink and mixer are locals, so the singleton must let go of them before they are
    // destroyed.
    eng::SoundManager::Instance().SetSink(nullptr);
    eng::Settings::Instance().Reset();
    EXPECT_EQ(clipped, 0);
    EXPECT_GT(loud, 0) << "the matches were heard at all (peak " << peak << ")";
}

}  // namespace
}  // namespace cd
