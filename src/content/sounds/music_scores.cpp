#include "content/sounds/sound_library.h"
#include "platform/audio/sound_manager.h"

namespace cd::content {
namespace {

using eng::MusicScore;
using eng::MusicVoice;
using eng::Wave;

// Four bars of eighth notes per voice; equal lengths make the loops seamless.
MusicScore Menu() {
    MusicScore s;
    s.name = kMenuMusic;
    s.bpm = 112;
    s.stepsPerBeat = 2;
    s.voices = {
        {Wave::Square, 0.16f, 0.35f, 0.04f, 0,
         "E5 - G5 E5 D5 - C5 -  D5 - E5 D5 B4 - G4 -  C5 - E5 C5 A4 - C5 -  A4 - C5 A4 G4 - - -"},
        {Wave::Triangle, 0.30f, 0.5f, 0.03f, 0,
         "C3 - G3 - C3 - G3 -  G2 - D3 - G2 - D3 -  A2 - E3 - A2 - E3 -  F2 - C3 - F2 - C3 -"},
        {Wave::Noise, 0.05f, 0.5f, 0.01f, 0.03f,
         ". . C8 . . . C8 .  . . C8 . . . C8 .  . . C8 . . . C8 .  . . C8 . . . C8 C8"},
    };
    return s;
}

MusicScore Match() {
    MusicScore s;
    s.name = kMatchMusic;
    s.bpm = 150;
    s.stepsPerBeat = 2;
    s.voices = {
        {Wave::Square, 0.13f, 0.25f, 0.03f, 0,
         "A4 C5 E5 C5 A4 C5 E5 A5  F4 A4 C5 A4 F4 A4 C5 F5  "
         "C5 E5 G5 E5 C5 E5 G5 C6  B4 D5 G5 D5 B4 D5 G5 B5"},
        {Wave::Triangle, 0.32f, 0.5f, 0.03f, 0,
         "A2 - A2 A3 A2 - A2 A3  F2 - F2 F3 F2 - F2 F3  C3 - C3 C4 C3 - C3 C4  G2 - G2 G3 G2 - G2 "
         "G3"},
        {Wave::Noise, 0.08f, 0.5f, 0.01f, 0.04f,
         "C4 . C8 . C4 . C8 C8  C4 . C8 . C4 . C8 C8  C4 . C8 . C4 . C8 C8  C4 . C8 . C4 C8 C8 C8"},
    };
    return s;
}

}  // namespace

const std::vector<MusicScore>& MusicScores() {
    static const std::vector<MusicScore> scores = {Menu(), Match()};
    return scores;
}

void RegisterSounds(eng::SoundManager& manager) {
    for (const SoundGroupDef& g : SoundGroups()) manager.RegisterGroup(g.name, g.variations);
    for (const MusicScore& s : MusicScores()) manager.RegisterMusic(s);
}

}  // namespace cd::content
