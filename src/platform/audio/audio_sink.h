#pragma once
// Where the sound manager sends what it decided to play. The SDL backend installs a mixer
// sink; headless runs keep the silent one, and tests record the calls.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound_buffer.h"

namespace eng {

class AudioSink {
  public:
    virtual ~AudioSink() = default;
    // Effects' buffers live for the process, so a sink may cache by their address; a music
    // buffer lives until the sink is given other music or told to stop at once. `pan` places
    // the sound from -1 (left) through 0 (centre) to 1 (right).
    virtual void PlaySound(const SoundBuffer& sound, std::string_view group, int variation,
                           float pan) = 0;
    virtual void StopSounds() = 0;
    virtual void PlayMusic(const SoundBuffer& music, std::string_view name, bool loop,
                           float fadeInSeconds) = 0;
    virtual void StopMusic(float fadeOutSeconds) = 0;
    // Seconds until the music now playing ends by itself: 0 when none plays, infinity while it
    // loops or when the sink cannot tell (a theme then plays on and the next never comes).
    virtual float MusicSecondsLeft() { return std::numeric_limits<float>::infinity(); }
    // False when nothing is heard, so no sound need be synthesized for it.
    virtual bool Audible() const { return true; }
};

class SilentAudioSink : public AudioSink {
  public:
    bool Audible() const override { return false; }
    void PlaySound(const SoundBuffer&, std::string_view, int, float) override {}
    void StopSounds() override {}
    void PlayMusic(const SoundBuffer&, std::string_view, bool, float) override {}
    void StopMusic(float) override {}
};

// Remembers every call, for tests of what the game asked to hear.
class RecordingAudioSink : public AudioSink {
  public:
    struct Played {
        std::string group;
        int variation;
        const SoundBuffer* sound;
        float pan;
    };
    std::vector<Played> sounds;
    std::string music;  // the music now playing, empty when none
    bool musicLoops = false;
    int musicStarts = 0, musicStops = 0, soundStops = 0;

    void PlaySound(const SoundBuffer& s, std::string_view group, int variation,
                   float pan) override {
        sounds.push_back({std::string(group), variation, &s, pan});
    }
    void StopSounds() override { ++soundStops; }
    void PlayMusic(const SoundBuffer&, std::string_view name, bool loop, float) override {
        music = name;
        musicLoops = loop;
        ++musicStarts;
    }
    void StopMusic(float) override {
        music.clear();
        ++musicStops;
    }
};

}  // namespace eng
