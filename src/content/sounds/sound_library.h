#pragma once
// Every sound group and music theme of the game. Their synthesis parameters and music text are
// data under assets/sounds/: SoundGroups.json and MusicScores.json for the game's own, and a
// file of groups beside each supershot's and boss's ("supershots/ShieldSounds.json") that its
// definition registers, so adding one touches no shared file.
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

// Each scene's music. The menu plays one theme; every fight plays a set of themes in turn (see
// MusicSets), each over a minute, so a long session does not hear one tune over and over. The
// boss and wizard sets are for the story's boss fights (the wizard's own, and every other boss).
inline constexpr const char* kMenuMusic = "MenuTheme";
inline constexpr const char* kVsMatchMusic = "VsMatchMusic";
inline constexpr const char* kStoryMatchMusic = "StoryMatchMusic";
inline constexpr const char* kBossMusic = "BossMusic";
inline constexpr const char* kWizardMusic = "WizardMusic";

struct MusicSetDef {
    const char* name;
    eng::MusicSet set;
};
// Versus has its three themes; the story's three go round in every story fight, and a boss
// opens its fight with its own theme before they do.
const std::vector<MusicSetDef>& MusicSets();

inline constexpr const char* kSoundGroupsResource = "SoundGroups";
inline constexpr const char* kMusicScoresResource = "MusicScores";

// Held at namespace scope in a supershot's or a boss's file: the groups of its own data file
// (a resource of the same form as SoundGroups) join the game's.
struct SoundGroupsRegistration {
    explicit SoundGroupsRegistration(const char* resource);
};

// The packaged data, read once: the game's groups, then each registered file's in the order of
// their names. Missing or malformed data logs an error and leaves that file's groups out: the
// game plays on without those sounds.
const std::vector<SoundGroupDef>& SoundGroups();
const std::vector<eng::MusicScore>& MusicScores();
// Reads one data file's text; a malformed text logs one error line naming the fault and
// gives nothing.
std::optional<std::vector<SoundGroupDef>> ReadSoundGroups(std::string_view json);
std::optional<std::vector<eng::MusicScore>> ReadMusicScores(std::string_view json);
// Hands every group, score and set to the manager (synthesis happens on first use).
void RegisterSounds(eng::SoundManager& manager);

}  // namespace cd::content
