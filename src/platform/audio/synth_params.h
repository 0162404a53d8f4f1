#pragma once
// The parameters of one synthesized effect, in the manner of the classic sfxr generator but in
// plain units (seconds, hertz), so content authors can read and tune them.
#include <cstdint>

namespace eng {

enum class Wave : std::uint8_t { Square, Saw, Sine, Triangle, Noise };

struct SynthParams {
    Wave wave = Wave::Square;
    // Envelope, seconds: rise to full, hold (with an optional punch boost), fall to silence.
    float attack = 0.0f;
    float sustain = 0.1f;
    float punch = 0.0f;  // 0..1 extra level at the start of the sustain, fading over it
    float decay = 0.2f;
    // Pitch: start frequency, slide in octaves per second (and its change per second), and a
    // floor below which the sound is cut (a falling sweep ends there).
    float frequency = 440.0f;
    float slide = 0.0f;
    float deltaSlide = 0.0f;
    float minFrequency = 20.0f;
    // Vibrato: depth as a fraction of the frequency, speed in hertz.
    float vibratoDepth = 0.0f;
    float vibratoSpeed = 0.0f;
    // Arpeggio: after `arpeggioTime` seconds the pitch jumps by the factor (0 = never).
    float arpeggioTime = 0.0f;
    float arpeggioFactor = 1.0f;
    // Square duty cycle 0..1 (0.5 = even) and its sweep per second.
    float duty = 0.5f;
    float dutySweep = 0.0f;
    // One-pole filters, cutoff in hertz (0 = off).
    float lowPass = 0.0f;
    float highPass = 0.0f;
    float volume = 0.5f;  // peak level 0..1 before the final soft limit
    // Seeds the noise wave, so the same parameters always give the same samples.
    std::uint32_t seed = 1;
};

}  // namespace eng
