#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Limiter::Process(float x) {
    // Instant attack: a peak that would pass the ceiling sets the gain that just meets it;
    // the gain then creeps back towards 1, so the next samples of a loud stretch stay under.
    const float level = std::fabs(x) * gain_;
    if (level > ceiling) gain_ = ceiling / std::fabs(x);
    const float out = x * gain_;
    const float step = 1.0f / (releaseSeconds * SoundBuffer::kSampleRate);
    gain_ = std::min(1.0f, gain_ + step * (1 - gain_) * 4);
    return std::clamp(out, -ceiling, ceiling);
}

void AudioMixer::Play(const SoundBuffer& sound) {
    if (sound.samples.empty()) return;
    if (static_cast<int>(voices_.size()) >= maxVoices) voices_.erase(voices_.begin());
    voices_.push_back({&sound, 0});
}

void AudioMixer::PlayMusic(const SoundBuffer& music, bool loop) {
    music_ = music.samples.empty() ? nullptr : &music;
    musicAt_ = 0;
    musicLoops_ = loop;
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
            sum += music_->samples[musicAt_++] * kScale * musicGain;
            if (musicAt_ >= music_->samples.size()) {
                musicAt_ = 0;
                if (!musicLoops_) music_ = nullptr;
            }
        }
        const auto sample =
            static_cast<std::int16_t>(std::lround(limiter_.Process(sum) * 32767.0f));
        out[i] = out[i + 1] = sample;
    }
}

}  // namespace eng
