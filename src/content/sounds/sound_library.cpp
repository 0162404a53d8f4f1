#include "content/sounds/sound_library.h"

#include "platform/audio/sound_manager.h"

namespace cd::content {

const std::vector<MusicSetDef>& MusicSets() {
    // Each story set keeps its own turn, so each starts the story's themes at a different one:
    // the first level, then a boss after its own theme, do not open on the same tune.
    static const std::vector<MusicSetDef> sets = {
        {kVsMatchMusic, {"", {"VsMatchTheme", "VsMatchTheme2", "VsMatchTheme3"}}},
        {kStoryMatchMusic, {"", {"StoryMatchTheme", "StoryMatchTheme2", "StoryMatchTheme3"}}},
        {kBossMusic, {"BossTheme", {"StoryMatchTheme2", "StoryMatchTheme3", "StoryMatchTheme"}}},
        {kWizardMusic,
         {"WizardTheme", {"StoryMatchTheme3", "StoryMatchTheme", "StoryMatchTheme2"}}},
    };
    return sets;
}

void RegisterSounds(eng::SoundManager& manager) {
    for (const SoundGroupDef& g : SoundGroups()) manager.RegisterGroup(g.name, g.variations);
    for (const eng::MusicScore& s : MusicScores()) manager.RegisterMusic(s);
    for (const MusicSetDef& s : MusicSets()) manager.RegisterMusicSet(s.name, s.set);
}

}  // namespace cd::content
