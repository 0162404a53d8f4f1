/*
 * Plays a character's hops as one precomputed clip, with no physics. The root carries the position
 * and the turn while its child Look carries the picture and the squash, so the stretching leaves
 * the path alone. Each hop starts where the one before it landed, so the list must be in time
 * order.
 */
#include "content/narrative/cast.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/art/art.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/sprite_renderer.h"

namespace cd::content {

namespace {

using eng::Vec2;

std::shared_ptr<const eng::AnimatorController> HopController(const CastMember& m) {
    std::vector<eng::Keyframe<float>> x{{0, m.start.x}}, y{{0, m.start.y}}, turn{{0, 0}};
    const float s = m.scale;
    std::vector<eng::Keyframe<Vec2>> squash{{0, {s, s}}};
    Vec2 from = m.start;
    float angle = 0;
    for (const Hop& hop : m.hops) {
        const float land = hop.at + hop.time;
        // With height above 0 both roots below are of positive numbers. A hop from -3.8 to -0.8
        // with height 2.5 and time 0.8 peaks at 1.7; the roots of 5.5 and 2.5 are about 2.35 and
        // 1.58, so the rise takes 0.48 s and the fall 0.32.
        const float peak = std::max(from.y, hop.to.y) + hop.height;
        // Under gravity the time to rise or fall goes with the root of the height.
        const float up = std::sqrt(peak - from.y), down = std::sqrt(peak - hop.to.y);
        const float rise = hop.time * up / (up + down);
        x.insert(x.end(), {{hop.at, from.x}, {land, hop.to.x}});
        y.insert(y.end(), {{hop.at, from.y, eng::Ease::OutQuad},
                           {hop.at + rise, peak, eng::Ease::InQuad},
                           {land, hop.to.y}});
        turn.insert(turn.end(), {{hop.at, angle}, {land, angle + hop.spin}});
        // These keys run from 0.12 s before the take-off to 0.25 s after the landing, so hops need
        // 0.37 s between them to keep the keys in order. The factors include s because the track
        // sets Look's whole scale.
        squash.insert(squash.end(), {{hop.at - 0.12f, {s, s}},
                                     {hop.at, {1.2f * s, 0.8f * s}},
                                     {hop.at + 0.12f, {0.85f * s, 1.2f * s}},
                                     {land, {0.9f * s, 1.1f * s}},
                                     {land + 0.06f, {1.25f * s, 0.75f * s}},
                                     {land + 0.25f, {s, s}}});
        from = hop.to;
        angle += hop.spin;
    }
    auto clip = std::make_shared<eng::AnimationClip>("Hops");
    clip->Add<float>("", eng::anim::PositionX(), std::move(x));
    clip->Add<float>("", eng::anim::PositionY(), std::move(y));
    clip->Add<float>("", eng::anim::Rotation(), std::move(turn));
    clip->Add<Vec2>("Look", eng::anim::Scale(), std::move(squash));
    auto c = std::make_shared<eng::AnimatorController>();
    c->Layer().State("Hops", clip);
    return c;
}

}  // namespace

eng::Template CastTemplate(CastMember member) {
    return {member.name, [member](eng::Entity& root) {
                root.localPosition = member.start;
                root.mirrored = member.facesLeft;
                eng::Entity& look = root.AddChild("Look");
                look.localScale = {member.scale, member.scale};
                look.AddComponent<eng::SpriteRenderer>(Art::Sprite(member.sprite), member.layer);
                root.AddComponent<eng::Animator>(HopController(member));
            }};
}

}  // namespace cd::content
