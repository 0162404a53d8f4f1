#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// The change per sample that goes all the way from 0 to 1 in `seconds`.
float FadeStep(float seconds) {
    return 1.0f / (seconds * SoundBuffer::kSampleRate);
}
}  // namespace

float Limiter::Process(float x) {
    // Instant attack: a peak that would pass the ceiling sets the gain that just meets it;
    // the gain then creeps back towards 1, so the next samples of a loud stretch stay under.
    const float level = std::fabs(x) * gain_;
    if (level > ceiling) gain_ = ceiling / std::fabs(x);
    const float out = x * gain_;
    gain_ = std::min(1.0f, gain_ + FadeStep(releaseSeconds) * (1 - gain_) * 4);
    return std::clamp(out, -ceiling, ceiling);
}

void AudioMixer::Play(const SoundBuffer& sound) {
    if (sound.samples.empty()) return;
    if (static_cast<int>(voices_.size()) >= maxVoices) voices_.erase(voices_.begin());
    voices_.push_back({&sound, 0});
}

void AudioMixer::PlayMusic(const SoundBuffer& music, bool loop, float fadeInSeconds) {
    music_ = music.samples.empty() ? nullptr : &music;
    musicAt_ = 0;
    musicLoops_ = loop;
    musicFade_ = fadeInSeconds > 0 ? 0 : 1;
    musicFadeStep_ = fadeInSeconds > 0 ? FadeStep(fadeInSeconds) : 0;
}

void AudioMixer::StopMusic(float fadeOutSeconds) {
    if (fadeOutSeconds > 0 && music_)
        musicFadeStep_ = -FadeStep(fadeOutSeconds);
    else
        music_ = nullptr;
}

void AudioMixer::Render(std::span<std::int16_t> out) {
    constexpr float kScale = 1.0f / 32768.0f;
    for (std::size_t i = 0; i + 1 < out.size(); i += kChannels) {
        float sum = 0;
        bool ended = false;
        for (Voice& v : voices_) {
            sum += v.sound->samples[v.at++] * kScale * effectsGain;
            ended = ended || v.at >= v.sound->samples.size();
        }
        if (ended)
            std::erase_if(voices_, [](const Voice& v) { return v.at >= v.sound->samples.size(); });
        if (music_) {
            musicFade_ = std::clamp(musicFade_ + musicFadeStep_, 0.0f, 1.0f);
            sum += music_->samples[musicAt_++] * kScale * musicGain * musicFade_;
            if (musicAt_ >= music_->samples.size()) {
                musicAt_ = 0;
                if (!musicLoops_) music_ = nullptr;
            }
            if (musicFadeStep_ < 0 && musicFade_ <= 0) music_ = nullptr;  // faded out
        }
        const auto sample =
            static_cast<std::int16_t>(std::lround(limiter_.Process(sum) * 32767.0f));
        out[i] = out[i + 1] = sample;
    }
}

}  // namespace eng
