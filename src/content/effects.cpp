#include "content/effects.h"

#include <string>
#include <vector>

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "core/animated_effect.h"
#include "core/damage_heart.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"

namespace cd::content {

namespace {

// A one-shot burst of squares that removes itself once its particles are gone.
eng::ParticleSettings Burst(eng::Color color, int count, float speed, float cone, float life,
                            float size) {
    eng::ParticleSettings s;
    s.duration = 0.05f;
    s.rate = 0;
    s.bursts = {eng::Burst{0, count}};
    s.maxParticles = count;
    s.lifetimeMin = life * 0.6f;
    s.lifetimeMax = life;
    s.speedMin = speed * 0.5f;
    s.speedMax = speed;
    s.direction = 0;  // along the effect's right direction
    s.coneAngle = cone;
    s.sizeMin = size * 0.6f;
    s.sizeMax = size;
    s.sizeOverLife.keys = {{0, 1}, {1, 0}};
    s.startColor = color;
    s.colorOverLife.keys = {{0, eng::Color::White()}, {1, eng::Color::White().WithAlpha(0)}};
    s.drag = 3;
    s.stopAction = eng::StopAction::Destroy;
    s.layer = ArenaLayers::kEffects;
    return s;
}

// A steady crackle of squares for as long as its entity is active, fading from white.
eng::ParticleSettings Crackle(eng::Color color, eng::Color fadeTo, float rate, float speed,
                              float cone, float life, float size) {
    auto s = Burst(color, static_cast<int>(rate * life) + 8, speed, cone, life, size);
    s.bursts.clear();
    s.rate = rate;
    s.loop = true;
    s.stopAction = eng::StopAction::None;
    s.colorOverLife.keys = {{0, eng::Color::White()}, {1, fadeTo.WithAlpha(0)}};
    return s;
}

eng::Template Effect(const char* name, eng::ParticleSettings s) {
    return {name, [s](eng::Entity& e) { e.AddComponent<eng::ParticleSystem>(s); }};
}

// A layered effect: each burst on its own child, removed together after `lifetime`.
eng::Template Layered(const char* name, std::vector<eng::ParticleSettings> layers, float lifetime) {
    return {name, [layers, lifetime](eng::Entity& e) {
                for (std::size_t i = 0; i < layers.size(); ++i)
                    e.AddChild("layer" + std::to_string(i))
                        .AddComponent<eng::ParticleSystem>(layers[i]);
                e.AddComponent<AnimatedEffect>().lifetime = lifetime;
            }};
}

// Shows the picture the damage heart chose (it picks in Init, after creation).
class HeartPicture : public eng::Component {
  public:
    eng::SpriteRenderer* renderer = nullptr;

  protected:
    void OnLateFrame() override {
        auto* heart = GetComponent<DamageHeart>();
        if (heart && renderer && heart->spr) renderer->sprite = heart->spr;
    }
};

std::shared_ptr<const eng::AnimatorController> HeartController() {
    static auto controller = [] {
        auto hidden = std::make_shared<eng::AnimationClip>("Heart_Hidden");
        hidden->Add<float>("pic", eng::anim::UniformScale(), {{0, 0}});
        // Pops up big, settles, rises and fades, then the effect removes itself.
        auto pop = std::make_shared<eng::AnimationClip>("Heart_Do");
        pop->Add<float>(
            "pic", eng::anim::UniformScale(),
            {{0, 0.4f, eng::Ease::OutQuad}, {0.1f, 1.5f, eng::Ease::InOutQuad}, {0.22f, 1.1f}});
        pop->Add<float>("pic", eng::anim::PositionY(),
                        {{0, 0.5f, eng::Ease::OutQuad}, {0.7f, 1.5f}});
        pop->Add<float>("pic", eng::anim::Alpha(&eng::SpriteRenderer::color),
                        {{0, 1}, {0.45f, 1}, {0.7f, 0}});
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

// A controller whose hidden state waits for `trigger` and whose shown clip returns to it.
std::shared_ptr<const eng::AnimatorController> HiddenUntil(
    const std::string& trigger, std::shared_ptr<eng::AnimationClip> shown) {
    auto hidden = std::make_shared<eng::AnimationClip>("Hidden");
    hidden->Add<float>("pic", eng::anim::Alpha(&eng::SpriteRenderer::color), {{0, 0}});
    auto c = std::make_shared<eng::AnimatorController>();
    c->Layer()
        .State("Hidden", hidden)
        .State(shown->name, shown)
        .OnTrigger("", trigger, shown->name)
        .AtEnd(shown->name, "Hidden");
    return c;
}

}  // namespace

const eng::Template& SpawnBurst() {
    // A ring of gold and white sparks all round the spawn point, so a joining fighter is seen.
    static auto s = [] {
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
        p.direction = -90;
        return Effect("JumpPuff", p);
    }();
    return s;
}

const eng::Template& LandDust() {
    static auto s = [] {
        // Two puffs sliding out along the ground, left and right.
        auto p = Burst(Palette::kLightGrey, 14, 4, 20, 0.4f, 0.16f);
        p.bursts = {eng::Burst{0, 7}};
        p.gravity = {0, 1.5f};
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
            heart.spr = full;
            heart.anim = &anim;
            e.AddComponent<HeartPicture>().renderer = &r;
            // The animation's end removes it; the lifetime is a backstop for a
            // heart that was never told to show.
            auto& done = e.AddComponent<AnimatedEffect>();
            done.lifetime = 1.5f;
            anim.BindEvent("ON_ANIMATION_DONE", [&done] { done.ON_ANIMATION_DONE(); });
        }};
    return t;
}

const eng::Template& TeleportVanish() {
    static auto t = [] {
        // A ring of smoke where the fox stood, sparks flying off it and a few rising away.
        auto smoke = Burst(Palette::kWhite, 16, 2.5f, 360, 0.6f, 0.5f);
        smoke.emitRadius = 0.5f;
        smoke.sizeOverLife.keys = {{0, 1}, {0.3f, 1.2f}, {1, 0}};
        auto sparks = Burst(Palette::kOrange, 14, 5, 360, 0.5f, 0.2f);
        auto rise = Burst(Palette::kGold, 8, 3, 25, 0.6f, 0.16f);
        rise.gravity = {0, 4};
        return Layered("TeleportVanish", {smoke, sparks, rise}, 0.7f);
    }();
    return t;
}

const eng::Template& TeleportAppear() {
    static auto t = [] {
        auto smoke = Burst(Palette::kWhite, 16, 4, 360, 0.6f, 0.5f);
        auto leaves = Burst(Palette::kGrass, 12, 6, 140, 0.7f, 0.2f);
        leaves.gravity = {0, -6};
        leaves.rotationMax = 90;
        leaves.angularVelocityMin = -360;
        leaves.angularVelocityMax = 360;
        auto light = Burst(Palette::kLime, 8, 4.5f, 140, 0.5f, 0.14f);
        light.gravity = leaves.gravity;
        auto sparks = Burst(Palette::kOrange, 10, 6.5f, 360, 0.35f, 0.18f);
        return Layered("TeleportAppear", {smoke, leaves, light, sparks}, 0.8f);
    }();
    return t;
}

const eng::Template& GravityFlip() {
    static auto t = [] {
        // Born on a ring round the fighter, so the turn shows at once and not behind it.
        auto up = Burst(Palette::kCyan, 16, 8, 10, 0.65f, 0.24f);
        up.direction = 90;
        up.emitRadius = 0.5f;
        up.drag = 2;
        auto down = up;
        down.direction = -90;
        auto ring = Burst(Palette::kWhite, 18, 3, 360, 0.5f, 0.2f);
        ring.emitRadius = 0.7f;
        return Layered("GravityFlip", {up, down, ring}, 0.7f);
    }();
    return t;
}

void BuildHealedLook(eng::Entity& root) {
    const eng::Sprite* heart = Art::Sprite("heart");
    auto hearts = Burst(eng::Color::White(), 5, 2.2f, 35, 0.7f, 0.9f);
    hearts.sprite = heart;
    hearts.direction = 90;
    hearts.drag = 1;
    hearts.emitRadius = 0.4f;
    hearts.sizeOverLife.keys = {{0, 0.4f}, {0.2f, 1}, {1, 0.6f}};
    root.AddComponent<eng::ParticleSystem>(hearts);
    auto sparkles = Burst(Palette::kLime, 12, 3, 60, 0.5f, 0.14f);
    sparkles.direction = 90;
    root.AddChild("sparkles").AddComponent<eng::ParticleSystem>(sparkles);
}

const eng::Template& BubblePop() {
    static eng::Template t{"BubblePop", [](eng::Entity& e) {
                               auto film = Burst(Palette::kPink, 24, 7, 180, 0.45f, 0.26f);
                               film.emitRadius = 0.9f;
                               film.gravity = {0, -6};
                               auto drops = Burst(Palette::kWhite, 14, 4, 180, 0.35f, 0.14f);
                               drops.emitRadius = 0.7f;
                               e.AddComponent<eng::ParticleSystem>(film);
                               e.AddChild("drops").AddComponent<eng::ParticleSystem>(drops);
                           }};
    return t;
}

void BuildBlastChargeSparks(eng::Entity& at) {
    auto s = Crackle(Palette::kCyan, Palette::kRight, 60, 2.5f, 180, 0.3f, 0.14f);
    s.emitRadius = 0.55f;
    at.AddComponent<eng::ParticleSystem>(s);
}

void BuildBeamSparks(eng::Entity& at) {
    // Along the entity's right axis, the way the beam runs.
    at.AddComponent<eng::ParticleSystem>(
        Crackle(Palette::kWhite, Palette::kCyan, 120, 9, 12, 0.35f, 0.16f));
}

void BuildLightning(eng::Entity& root) {
    static const auto controller = [] {
        // Three flickers, then a fading afterglow.
        auto strike = std::make_shared<eng::AnimationClip>("Strike");
        strike->Add<float>("pic", eng::anim::Alpha(&eng::SpriteRenderer::color),
                           {{0, 1}, {0.06f, 0.2f}, {0.1f, 1}, {0.16f, 0.3f}, {0.2f, 1}, {0.5f, 0}});
        strike->Add<float>("pic", eng::anim::ScaleX(), {{0, 1.3f}, {0.5f, 0.8f}});
        return HiddenUntil("strike", strike);
    }();
    eng::Entity& pic = root.AddChild("pic");
    auto& r =
        pic.AddComponent<eng::SpriteRenderer>(Art::Sprite("lightning"), ArenaLayers::kHills, 100);
    r.color = eng::Color::White().WithAlpha(0);
    root.AddComponent<eng::Animator>(controller);
}

void BuildFlyOutCircle(eng::Entity& root) {
    static const auto controller = [] {
        auto hidden = std::make_shared<eng::AnimationClip>("Hidden");
        hidden->Add<float>("pic", eng::anim::UniformScale(), {{0, 0}});
        // Pops open past its size and settles, then pulses for as long as the wizard is out.
        auto open = std::make_shared<eng::AnimationClip>("Open");
        open->Add<float>(
            "pic", eng::anim::UniformScale(),
            {{0, 0, eng::Ease::OutQuad}, {0.15f, 1.35f, eng::Ease::InOutQuad}, {0.3f, 1}});
        auto shown = std::make_shared<eng::AnimationClip>("Shown", true);
        shown->Add<float>(
            "pic", eng::anim::UniformScale(),
            {{0, 1, eng::Ease::InOutQuad}, {0.4f, 1.1f, eng::Ease::InOutQuad}, {0.8f, 1}});
        auto close = std::make_shared<eng::AnimationClip>("Close");
        close->Add<float>(
            "pic", eng::anim::UniformScale(),
            {{0, 1, eng::Ease::InOutQuad}, {0.1f, 1.2f, eng::Ease::InQuad}, {0.3f, 0}});
        auto c = std::make_shared<eng::AnimatorController>();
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
    s.maxParticles = 128;
    s.speedMin = 7;
    s.speedMax = 10;
    s.lifetimeMin = reach / s.speedMax;
    s.lifetimeMax = reach / s.speedMin;
    s.direction = 180;
    s.coneAngle = 6;
    s.emitRadius = 3.5f;
    s.sprite = Art::Sprite("wind_streak");
    s.sizeMin = 1;
    s.sizeMax = 1.8f;
    s.startColor = Palette::kWhite;
    s.colorOverLife.keys = {{0, eng::Color::White().WithAlpha(0)},
                            {0.15f, eng::Color::White()},
                            {1, eng::Color::White().WithAlpha(0)}};
    s.layer = ArenaLayers::kEffects;
    root.AddComponent<eng::ParticleSystem>(s);
}

}  // namespace cd::content
