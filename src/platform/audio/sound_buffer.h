#pragma once
// A synthesized sound: mono 16-bit samples at one rate. Effects are kept for the life of the
// process, so a backend may cache whatever it builds from them by address; a theme of a set of
// music is dropped once the sink has let go of it.
#include <cstdint>
#include <vector>

namespace eng {

struct SoundBuffer {
    static constexpr int kSampleRate = 44100;
    int sampleRate = kSampleRate;
    std::vector<std::int16_t> samples;

    float Seconds() const { return sampleRate > 0 ? float(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace eng
