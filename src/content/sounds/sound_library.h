#pragma once
// Every sound group and music theme of the game. Their synthesis parameters and music text are
// data, assets/sounds/SoundGroups.json and assets/sounds/MusicScores.json: the one place to
// tune how the game sounds.
#include <optional>
#include <string>
#include <string_view>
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

// The themes, each over a minute before it repeats. The boss and wizard themes are for the
// story's boss fights (the wizard's own, and every other boss).
inline constexpr const char* kMenuMusic = "MenuTheme";
inline constexpr const char* kVsMatchMusic = "VsMatchTheme";
inline constexpr const char* kStoryMatchMusic = "StoryMatchTheme";
inline constexpr const char* kBossMusic = "BossTheme";
inline constexpr const char* kWizardMusic = "WizardTheme";

inline constexpr const char* kSoundGroupsResource = "SoundGroups";
inline constexpr const char* kMusicScoresResource = "MusicScores";

// The packaged data, read once. Missing or malformed data logs an error and leaves the list
// empty: the game plays on without those sounds.
const std::vector<SoundGroupDef>& SoundGroups();
const std::vector<eng::MusicScore>& MusicScores();
// Reads one data file's text; a malformed text logs one error line naming the fault and
// gives nothing.
std::optional<std::vector<SoundGroupDef>> ReadSoundGroups(std::string_view json);
std::optional<std::vector<eng::MusicScore>> ReadMusicScores(std::string_view json);
// Hands every group and score to the manager (synthesis happens on first use).
void RegisterSounds(eng::SoundManager& manager);

}  // namespace cd::content
