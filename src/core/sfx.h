#pragma once
// Named sound groups. Game code plays a group by name; the audio module gives each group its
// sound. Tests watch playedEvent to see which groups a rule plays.
#include <string>

#include "platform/event.h"

namespace cd {

struct Sfx {
    static void Play(const std::string& group);
    static inline eng::Event<const std::string&> playedEvent;
};

}  // namespace cd
