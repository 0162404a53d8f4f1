/*
 * Builds three pieces of scenery on the entity it is given: a lightning bolt, a circle of runes
 * and a stream of wind. Bolt and circle each put their picture on a child "pic" and run an
 * animator whose clips find that child by name, so renaming it would cut the clips off. Their
 * controllers are made on the first build and shared by later ones. The wind has no animator, just
 * a particle system that waits to be played.
 */
#include "content/bosses/wizzard_stage.h"

#include <memory>
#include <string>

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"

namespace cd::content {
namespace {

// A controller whose hidden state waits for `trigger` and whose shown clip returns to it.
std::shared_ptr<const eng::AnimatorController> HiddenUntil(
    const std::string& trigger, std::shared_ptr<eng::AnimationClip> shown) {
    // Sets the alpha itself, so the picture is gone in this state whatever value the shown clip
    // ended on.
    auto hidden = std::make_shared<eng::AnimationClip>("Hidden");
    hidden->Add<float>("pic", eng::anim::Alpha(&eng::SpriteRenderer::color), {{0, 0}});
    auto c = std::make_shared<eng::AnimatorController>();
    // The state is filed under the clip's own name, and both transitions refer to it by that name.
    c->Layer()
        .State("Hidden", hidden)
        .State(shown->name, shown)
        .OnTrigger("", trigger, shown->name)
        .AtEnd(shown->name, "Hidden");
    return c;
}

}  // namespace

void BuildLightning(eng::Entity& root) {
    static const auto controller = [] {
        // Three flickers, then a fading afterglow.
        auto strike = std::make_shared<eng::AnimationClip>("Strike");
        // Full at 0, 0.1 and 0.2 s with dips between, then down to 0 at 0.5 s. Ending on 0 matches
        // Hidden, so the change of state does not show.
        strike->Add<float>("pic", eng::anim::Alpha(&eng::SpriteRenderer::color),
                           {{0, 1}, {0.06f, 0.2f}, {0.1f, 1}, {0.16f, 0.3f}, {0.2f, 1}, {0.5f, 0}});
        strike->Add<float>("pic", eng::anim::ScaleX(), {{0, 1.3f}, {0.5f, 0.8f}});
        return HiddenUntil("strike", strike);
    }();
    eng::Entity& pic = root.AddChild("pic");
    auto& r =
        pic.AddComponent<eng::SpriteRenderer>(Art::Sprite("lightning"), ArenaLayers::kHills, 100);
    // Clear from the start, so the bolt cannot show before the animator has first posed it.
    r.color = eng::Color::White().WithAlpha(0);
    root.AddComponent<eng::Animator>(controller);
}

void BuildFlyOutCircle(eng::Entity& root) {
    static const auto controller = [] {
        auto hidden = std::make_shared<eng::AnimationClip>("Hidden");
        // The circle hides by scale, not by alpha, because its clips grow and shrink it.
        hidden->Add<float>("pic", eng::anim::UniformScale(), {{0, 0}});
        // Pops open past its size and settles, then pulses for as long as the wizard is out.
        auto open = std::make_shared<eng::AnimationClip>("Open");
        // Ends at scale 1, where Shown begins, so the two join without a jump.
        open->Add<float>(
            "pic", eng::anim::UniformScale(),
            {{0, 0, eng::Ease::OutQuad}, {0.15f, 1.35f, eng::Ease::InOutQuad}, {0.3f, 1}});
        // Looping: the first and last keys are both 1, so the 0.8 s pulse repeats smoothly.
        auto shown = std::make_shared<eng::AnimationClip>("Shown", true);
        shown->Add<float>(
            "pic", eng::anim::UniformScale(),
            {{0, 1, eng::Ease::InOutQuad}, {0.4f, 1.1f, eng::Ease::InOutQuad}, {0.8f, 1}});
        auto close = std::make_shared<eng::AnimationClip>("Close");
        close->Add<float>(
            "pic", eng::anim::UniformScale(),
            {{0, 1, eng::Ease::InOutQuad}, {0.1f, 1.2f, eng::Ease::InQuad}, {0.3f, 0}});
        auto c = std::make_shared<eng::AnimatorController>();
        // Open runs on into Shown by itself, but Shown has no end transition: the circle stays
        // until "disappear" is fired.
        c->Layer()
            .State("Hidden", hidden)
            .State("Open", open)
            .State("Shown", shown)
            .State("Close", close)
            .OnTrigger("", "appear", "Open")
            .AtEnd("Open", "Shown")
            .OnTrigger("", "disappear", "Close")
            .AtEnd("Close", "Hidden");
        return c;
    }();
    eng::Entity& pic = root.AddChild("pic");
    pic.localScale = {0, 0};
    pic.AddComponent<eng::SpriteRenderer>(Art::Sprite("fly_out_circle"), ArenaLayers::kEffects);
    root.AddComponent<eng::Animator>(controller);
}

void BuildWindStream(eng::Entity& root, float reach) {
    eng::ParticleSettings s;
    s.loop = true;
    s.playOnEnable = false;
    s.rate = 70;
    // At 70 a second, 128 streaks are let out in about 1.8 s; if they live longer than that on
    // average, this cap thins the stream.
    s.maxParticles = 128;
    s.speedMin = 7;
    s.speedMax = 10;
    // Lifetimes follow from the speeds, so those must be set first. With a reach of 14 they run
    // from 1.4 s, in which the fastest streak covers 14 units, to 2 s, in which the slowest does.
    s.lifetimeMin = reach / s.speedMax;
    s.lifetimeMax = reach / s.speedMin;
    s.direction = 180;
    s.coneAngle = 6;
    s.emitRadius = 3.5f;
    s.sprite = Art::Sprite("wind_streak");
    s.sizeMin = 1;
    s.sizeMax = 1.8f;
    s.startColor = Palette::kWhite;
    // Streaks fade in over the first 15 % of their life and out over the rest, so none pops in or
    // breaks off at the end of its reach.
    s.colorOverLife.keys = {{0, eng::Color::White().WithAlpha(0)},
                            {0.15f, eng::Color::White()},
                            {1, eng::Color::White().WithAlpha(0)}};
    s.layer = ArenaLayers::kEffects;
    root.AddComponent<eng::ParticleSystem>(s);
}

}  // namespace cd::content
