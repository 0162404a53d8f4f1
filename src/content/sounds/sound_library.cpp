#include "content/sounds/sound_library.h"

#include "platform/audio/sound_manager.h"

namespace cd::content {

const std::vector<MusicSetDef>& MusicSets() {
    static const std::vector<std::string> story = {"StoryMatchTheme", "StoryMatchTheme2",
                                                   "StoryMatchTheme3"};
    static const std::vector<MusicSetDef> sets = {
        {kVsMatchMusic, {"", {"VsMatchTheme", "VsMatchTheme2", "VsMatchTheme3"}}},
        {kStoryMatchMusic, {"", story}},
        {kBossMusic, {"BossTheme", story}},
        {kWizardMusic, {"WizardTheme", story}},
    };
    return sets;
}

void RegisterSounds(eng::SoundManager& manager) {
    for (const SoundGroupDef& g : SoundGroups()) manager.RegisterGroup(g.name, g.variations);
    for (const eng::MusicScore& s : MusicScores()) manager.RegisterMusic(s);
    for (const MusicSetDef& s : MusicSets()) manager.RegisterMusicSet(s.name, s.set);
}

}  // namespace cd::content
