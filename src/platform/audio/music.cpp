#include "platform/audio/music.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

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

// The wave is a template argument so that a note's sample loop carries no switch.
template <Wave wave>
float Oscillator(float phase, float duty, NoiseSource& noise) {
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

namespace {

// One voice played into the mix block by block: where it is in its notes carries over between
// blocks, so a note split across two blocks sounds as if it were played in one go.
class VoicePlayer {
  public:
    VoicePlayer(const MusicVoice& voice, std::vector<Note> notes, int rate, double stepSamples,
                std::size_t length)
        : voice_(voice),
          notes_(std::move(notes)),
          rate_(rate),
          stepSamples_(stepSamples),
          length_(length),
          release_(static_cast<std::size_t>(voice.release * rate) + 1),
          attack_(rate / 200 + 1),  // 5 ms: no clicks at note starts
          decayPerSample_(voice.decay > 0 ? std::exp(-1.0f / (voice.decay * rate)) : 1) {}

    // Adds the voice's samples [from, to) to `mix`, which starts at sample `from`. False once
    // `stop` is set, checked at each note.
    bool AddTo(float* mix, std::size_t from, std::size_t to, const std::atomic<bool>* stop) {
        while (note_ < notes_.size()) {
            const Note& n = notes_[note_];
            const auto begin = static_cast<std::size_t>(step_ * stepSamples_);
            if (begin >= to) return true;
            if (begin >= from && stop && stop->load(std::memory_order_relaxed)) return false;
            const auto end =
                std::min(length_, static_cast<std::size_t>((step_ + n.steps) * stepSamples_));
            if (n.frequency > 0) Play(n, begin, end, mix, from, to);
            if (end > to) return true;
            step_ += n.steps;
            ++note_;
            phase_ = 0;
            level_ = 1;
        }
        return true;
    }

  private:
    void Play(const Note& n, std::size_t begin, std::size_t end, float* mix, std::size_t from,
              std::size_t to) {
        switch (voice_.wave) {
            case Wave::Square:
                return Play<Wave::Square>(n, begin, end, mix, from, to);
            case Wave::Saw:
                return Play<Wave::Saw>(n, begin, end, mix, from, to);
            case Wave::Sine:
                return Play<Wave::Sine>(n, begin, end, mix, from, to);
            case Wave::Triangle:
                return Play<Wave::Triangle>(n, begin, end, mix, from, to);
            case Wave::Noise:
                return Play<Wave::Noise>(n, begin, end, mix, from, to);
        }
    }

    template <Wave wave>
    void Play(const Note& n, std::size_t begin, std::size_t end, float* mix, std::size_t from,
              std::size_t to) {
        const float inc = n.frequency / rate_;
        for (std::size_t s = std::max(begin, from); s < std::min(end, to); ++s) {
            std::size_t k = s - begin, left = end - s;
            float env = std::min({1.0f, float(k) / attack_, float(left) / release_});
            mix[s - from] +=
                Oscillator<wave>(phase_, voice_.duty, noise_) * env * level_ * voice_.volume;
            level_ *= decayPerSample_;
            phase_ += inc;
            if (phase_ >= 1) phase_ -= 1;  // a note's step is under one cycle a sample
        }
    }

    const MusicVoice& voice_;
    std::vector<Note> notes_;
    int rate_;
    double stepSamples_;
    std::size_t length_;
    std::size_t release_, attack_;
    float decayPerSample_;
    NoiseSource noise_;
    std::size_t note_ = 0, step_ = 0;  // the note playing, and the steps before it
    float phase_ = 0, level_ = 1;
};

// Mixes every voice, a block at a time, and writes the mix at `gain` as 16-bit samples; the
// whole float mix is never held, only one block of it. Returns the loudest mixed sample, or a
// negative value once `stop` is set.
float RenderBlocks(const MusicScore& score, const std::vector<std::vector<Note>>& notes, int rate,
                   std::size_t length, float gain, std::vector<std::int16_t>& out,
                   const std::atomic<bool>* stop) {
    constexpr std::size_t kBlock = 16384;
    std::vector<VoicePlayer> players;
    players.reserve(notes.size());
    for (std::size_t vi = 0; vi < notes.size(); ++vi)
        players.emplace_back(score.voices[vi], notes[vi], rate, score.StepSeconds() * rate, length);
    out.resize(length);
    std::vector<float> mix(std::min(kBlock, length));
    float peak = 0;
    for (std::size_t from = 0; from < length; from += kBlock) {
        const std::size_t to = std::min(length, from + kBlock);
        std::fill(mix.begin(), mix.end(), 0.0f);
        for (VoicePlayer& p : players)
            if (!p.AddTo(mix.data(), from, to, stop)) return -1;
        for (std::size_t s = from; s < to; ++s) {
            const float v = mix[s - from];
            peak = std::max(peak, std::fabs(v));
            out[s] = static_cast<std::int16_t>(v * gain * 32767.0f);
        }
    }
    return peak;
}

}  // namespace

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

    // The gain needs the loudest sample of the whole mix. The themes stay under the limit, so a
    // first pass at full gain is usually the answer; a score that goes over is played again,
    // scaled down.
    const auto length = static_cast<std::size_t>(totalSteps * stepSamples);
    float peak = RenderBlocks(score, voices, rate, length, 1.0f, out.samples, stop);
    if (peak > 0.95f)
        peak = RenderBlocks(score, voices, rate, length, 0.95f / peak, out.samples, stop);
    if (peak < 0) return SoundBuffer{};
    return out;
}

}  // namespace eng
