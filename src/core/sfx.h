#pragma once
// Named sound groups. Game code plays a group by name; the audio module gives each group its
// sound. Tests watch playedEvent to see which groups a rule plays.
#include <string>

#include "platform/event.h"

namespace cd {

struct Sfx {
    static void Play(const std::string& group);
    // Raised by every Play. A service of the runtime, not of a scene: a test watching the
    // sounds of a match scene subscribes before it loads the scene.
    static eng::Event<const std::string&>& playedEvent();
};

}  // namespace cd
