#pragma once
// An animation clip: tracks of keyframes and named events at clip times. Clips are data,
// authored in code in the content and shared by every animator that plays them.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/track.h"

namespace eng {

struct AnimationEvent {
    float time = 0;
    std::string name;  // the receiving operation, e.g. "ON_DONE_CLOSE_ANIM"
};

class AnimationClip {
  public:
    std::string name;
    bool loop = false;
    float length = 0;  // 0: the time of the last key or event
    std::vector<std::unique_ptr<Track>> tracks;
    std::vector<AnimationEvent> events;  // kept in time order

    explicit AnimationClip(std::string clipName = {}, bool looping = false)
        : name(std::move(clipName)), loop(looping) {}

    template <class T>
    AnimationClip& Add(std::string target, Binding<T> set, std::vector<Keyframe<T>> keys) {
        tracks.push_back(
            std::make_unique<KeyTrack<T>>(std::move(target), std::move(set), std::move(keys)));
        return *this;
    }
    AnimationClip& Event(float time, std::string eventName);
    float Length() const;
};

}  // namespace eng
