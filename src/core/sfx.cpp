/*
 * Forwards a named group to the sound manager, then announces it on an event held by a runtime
 * service. Placed sounds first get a pan from the current arena view.
 */
#include "core/sfx.h"

#include <algorithm>

#include "core/arena_view.h"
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

float Sfx::PanAt(eng::Vec2 at) {
    const IArenaView* view = IArenaView::Current();
    if (!view || view->Width() <= 0) return 0;
    // With Width() 10 and the view at x = 0, a sound at x = 5 pans 0.3 * 0.5 = 0.15.
    return kEdgePan * std::clamp((at.x - view->Position().x) / view->Width(), -1.0f, 1.0f);
}

void Sfx::PlayAt(const std::string& group, eng::Vec2 at) {
    eng::SoundManager::Instance().Play(group, PanAt(at));
    playedEvent().Raise(group);
}

eng::Event<const std::string&>& Sfx::playedEvent() {
    return eng::Runtime::Current().Service<SfxEvents>().played;
}

}  // namespace cd
