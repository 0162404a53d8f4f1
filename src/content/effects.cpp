/*
 * Supplies ready-made templates, each a name plus a function that fits a new entity with its
 * components. Every getter builds its template on the first call and returns the same object from
 * then on. The simple effects are one or two particle systems, some with a lifetime that removes
 * them. The heart is a chain: its component picks a picture, a helper copies that to the renderer,
 * the animator plays the pop, and the clip's last event ends the effect. The healed look differs
 * in that it decorates an entity the caller already owns.
 */
#include "content/effects.h"

#include <string>
#include <vector>

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/particle_bursts.h"
#include "core/animated_effect.h"
#include "core/damage_heart.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"

namespace cd::content {

namespace {

// The settings are captured by value, because the parameter is long gone when the template is put
// to use.
eng::Template Effect(const char* name, eng::ParticleSettings s) {
    return {name, [s](eng::Entity& e) { e.AddComponent<eng::ParticleSystem>(s); }};
}

// Shows the picture the damage heart chose (it picks in Init, after creation).
class HeartPicture : public eng::Component {
  public:
    // Set by DamageHeartEffect to the renderer on the "pic" child; not owned.
    eng::SpriteRenderer* renderer = nullptr;

  protected:
    // Copies the choice every frame, so it does not matter when the heart makes it. With no choice
    // yet, the renderer keeps the picture it has. The clips animate scale, height and alpha but
    // never the sprite, so nothing competes with this.
    void OnLateFrame() override {
        auto* heart = GetComponent<DamageHeart>();
        if (heart && renderer && heart->spr) renderer->sprite = heart->spr;
    }
};

// One controller is built and shared by all hearts. Its clips find their target by the child name
// "pic", which must match the child DamageHeartEffect adds.
std::shared_ptr<const eng::AnimatorController> HeartController() {
    static auto controller = [] {
        auto hidden = std::make_shared<eng::AnimationClip>("Heart_Hidden");
        // A scale of zero keeps the heart out of sight while this state is active.
        hidden->Add<float>("pic", eng::anim::UniformScale(), {{0, 0}});
        // Pops up big, settles, rises and fades, then the effect removes itself.
        auto pop = std::make_shared<eng::AnimationClip>("Heart_Do");
        pop->Add<float>(
            "pic", eng::anim::UniformScale(),
            {{0, 0.4f, eng::Ease::OutQuad}, {0.1f, 1.5f, eng::Ease::InOutQuad}, {0.22f, 1.1f}});
        pop->Add<float>("pic", eng::anim::PositionY(),
                        {{0, 0.5f, eng::Ease::OutQuad}, {0.7f, 1.5f}});
        // Fully opaque until 0.45 s, then gone by 0.7 s, the moment the rise also ends.
        pop->Add<float>("pic", eng::anim::Alpha(&eng::SpriteRenderer::color),
                        {{0, 1}, {0.45f, 1}, {0.7f, 0}});
        // Fires on the final key, when the heart is already transparent, so its removal is not
        // seen. The name must match the one bound in DamageHeartEffect.
        pop->Event(0.7f, "ON_ANIMATION_DONE");
        auto c = std::make_shared<eng::AnimatorController>();
        c->Layer()
            .State("Heart_Hidden", hidden)
            .State("Heart_Do", pop)
            .OnTrigger("", std::string(DamageHeart::kDoTrigger), "Heart_Do");
        return c;
    }();
    return controller;
}

}  // namespace

const eng::Template& SpawnBurst() {
    // A ring of gold and white sparks all round the spawn point, so a joining fighter is seen.
    static auto s = [] {
        // Both settings are worked out once and copied into the template's function. The white
        // burst sits on a child, which gives it a particle system of its own.
        auto gold = Burst(Palette::kGold, 18, 6, 360, 0.5f, 0.24f);
        auto white = Burst(Palette::kWhite, 10, 3.5f, 360, 0.4f, 0.18f);
        return eng::Template{"SpawnBurst", [gold, white](eng::Entity& e) {
                                 e.AddComponent<eng::ParticleSystem>(gold);
                                 e.AddChild("inner").AddComponent<eng::ParticleSystem>(white);
                             }};
    }();
    return s;
}

const eng::Template& JumpPuff() {
    static auto s = [] {
        auto p = Burst(Palette::kWhite, 10, 3, 60, 0.35f, 0.18f);
        // Angles are in degrees with 90 pointing up, so this blows down, away from the jump.
        p.direction = -90;
        return Effect("JumpPuff", p);
    }();
    return s;
}

const eng::Template& LandDust() {
    static auto s = [] {
        // Two puffs sliding out along the ground, left and right.
        auto p = Burst(Palette::kLightGrey, 14, 4, 20, 0.4f, 0.16f);
        // Replaces the burst of 14 with one of 7, since two systems play: together they still give
        // 14.
        p.bursts = {eng::Burst{0, 7}};
        p.gravity = {0, 1.5f};
        // Copied only after the burst and gravity are set, so the two halves differ in direction
        // alone.
        eng::ParticleSettings other = p;
        other.direction = 180;
        return eng::Template{"LandDust", [p, other](eng::Entity& e) {
                                 e.AddComponent<eng::ParticleSystem>(p);
                                 e.AddChild("left").AddComponent<eng::ParticleSystem>(other);
                             }};
    }();
    return s;
}

const eng::Template& MuzzleFlash() {
    static eng::Template t{
        "MuzzleFlash", [](eng::Entity& e) {
            e.AddComponent<eng::ParticleSystem>(Burst(Palette::kGold, 8, 6, 25, 0.12f, 0.22f));
            // Slightly longer than the 0.12 given to the burst, so the sparks are finished before
            // the entity goes. Impact and DamageEffect keep the same kind of margin: 0.3 over 0.25
            // and 0.4 over 0.35.
            e.AddComponent<AnimatedEffect>().lifetime = 0.2f;
        }};
    return t;
}

const eng::Template& Impact() {
    static eng::Template t{"Impact", [](eng::Entity& e) {
                               auto p = Burst(Palette::kOrange, 12, 5, 160, 0.25f, 0.16f);
                               p.direction = 180;  // back towards where the shot came from
                               e.AddComponent<eng::ParticleSystem>(p);
                               e.AddComponent<AnimatedEffect>().lifetime = 0.3f;
                           }};
    return t;
}

const eng::Template& DamageEffect() {
    static eng::Template t{
        "DamageEffect", [](eng::Entity& e) {
            e.AddComponent<eng::ParticleSystem>(Burst(Palette::kPink, 14, 6, 70, 0.35f, 0.2f));
            e.AddComponent<AnimatedEffect>().lifetime = 0.4f;
        }};
    return t;
}

const eng::Template& DamageHeartEffect() {
    static eng::Template t{
        "DamageHeart", [](eng::Entity& e) {
            const eng::Sprite* full = Art::Sprite("heart");
            eng::Entity& pic = e.AddChild("pic");
            auto& r = pic.AddComponent<eng::SpriteRenderer>(full, ArenaLayers::kEffects, 5);
            auto& anim = e.AddComponent<eng::Animator>(HeartController());
            auto& heart = e.AddComponent<DamageHeart>();
            heart.sprFull = full;
            heart.sprHalf = Art::LeftHalf("heart");
            // Starting with the full heart gives the renderer a valid picture before the choice
            // between full and half is made.
            heart.spr = full;
            heart.anim = &anim;
            e.AddComponent<HeartPicture>().renderer = &r;
            // The animation's end removes it; the lifetime is a backstop for a
            // heart that was never told to show.
            auto& done = e.AddComponent<AnimatedEffect>();
            // More than twice the 0.7 s clip, so a heart shown promptly is ended by its event, not
            // by this limit.
            done.lifetime = 1.5f;
            // The capture refers to the component itself, not to the local name, so it stays
            // usable after this function returns. Both components sit on the same entity.
            anim.BindEvent("ON_ANIMATION_DONE", [&done] { done.ON_ANIMATION_DONE(); });
        }};
    return t;
}

void BuildHealedLook(eng::Entity& root) {
    const eng::Sprite* heart = Art::Sprite("heart");
    auto hearts = Burst(eng::Color::White(), 5, 2.2f, 35, 0.7f, 0.9f);
    hearts.sprite = heart;
    hearts.direction = 90;
    hearts.drag = 1;
    hearts.emitRadius = 0.4f;
    // Each heart swells from 0.4 to full size in the first fifth of its life, then shrinks to 0.6.
    hearts.sizeOverLife.keys = {{0, 0.4f}, {0.2f, 1}, {1, 0.6f}};
    root.AddComponent<eng::ParticleSystem>(hearts);
    auto sparkles = Burst(Palette::kLime, 12, 3, 60, 0.5f, 0.14f);
    sparkles.direction = 90;
    // On a child, so the sparkles run beside the hearts with settings of their own.
    root.AddChild("sparkles").AddComponent<eng::ParticleSystem>(sparkles);
}

}  // namespace cd::content
