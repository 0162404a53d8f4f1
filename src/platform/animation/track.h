#pragma once
// A track animates one value of one entity over a clip's time. It writes through a setter
// (a Binding), so any component's field can be animated without the animator knowing it.
#include <functional>
#include <string>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/graphics/image.h"
#include "platform/math.h"

namespace eng {

class Entity;

template <class T>
using Binding = std::function<void(Entity&, T)>;

// `ease` shapes the segment from this key to the next one.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

namespace detail {
inline float Blend(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Blend(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Color Blend(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
// Values without an in-between (activity, pictures) hold until the next key.
inline bool Blend(bool a, bool, float) {
    return a;
}
inline const Sprite* Blend(const Sprite* a, const Sprite*, float) {
    return a;
}
}  // namespace detail

class Track {
  public:
    virtual ~Track() = default;
    // The entity path from the animator's entity: "" for itself, "view" or "view/arm".
    std::string target;
    virtual void Apply(Entity& entity, float time) const = 0;
    virtual float EndTime() const = 0;
};

template <class T>
class KeyTrack : public Track {
  public:
    KeyTrack(std::string targetPath, Binding<T> setter, std::vector<Keyframe<T>> keyframes)
        : set(std::move(setter)), keys(std::move(keyframes)) {
        target = std::move(targetPath);
    }

    Binding<T> set;
    std::vector<Keyframe<T>> keys;  // in time order

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (time < keys[i].time) {
                const Keyframe<T>& a = keys[i - 1];
                float span = keys[i].time - a.time;
                float t = span > 0 ? (time - a.time) / span : 1.0f;
                return detail::Blend(a.value, keys[i].value, ApplyEase(a.ease, t));
            }
        }
        return keys.back().value;
    }
    void Apply(Entity& entity, float time) const override {
        if (set && !keys.empty()) set(entity, Evaluate(time));
    }
    float EndTime() const override { return keys.empty() ? 0.0f : keys.back().time; }
};

}  // namespace eng
