#include "core/sfx.h"

#include "platform/audio/sound_manager.h"

namespace cd {

void Sfx::Play(const std::string& group) {
    eng::SoundManager::Instance().Play(group);
    playedEvent.Raise(group);
}

}  // namespace cd
