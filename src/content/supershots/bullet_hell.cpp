// The bullet-hell supershot: a column of turrets blinks in on the arena's centre line, each
// drawing a dashed aim line in its side's colour across the opponent's half before it fires.
#include "supershots/bullet_hell.h"

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/match_assets.h"
#include "content/match_core_templates.h"
#include "content/screens/kit/side_colour.h"
#include "content/supershots/supershot_kinds.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/sprite_renderer.h"
#include "supershots/bullet_hell_shooter.h"

namespace cd::content {

namespace {

constexpr float kAimLength = 8;       // the aim art's length: about the opponent's half
constexpr float kAimFrom = 0.55f;     // the barrel's tip
constexpr float kPodBehind = -0.45f;  // the pod's centre, behind the centre line
constexpr float kTurretScale = 1.5f;  // the pod stands out from the shots it fires
constexpr float kSideTint = 0.55f;    // how far the pod's greys take on its side's colour

// A sweep up and down around the firing fighter's height, one turret a second.
const BulletHellSequenceData& Pattern() {
    static const BulletHellSequenceData data{{0, 1.2f, -1.2f, 2.4f, -2.4f, 0.6f, -0.6f}};
    return data;
}

// The turret faces its target side once Shoot has turned it; its pod and aim line take the
// colour of the side that fired it, so a player sees at once whose turret it is.
class TurretAimColour : public eng::Component {
  public:
    eng::SpriteRenderer* aim = nullptr;
    eng::SpriteRenderer* pod = nullptr;

  protected:
    void OnStart() override {
        const eng::Color side = Kit::SideColour(entity().mirrored ? Side::right : Side::left);
        if (aim) aim->color = side;
        if (pod) pod->color = eng::Color::Lerp(eng::Color::White(), side, kSideTint);
    }
};

std::shared_ptr<const eng::AnimatorController> TurretController() {
    static auto controller = [] {
        // Blinks in with an overshoot; no aim line until it stands.
        auto appear = std::make_shared<eng::AnimationClip>("Appear");
        appear->Add<float>("view", eng::anim::UniformScale(),
                           {{0, 0, eng::Ease::OutQuad},
                            {0.18f, 1.25f * kTurretScale, eng::Ease::InOutQuad},
                            {0.3f, kTurretScale}});
        appear->Add<bool>("aim", eng::anim::Active(), {{0, false}});
        appear->Event(0.3f, "ANIM_ON_APPEAR_DONE");
        // Takes aim: the line pulses so the eye catches it.
        auto aiming = std::make_shared<eng::AnimationClip>("Aim", true);
        aiming->Add<bool>("aim", eng::anim::Active(), {{0, true}});
        aiming->Add<float>("aim", eng::anim::Alpha(&eng::SpriteRenderer::color),
                           {{0, 0.95f}, {0.1f, 0.45f}, {0.2f, 0.95f}});
        aiming->length = 0.2f;
        // Fires with a kick back, then shrinks away.
        auto shoot = std::make_shared<eng::AnimationClip>("Shoot");
        shoot->Add<bool>("aim", eng::anim::Active(), {{0, false}});
        shoot->Add<float>(
            "view", eng::anim::PositionX(),
            {{0, kPodBehind}, {0.05f, kPodBehind - 0.25f, eng::Ease::OutQuad}, {0.3f, kPodBehind}});
        shoot->Event(0.02f, "ANIM_ON_SHOOT");
        shoot->length = 0.3f;
        auto vanish = std::make_shared<eng::AnimationClip>("Disappear");
        vanish->Add<float>("view", eng::anim::UniformScale(),
                           {{0, kTurretScale, eng::Ease::InQuad}, {0.2f, 0}});
        vanish->Event(0.2f, "ANIM_ON_DISAPPEAR");
        auto c = std::make_shared<eng::AnimatorController>();
        c->Layer()
            .State("Appear", appear)
            .State("Aim", aiming)
            .State("Shoot", shoot)
            .State("Disappear", vanish)
            .AtEnd("Appear", "Aim")
            .AtEnd("Shoot", "Disappear");
        return c;
    }();
    return controller;
}

void BuildTurret(eng::Entity& root) {
    // The pod sits behind the centre line and its barrel reaches over it, so the two sides'
    // turrets at one height stand apart, each pointing the way it fires.
    eng::Entity& view = root.AddChild("view");
    view.localPosition = {kPodBehind, 0};
    view.localScale = {kTurretScale, kTurretScale};
    auto& pod =
        view.AddComponent<eng::SpriteRenderer>(Art::Sprite("turret"), ArenaLayers::kProjectiles, 5);
    eng::Entity& aim = root.AddChild("aim");
    aim.localPosition = {kAimFrom + kAimLength / 2, 0};
    // The lane is one picture, the art's length, so a frame draws it in one piece.
    auto& line = aim.AddComponent<eng::SpriteRenderer>(Art::Sprite("turret_aim"),
                                                       ArenaLayers::kProjectiles, -2);
    root.AddComponent<eng::Animator>(TurretController());
    auto& colour = root.AddComponent<TurretAimColour>();
    colour.aim = &line;
    colour.pod = &pod;
    auto& shooter = root.AddComponent<BulletHellShooter>();
    shooter.bulletInst = &BasicProjectile();
    shooter.view = &view;
}

const eng::Template& TurretTemplate() {
    static eng::Template t{"BulletHellShooter", BuildTurret};
    return t;
}

const SupershotRegistration kBulletHell{{
    .poolPlace = 30,
    .name = "BulletHellSupershot",
    .icon = "icon_bullet_hell",
    .effect =
        [](eng::Entity& copy) {
            auto& hell = copy.AddComponent<BulletHell>();
            hell.shooterInst = &TurretTemplate();
            hell.sequenceData = &Pattern();
            hell.leftFighterPos = &Values(Side::left).position;
            hell.rightFighterPos = &Values(Side::right).position;
        },
}};

}  // namespace
}  // namespace cd::content
