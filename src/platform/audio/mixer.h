#pragma once
// The game's own mix: every effect and the music summed in floating point with headroom, then
// through a limiter, so however many effects stack on the music no sample reaches full scale.
// `MixingAudioSink` feeds it from the sound manager; whoever owns the device (or a test that
// renders offline, faster than real time) pulls finished 16-bit stereo frames with `Render`.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/audio_sink.h"

namespace eng {

class Limiter {
  public:
    float ceiling = 0.89f;         // about -1 dBFS: the loudest a sample may come out
    float releaseSeconds = 0.25f;  // how fast the gain recovers after a peak

    // One sample in, one sample out, never above the ceiling in magnitude.
    float Process(float x);
    // One stereo frame in place. Both channels share the gain, so a loud peak on one side
    // does not move the sounds on the other.
    void Process(float& left, float& right);
    float Gain() const { return gain_; }

  private:
    float gain_ = 1;
};

class AudioMixer {
  public:
    static constexpr int kChannels = 2;
    float effectsGain = 0.5f;  // headroom: two full-scale effects together stay at full scale
    float musicGain = 0.35f;
    int maxVoices = 16;  // the oldest effect gives way beyond this

    // `pan` from -1 (left) to 1 (right): the far channel is turned down by its amount.
    void Play(const SoundBuffer& sound, float pan = 0);
    void StopSounds() { voices_.clear(); }
    // The music fades in and out over the given seconds (0: at once).
    void PlayMusic(const SoundBuffer& music, bool loop, float fadeInSeconds = 0);
    void StopMusic(float fadeOutSeconds = 0);
    // Seconds of the music still to come (infinity while it loops, 0 with none).
    float MusicSecondsLeft() const;

    // Mixes the next frames into `out` (interleaved stereo, out.size() / 2 frames).
    void Render(std::span<std::int16_t> out);
    int ActiveVoices() const { return static_cast<int>(voices_.size()); }

  private:
    struct Voice {
        const SoundBuffer* sound;
        std::size_t at;
        float left, right;  // the channels' gains
    };
    std::vector<Voice> voices_;
    const SoundBuffer* music_ = nullptr;
    std::size_t musicAt_ = 0;
    bool musicLoops_ = false;
    float musicFade_ = 1;      // the music's level, 0..1
    float musicFadeStep_ = 0;  // its change per sample: up while fading in, down while fading out
    Limiter limiter_;
};

// The sound manager's sink for the mixer above.
class MixingAudioSink : public AudioSink {
  public:
    explicit MixingAudioSink(AudioMixer& mixer) : mixer_(mixer) {}
    void PlaySound(const SoundBuffer& s, std::string_view, int, float pan) override {
        mixer_.Play(s, pan);
    }
    void StopSounds() override { mixer_.StopSounds(); }
    void PlayMusic(const SoundBuffer& m, std::string_view, bool loop, float fadeIn) override {
        mixer_.PlayMusic(m, loop, fadeIn);
    }
    void StopMusic(float fadeOut) override { mixer_.StopMusic(fadeOut); }
    float MusicSecondsLeft() override { return mixer_.MusicSecondsLeft(); }

  private:
    AudioMixer& mixer_;
};

}  // namespace eng
