#include "core/sfx.h"

#include "platform/audio/sound_manager.h"
#include "platform/runtime.h"

namespace cd {

namespace {
struct SfxEvents {
    eng::Event<const std::string&> played;
};
}  // namespace

void Sfx::Play(const std::string& group) {
    eng::SoundManager::Instance().Play(group);
    playedEvent().Raise(group);
}

eng::Event<const std::string&>& Sfx::playedEvent() {
    return eng::Runtime::Current().Service<SfxEvents>().played;
}

}  // namespace cd
