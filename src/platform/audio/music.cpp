#include "platform/audio/music.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/math.h"

namespace eng {
namespace {

struct Note {
    float frequency = 0;  // 0 = rest
    int steps = 1;
};

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

std::vector<Note> Parse(const MusicVoice& voice, bool& bad) {
    std::vector<Note> notes;
    for (std::string_view token : Tokens(voice.notes)) {
        if (token == "-") {
            if (notes.empty())
                notes.push_back({});
            else
                ++notes.back().steps;
            continue;
        }
        float f = token == "." ? 0.0f : NoteFrequency(token);
        if (token != "." && f == 0) bad = true;
        notes.push_back({f, 1});
    }
    return notes;
}

// Drums need noise that does not repeat with the phase; a fixed seed keeps it deterministic.
struct NoiseSource {
    std::uint32_t state = 0x9e3779b9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state & 0xffff) / 32768.0f - 1.0f;
    }
};

float Oscillator(Wave wave, float phase, float duty, NoiseSource& noise) {
    switch (wave) {
        case Wave::Square:
            return phase < duty ? 0.6f : -0.6f;
        case Wave::Saw:
            return 1.0f - 2.0f * phase;
        case Wave::Sine:
            return std::sin(2 * kPi * phase);
        case Wave::Triangle:
            return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

}  // namespace

float NoteFrequency(std::string_view note) {
    static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note.size() > 3) return 0;
    char letter = note[0];
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kOffsets[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#' || note[i] == 'b') {
        semitone += note[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i != note.size() - 1 || note[i] < '0' || note[i] > '8') return 0;
    int midi = 12 * (note[i] - '0' + 1) + semitone;
    return 440.0f * std::exp2((midi - 69) / 12.0f);
}

SoundBuffer RenderMusic(const MusicScore& score, int rate, const std::atomic<bool>* stop) {
    SoundBuffer out;
    out.sampleRate = rate;
    const double stepSamples = score.StepSeconds() * rate;
    bool bad = false;
    std::vector<std::vector<Note>> voices;
    std::size_t totalSteps = 0;
    for (const MusicVoice& v : score.voices) {
        voices.push_back(Parse(v, bad));
        std::size_t steps = 0;
        for (const Note& n : voices.back()) steps += n.steps;
        totalSteps = std::max(totalSteps, steps);
    }
    if (bad) Log::Warning("Music \"" + score.name + "\" has notes it cannot read; they rest.");

    const auto length = static_cast<std::size_t>(totalSteps * stepSamples);
    std::vector<float> mix(length, 0.0f);
    for (std::size_t vi = 0; vi < voices.size(); ++vi) {
        const MusicVoice& voice = score.voices[vi];
        const auto release = static_cast<std::size_t>(voice.release * rate) + 1;
        const std::size_t attack = rate / 200 + 1;  // 5 ms: no clicks at note starts
        const float decayPerSample = voice.decay > 0 ? std::exp(-1.0f / (voice.decay * rate)) : 1;
        NoiseSource noise;
        std::size_t step = 0;
        for (const Note& n : voices[vi]) {
            if (stop && stop->load(std::memory_order_relaxed)) return SoundBuffer{};
            const auto begin = static_cast<std::size_t>(step * stepSamples);
            step += n.steps;
            const auto end = std::min(length, static_cast<std::size_t>(step * stepSamples));
            if (n.frequency <= 0) continue;
            float phase = 0, level = 1;
            const float inc = n.frequency / rate;
            for (std::size_t s = begin; s < end; ++s) {
                std::size_t k = s - begin, left = end - s;
                float env = std::min({1.0f, float(k) / attack, float(left) / release});
                mix[s] +=
                    Oscillator(voice.wave, phase, voice.duty, noise) * env * level * voice.volume;
                level *= decayPerSample;
                phase += inc;
                phase -= std::floor(phase);
            }
        }
    }
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    const float gain = peak > 0.95f ? 0.95f / peak : 1.0f;
    out.samples.reserve(length);
    for (float v : mix) out.samples.push_back(static_cast<std::int16_t>(v * gain * 32767.0f));
    return out;
}

}  // namespace eng
