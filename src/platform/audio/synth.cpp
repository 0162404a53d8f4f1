/*
 * Builds an effect one sample at a time. Each step moves the pitch (arpeggio, slide, vibrato),
 * advances a phase that runs from 0 to 1 per period, reads the wave at that phase, then applies
 * the low-pass, the high-pass, the envelope and the volume. The results are kept as floats until
 * the loudest is known, and only then scaled and turned into 16-bit samples.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/math.h"

namespace eng {
namespace {

// Our own noise source: the game's random stream must not shift when a sound is synthesized.
struct Noise {
    std::uint32_t state;
    // An xorshift step, which would stay at zero for ever from a zero state; Synthesize therefore
    // replaces a seed of 0 with 1. The low 24 bits are mapped to -1 up to just under 1, so
    // 0x800000 gives 0.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state & 0xffffff) / float(0x800000) - 1.0f;
    }
};

// A one-pole filter coefficient for a cutoff in hertz.
float PoleCoefficient(float cutoff, int rate) {
    // Near 0 the filter follows its input slowly, near 1 almost at once: 1000 Hz at a rate of
    // 44100 gives about 0.13.
    return 1.0f - std::exp(-2.0f * kPi * cutoff / float(rate));
}

// Each stage subtracts its length from t, so the next one counts from its own start. With a punch
// of 0.5 the level is 1.5 as the sustain begins and 1.25 halfway through; half of the decay leaves
// 0.25.
float Envelope(const SynthParams& p, float t) {
    if (t < p.attack) return p.attack > 0 ? t / p.attack : 1.0f;
    t -= p.attack;
    if (t < p.sustain) {
        float boost = p.sustain > 0 ? p.punch * (1.0f - t / p.sustain) : 0.0f;
        return 1.0f + boost;
    }
    t -= p.sustain;
    if (p.decay <= 0) return 0.0f;
    float x = 1.0f - t / p.decay;
    return x > 0 ? x * x : 0.0f;  // a squared fall sounds natural
}

}  // namespace

SoundBuffer Synthesize(const SynthParams& p, int rate) {
    SoundBuffer out;
    out.sampleRate = rate;
    const float total =
        std::max(0.0f, p.attack) + std::max(0.0f, p.sustain) + std::max(0.0f, p.decay);
    const auto count = static_cast<std::size_t>(total * rate);
    out.samples.reserve(count);

    std::vector<float> wave;
    wave.reserve(count);
    Noise noise{p.seed ? p.seed : 1u};
    float noiseValue = noise.Next();
    float phase = 0;
    float frequency = p.frequency;
    float slide = p.slide;
    float duty = p.duty;
    bool arpeggioDone = p.arpeggioTime <= 0;
    const float lowK = p.lowPass > 0 ? PoleCoefficient(p.lowPass, rate) : 1.0f;
    const float highK = p.highPass > 0 ? PoleCoefficient(p.highPass, rate) : 0.0f;
    float lowState = 0, highState = 0;
    const float dt = 1.0f / rate;

    for (std::size_t i = 0; i < count; ++i) {
        const float t = i * dt;
        if (!arpeggioDone && t >= p.arpeggioTime) {
            frequency *= p.arpeggioFactor;
            arpeggioDone = true;
        }
        slide += p.deltaSlide * dt;
        // Slide counts octaves, so a steady -1 takes 440 Hz to about 311 Hz in half a second, at
        // whatever sample rate.
        frequency *= std::exp2(slide * dt);
        if (frequency < p.minFrequency) break;
        duty = Mathf::Clamp(duty + p.dutySweep * dt, 0.05f, 0.95f);
        // Vibrato bends a copy, so it neither builds up in the frequency nor trips the floor
        // above.
        float f = frequency;
        if (p.vibratoDepth > 0) f *= 1.0f + p.vibratoDepth * std::sin(2 * kPi * p.vibratoSpeed * t);

        float previous = phase;
        phase += f * dt;
        phase -= std::floor(phase);
        float v = 0;
        switch (p.wave) {
            case Wave::Square:
                v = phase < duty ? 0.6f : -0.6f;
                break;
            case Wave::Saw:
                v = 1.0f - 2.0f * phase;
                break;
            case Wave::Sine:
                v = std::sin(2 * kPi * phase);
                break;
            case Wave::Triangle:
                v = phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
                break;
            case Wave::Noise:
                // A new value twice per period, so pitch still shapes the noise.
                if (std::floor(previous * 2) != std::floor(phase * 2) || phase < previous)
                    noiseValue = noise.Next();
                v = noiseValue;
                break;
        }
        lowState += lowK * (v - lowState);
        v = lowState;
        // The high-pass is a second low-pass whose output is taken away from the signal.
        if (highK > 0) {
            highState += highK * (v - highState);
            v -= highState;
        }
        wave.push_back(v * Envelope(p, t) * p.volume);
    }

    // Scale down (never up) so the loudest sample stays clear of the 16-bit limit.
    float peak = 0;
    for (float v : wave) peak = std::max(peak, std::fabs(v));
    // A peak of 1.9 gives a gain of 0.5, while a peak of 0.4 is left alone.
    const float gain = peak > 0.95f ? 0.95f / peak : 1.0f;
    for (float v : wave) out.samples.push_back(static_cast<std::int16_t>(v * gain * 32767.0f));
    return out;
}

}  // namespace eng
