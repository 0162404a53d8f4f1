#include "content/sounds/sound_library.h"

namespace cd::content {
namespace {

using eng::SynthParams;
using eng::Wave;

// Short builders keep each group to one readable line of its distinctive values.
SynthParams Tone(Wave wave, float frequency, float sustain, float decay, float slide = 0) {
    SynthParams p;
    p.wave = wave;
    p.frequency = frequency;
    p.sustain = sustain;
    p.decay = decay;
    p.slide = slide;
    return p;
}

// The same sound a little higher or lower, so repeats do not sound mechanical.
std::vector<SynthParams> Pitched(SynthParams p, std::initializer_list<float> factors) {
    std::vector<SynthParams> out;
    std::uint32_t seed = p.seed;
    for (float f : factors) {
        SynthParams v = p;
        v.frequency *= f;
        v.seed = seed++;
        out.push_back(v);
    }
    return out;
}

SynthParams With(SynthParams p, void (*tweak)(SynthParams&)) {
    tweak(p);
    return p;
}

std::vector<SoundGroupDef> Build() {
    std::vector<SoundGroupDef> g;
    // Movement: a bright rising blip for the jump, a soft low thump for the landing.
    g.push_back({"SFX_Jump", Pitched(With(Tone(Wave::Square, 320, 0.04f, 0.12f, 3.0f),
                                          [](SynthParams& p) {
                                              p.duty = 0.3f;
                                              p.volume = 0.35f;
                                          }),
                                     {1.0f, 1.06f, 0.94f})});
    g.push_back({"SFX_Land", Pitched(With(Tone(Wave::Noise, 180, 0.02f, 0.10f, -2.0f),
                                          [](SynthParams& p) {
                                              p.lowPass = 900;
                                              p.volume = 0.45f;
                                          }),
                                     {1.0f, 0.9f})});
    // Weapons.
    g.push_back({"shoot", Pitched(With(Tone(Wave::Square, 900, 0.03f, 0.14f, -5.0f),
                                       [](SynthParams& p) {
                                           p.duty = 0.2f;
                                           p.punch = 0.4f;
                                       }),
                                  {1.0f, 1.08f, 0.93f})});
    g.push_back(
        {"shoot sniper", {With(Tone(Wave::Saw, 1400, 0.02f, 0.35f, -4.0f), [](SynthParams& p) {
             p.punch = 0.8f;
             p.highPass = 300;
             p.volume = 0.45f;
         })}});
    g.push_back({"reload", {With(Tone(Wave::Square, 220, 0.02f, 0.05f), [](SynthParams& p) {
                     p.arpeggioTime = 0.035f;
                     p.arpeggioFactor = 0.75f;
                     p.duty = 0.15f;
                     p.volume = 0.3f;
                 })}});
    g.push_back({"hit rock", Pitched(With(Tone(Wave::Noise, 1200, 0.01f, 0.09f, -3.0f),
                                          [](SynthParams& p) {
                                              p.highPass = 600;
                                              p.volume = 0.35f;
                                          }),
                                     {1.0f, 1.15f})});
    g.push_back({"hit fighter", Pitched(With(Tone(Wave::Saw, 260, 0.05f, 0.18f, -3.5f),
                                             [](SynthParams& p) {
                                                 p.punch = 0.6f;
                                                 p.lowPass = 3000;
                                             }),
                                        {1.0f, 1.1f, 0.9f})});
    g.push_back({"die", {With(Tone(Wave::Square, 440, 0.1f, 0.7f, -2.5f), [](SynthParams& p) {
                     p.vibratoDepth = 0.08f;
                     p.vibratoSpeed = 9;
                     p.volume = 0.45f;
                 })}});
    g.push_back({"explosion", {With(Tone(Wave::Noise, 90, 0.12f, 0.8f, -0.8f), [](SynthParams& p) {
                     p.punch = 0.9f;
                     p.lowPass = 1800;
                     p.volume = 0.6f;
                 })}});
    // Crates.
    g.push_back({"crate destroy", Pitched(With(Tone(Wave::Noise, 420, 0.03f, 0.22f, -2.0f),
                                               [](SynthParams& p) {
                                                   p.punch = 0.5f;
                                                   p.lowPass = 2500;
                                               }),
                                          {1.0f, 0.88f, 1.12f})});
    g.push_back({"intro crate brake 1",
                 {With(Tone(Wave::Noise, 300, 0.05f, 0.35f, -1.5f), [](SynthParams& p) {
                     p.lowPass = 1500;
                     p.punch = 0.7f;
                 })}});
    g.push_back({"intro crate brake 2",
                 {With(Tone(Wave::Noise, 520, 0.04f, 0.3f, -2.5f), [](SynthParams& p) {
                     p.lowPass = 2200;
                     p.punch = 0.6f;
                     p.seed = 7;
                 })}});
    g.push_back({"heal", {With(Tone(Wave::Sine, 520, 0.12f, 0.25f, 1.5f), [](SynthParams& p) {
                     p.vibratoDepth = 0.03f;
                     p.vibratoSpeed = 14;
                     p.arpeggioTime = 0.1f;
                     p.arpeggioFactor = 1.5f;
                     p.volume = 0.5f;
                 })}});
    // Supershots.
    g.push_back(
        {"received supershot", {With(Tone(Wave::Square, 523, 0.08f, 0.25f), [](SynthParams& p) {
             p.arpeggioTime = 0.07f;
             p.arpeggioFactor = 1.335f;
             p.duty = 0.4f;
             p.volume = 0.35f;
         })}});
    g.push_back({"use supershot", {With(Tone(Wave::Saw, 300, 0.1f, 0.3f, 4.0f), [](SynthParams& p) {
                     p.punch = 0.5f;
                     p.lowPass = 4000;
                     p.volume = 0.4f;
                 })}});
    g.push_back(
        {"switch supershot", {With(Tone(Wave::Triangle, 700, 0.03f, 0.06f), [](SynthParams& p) {
             p.arpeggioTime = 0.03f;
             p.arpeggioFactor = 1.25f;
             p.volume = 0.5f;
         })}});
    g.push_back(
        {"shield out", {With(Tone(Wave::Triangle, 900, 0.05f, 0.4f, -3.0f), [](SynthParams& p) {
             p.vibratoDepth = 0.15f;
             p.vibratoSpeed = 20;
             p.volume = 0.5f;
         })}});
    g.push_back({"teleport in", {With(Tone(Wave::Sine, 200, 0.05f, 0.3f, 6.0f), [](SynthParams& p) {
                     p.vibratoDepth = 0.2f;
                     p.vibratoSpeed = 30;
                     p.volume = 0.5f;
                 })}});
    g.push_back(
        {"teleport out", {With(Tone(Wave::Sine, 1400, 0.05f, 0.3f, -6.0f), [](SynthParams& p) {
             p.vibratoDepth = 0.2f;
             p.vibratoSpeed = 30;
             p.volume = 0.5f;
         })}});
    g.push_back({"spawn", {With(Tone(Wave::Square, 260, 0.15f, 0.2f, 2.5f), [](SynthParams& p) {
                     p.attack = 0.05f;
                     p.dutySweep = 1.5f;
                     p.duty = 0.2f;
                     p.volume = 0.35f;
                 })}});
    g.push_back({"lose perk", {With(Tone(Wave::Saw, 330, 0.08f, 0.35f, -1.5f), [](SynthParams& p) {
                     p.arpeggioTime = 0.12f;
                     p.arpeggioFactor = 0.8f;
                     p.lowPass = 2000;
                 })}});
    // Results: a rising fanfare and a falling sigh.
    g.push_back({"win", {With(Tone(Wave::Square, 392, 0.3f, 0.4f), [](SynthParams& p) {
                     p.arpeggioTime = 0.15f;
                     p.arpeggioFactor = 1.5f;
                     p.vibratoDepth = 0.02f;
                     p.vibratoSpeed = 6;
                     p.duty = 0.35f;
                     p.volume = 0.35f;
                 })}});
    g.push_back(
        {"game over", {With(Tone(Wave::Triangle, 330, 0.3f, 0.6f, -0.7f), [](SynthParams& p) {
             p.arpeggioTime = 0.2f;
             p.arpeggioFactor = 0.84f;
             p.vibratoDepth = 0.04f;
             p.vibratoSpeed = 5;
             p.volume = 0.55f;
         })}});
    return g;
}

}  // namespace

const std::vector<SoundGroupDef>& SoundGroups() {
    static const std::vector<SoundGroupDef> groups = Build();
    return groups;
}

}  // namespace cd::content
