#pragma once
// Every sound group and music loop of the game, as synthesis parameters and music text.
// This is the one place to tune how the game sounds.
#include <string>
#include <vector>

#include "platform/audio/music.h"
#include "platform/audio/synth_params.h"

namespace eng {
class SoundManager;
}

namespace cd::content {

struct SoundGroupDef {
    std::string name;
    std::vector<eng::SynthParams> variations;
};

inline constexpr const char* kMenuMusic = "MenuTheme";
inline constexpr const char* kMatchMusic = "MatchTheme";

const std::vector<SoundGroupDef>& SoundGroups();
const std::vector<eng::MusicScore>& MusicScores();
// Hands every group and score to the manager (synthesis happens on first use).
void RegisterSounds(eng::SoundManager& manager);

}  // namespace cd::content
