#pragma once
// Turns effect parameters and music text into samples. Pure functions of their input: the
// same parameters always give the same buffer, whatever the game's random state.
#include <string_view>

#include "platform/audio/sound_buffer.h"
#include "platform/audio/synth_params.h"

namespace eng {

// Length: attack + sustain + decay seconds (shorter when the pitch falls below the floor).
SoundBuffer Synthesize(const SynthParams& params, int sampleRate = SoundBuffer::kSampleRate);

}  // namespace eng
