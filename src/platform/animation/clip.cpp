/*
 * Keeps a clip's events in time order as they are added and works out how long the clip lasts.
 */
#include "platform/animation/clip.h"

#include <algorithm>

namespace eng {

AnimationClip& AnimationClip::Event(float time, std::string eventName) {
    AnimationEvent e{time, std::move(eventName)};
    // upper_bound lands after events of equal time, so ties stay in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

float AnimationClip::Length() const {
    if (length > 0) return length;
    float end = 0;
    for (auto& t : tracks) end = std::max(end, t->EndTime());
    for (auto& e : events) end = std::max(end, e.time);
    return end;
}

}  // namespace eng
