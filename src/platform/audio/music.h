#pragma once
// Music sequenced from text. Each voice is a line of space-separated steps:
//   "C4" a note (letters A-G, an optional '#' or 'b', an octave 0-8), "-" holds the note
//   before, "." is a rest. Every voice shares the tempo; the loop is as long as the longest
//   voice, so a score whose voices have equal step counts loops without a seam.
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound_buffer.h"
#include "platform/audio/synth_params.h"

namespace eng {

struct MusicVoice {
    Wave wave = Wave::Square;
    float volume = 0.2f;
    float duty = 0.5f;
    float release = 0.05f;  // seconds of fade at the end of each note
    float decay = 0;        // seconds for a note to fall to a third (0 = held at full level)
    std::string notes;
};

struct MusicScore {
    std::string name;
    float bpm = 120;
    int stepsPerBeat = 4;
    std::vector<MusicVoice> voices;

    float StepSeconds() const { return 60.0f / (bpm * stepsPerBeat); }
};

// Themes the sound manager plays one after another, each once through, with the usual fades
// between them. The turn is kept for the process: the set's next match goes on from the theme
// after the last one begun. A `lead` (a boss's own theme) opens every start of the set before the
// turn goes on.
struct MusicSet {
    std::string lead;
    std::vector<std::string> themes;
};

// The frequency of a note name such as "A4" (440) or "C#5"; 0 for anything else.
float NoteFrequency(std::string_view note);
// Unknown tokens are rests, with one warning per score. Once `stop` is set, the rendering
// gives up at its next note and returns no samples.
SoundBuffer RenderMusic(const MusicScore& score, int sampleRate = SoundBuffer::kSampleRate,
                        const std::atomic<bool>* stop = nullptr);

}  // namespace eng
