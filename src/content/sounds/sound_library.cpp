#include "content/sounds/sound_library.h"

#include "platform/audio/sound_manager.h"

namespace cd::content {

void RegisterSounds(eng::SoundManager& manager) {
    for (const SoundGroupDef& g : SoundGroups()) manager.RegisterGroup(g.name, g.variations);
    for (const eng::MusicScore& s : MusicScores()) manager.RegisterMusic(s);
}

}  // namespace cd::content
