#pragma once
// Named sound groups. Game code plays a group by name; the audio module gives each group its
// sound. Tests watch playedEvent to see which groups a rule plays.
#include <string>

#include "platform/event.h"
#include "platform/math.h"

namespace cd {

struct Sfx {
    // How far a sound at the edge of the arena's view leans to its side: gently, so a shot
    // tells by ear which side fired without leaving the other ear empty.
    static constexpr float kEdgePan = 0.3f;

    static void Play(const std::string& group);
    // Played from a place in the arena, panned toward it (centred with no arena view).
    static void PlayAt(const std::string& group, eng::Vec2 at);
    // The pan of a place: -kEdgePan at the view's left edge (and beyond) to kEdgePan at its
    // right.
    static float PanAt(eng::Vec2 at);
    // Raised by every Play. A service of the runtime, not of a scene: a test watching the
    // sounds of a match scene subscribes before it loads the scene.
    static eng::Event<const std::string&>& playedEvent();
};

}  // namespace cd
