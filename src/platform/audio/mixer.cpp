/*
 * Mixes effects and music into interleaved 16-bit stereo, one frame at a time. Starting a sound or
 * music stores only a pointer and a position; Render advances the positions, sums the scaled
 * samples and passes each frame through the limiter. Buffers must therefore outlive their
 * playback. Nothing here locks, so callers must keep Render from overlapping the other calls.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
// The change per sample that goes all the way from 0 to 1 in `seconds`.
float FadeStep(float seconds) {
    return 1.0f / (seconds * SoundBuffer::kSampleRate);
}
}  // namespace

float Limiter::Process(float x) {
    float same = x;
    Process(x, same);
    return x;
}

void Limiter::Process(float& left, float& right) {
    // Instant attack: a peak that would pass the ceiling sets the gain that just meets it;
    // the gain then creeps back towards 1, so the next samples of a loud stretch stay under.
    const float peak = std::max(std::fabs(left), std::fabs(right));
    // With the ceiling at 0.89, a peak of 1.78 sets the gain to 0.5.
    if (peak * gain_ > ceiling) gain_ = ceiling / peak;
    left = std::clamp(left * gain_, -ceiling, ceiling);
    right = std::clamp(right * gain_, -ceiling, ceiling);
    // The step shrinks with the distance left to 1, so about 98% of the lost gain is back after
    // releaseSeconds.
    gain_ = std::min(1.0f, gain_ + FadeStep(releaseSeconds) * (1 - gain_) * 4);
}

void AudioMixer::Play(const SoundBuffer& sound, float pan) {
    // Render reads a voice's sample before it checks for the end, so an empty sound must not
    // become a voice.
    if (sound.samples.empty()) return;
    if (static_cast<int>(voices_.size()) >= maxVoices) voices_.erase(voices_.begin());
    pan = std::clamp(pan, -1.0f, 1.0f);
    // A pan of 0.5 gives left 0.5 and right 1.
    voices_.push_back({&sound, 0, pan > 0 ? 1 - pan : 1, pan < 0 ? 1 + pan : 1});
}

void AudioMixer::PlayMusic(const SoundBuffer& music, bool loop, float fadeInSeconds) {
    music_ = music.samples.empty() ? nullptr : &music;
    musicAt_ = 0;
    musicLoops_ = loop;
    musicFade_ = fadeInSeconds > 0 ? 0 : 1;
    musicFadeStep_ = fadeInSeconds > 0 ? FadeStep(fadeInSeconds) : 0;
}

void AudioMixer::StopMusic(float fadeOutSeconds) {
    // A fade only turns the step negative; Render goes on playing and drops the music when its
    // level reaches 0.
    if (fadeOutSeconds > 0 && music_)
        musicFadeStep_ = -FadeStep(fadeOutSeconds);
    else
        music_ = nullptr;
}

float AudioMixer::MusicSecondsLeft() const {
    if (!music_) return 0;
    if (musicLoops_) return std::numeric_limits<float>::infinity();
    return static_cast<float>(music_->samples.size() - musicAt_) / SoundBuffer::kSampleRate;
}

void AudioMixer::Render(std::span<std::int16_t> out) {
    constexpr float kScale = 1.0f / 32768.0f;
    for (std::size_t i = 0; i + 1 < out.size(); i += kChannels) {
        float left = 0, right = 0;
        bool ended = false;
        for (Voice& v : voices_) {
            const float s = v.sound->samples[v.at++] * kScale * effectsGain;
            left += s * v.left;
            right += s * v.right;
            ended = ended || v.at >= v.sound->samples.size();
        }
        // Erasing waits until the loop over voices_ is done, as it would invalidate the iteration.
        if (ended)
            std::erase_if(voices_, [](const Voice& v) { return v.at >= v.sound->samples.size(); });
        if (music_) {
            musicFade_ = std::clamp(musicFade_ + musicFadeStep_, 0.0f, 1.0f);
            const float m = music_->samples[musicAt_++] * kScale * musicGain * musicFade_;
            left += m;
            right += m;
            if (musicAt_ >= music_->samples.size()) {
                musicAt_ = 0;
                if (!musicLoops_) music_ = nullptr;
            }
            if (musicFadeStep_ < 0 && musicFade_ <= 0) music_ = nullptr;  // faded out
        }
        limiter_.Process(left, right);
        // The limiter's default ceiling keeps this within about 29163, so the cast cannot
        // overflow.
        out[i] = static_cast<std::int16_t>(std::lround(left * 32767.0f));
        out[i + 1] = static_cast<std::int16_t>(std::lround(right * 32767.0f));
    }
}

}  // namespace eng
