#include "content/bosses/robot_pieces.h"

#include "bosses/boss_robot.h"
#include "bosses/robot_big_shot.h"
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/particle_bursts.h"
#include "core/sfx.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cd::content {

namespace {

// Sparks crackling round the cannon while the blast charges (they play while their entity
// is active), and sparks spraying off the beam while it fires.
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

// The cannon in the robot's chest, in front of it (its view turns with its facing).
constexpr eng::Vec2 kCannon{0.7f, 0.05f};

using T = BlastTimes;

void AddAimLine(eng::Entity& e, float width) {
    auto& line = e.AddComponent<eng::LineRenderer>();
    line.useWorldSpace = false;
    line.points = {{0, 0}, {kBlastLength, 0}};
    line.width = width;
    line.color = Palette::kLeft.WithAlpha(0);
    line.sortingLayer = ArenaLayers::kEffects;
}

std::shared_ptr<const eng::AnimatorController> BlastController() {
    static auto controller = [] {
        auto fire = std::make_shared<eng::AnimationClip>("RobotBigShot_Fire");
        // Warning: the charge swells and flickers at the cannon, the aim line blinks.
        fire->Add<float>("charge", eng::anim::UniformScale(),
                         {{0, 0.2f, eng::Ease::InQuad},
                          {T::kBeamOn - 0.1f, 1.5f},
                          {T::kBeamOn, 0.7f},
                          {T::kBeamOff, 1.3f, eng::Ease::InQuad},
                          {T::kDone, 0}});
        fire->Add<bool>("charge/sparks", eng::anim::Active(), {{0, true}, {T::kBeamOn, false}});
        const auto blink = [](float bright) {
            std::vector<eng::Keyframe<float>> keys{{0, 0}};
            for (float t = 0.15f; t < T::kBeamOn; t += 0.15f)
                keys.push_back({t, keys.size() % 2 ? bright : bright * 0.25f});
            keys.push_back({T::kBeamOn, 0});
            return keys;
        };
        fire->Add<float>("aim", eng::anim::Alpha(&eng::LineRenderer::color), blink(1));
        fire->Add<float>("aim/lane", eng::anim::Alpha(&eng::LineRenderer::color), blink(0.3f));
        // The beam: slams in thick, settles, then thins out and is gone.
        fire->Add<bool>("beam", eng::anim::Active(),
                        {{0, false}, {T::kBeamOn, true}, {T::kDone, false}});
        fire->Add<float>("beam", eng::anim::ScaleY(),
                         {{T::kBeamOn, 1.5f, eng::Ease::OutQuad},
                          {T::kBeamOn + 0.12f, 1},
                          {T::kBeamOff, 0.9f, eng::Ease::InQuad},
                          {T::kDone, 0}});
        // Only this part hurts.
        fire->Add<bool>("hurt", eng::anim::Active(),
                        {{0, false}, {T::kBeamOn, true}, {T::kBeamOff, false}});
        fire->Event(0, "charge");
        fire->Event(T::kBeamOn, "fire");
        fire->Event(T::kDone, "ON_DONE_SHOOT_ANIMATION");
        auto c = std::make_shared<eng::AnimatorController>();
        c->Layer().State("RobotBigShot_Fire", fire);
        return c;
    }();
    return controller;
}

void BuildBlast(eng::Entity& root) {
    // One body for the hurt box that comes and goes, which the blast keeps awake.
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.bodyType = eng::BodyType::Kinematic;
    rb.gravityScale = 0;

    // The warning: a blinking aim line down the middle of a faint band as wide as the beam.
    eng::Entity& aim = root.AddChild("aim");
    AddAimLine(aim, 0.12f);
    AddAimLine(aim.AddChild("lane"), kBlastThickness);

    eng::Entity& beam = root.AddChild("beam");
    beam.SetActive(false);
    // The strip is drawn round its middle: half its length out, it starts at the cannon.
    eng::Entity& strip = beam.AddChild("strip");
    strip.localPosition = {kBlastLength / 2, 0};
    auto& picture = strip.AddComponent<eng::SpriteRenderer>(Art::Sprite("robot_beam"),
                                                            ArenaLayers::kProjectiles, 0);
    picture.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    picture.size = {kBlastLength, kBlastThickness};
    BuildBeamSparks(beam.AddChild("sparks"));

    eng::Entity& hurt = root.AddChild("hurt");
    hurt.SetActive(false);
    auto& box = hurt.AddComponent<eng::BoxCollider>();
    box.size = {kBlastLength, kBlastThickness};
    box.offset = {kBlastLength / 2, 0};
    box.isTrigger = true;

    eng::Entity& charge = root.AddChild("charge");
    charge.AddComponent<eng::SpriteRenderer>(Art::Sprite("robot_beam_flare"), ArenaLayers::kEffects,
                                             1);
    BuildBlastChargeSparks(charge.AddChild("sparks"));

    auto& animator = root.AddComponent<eng::Animator>(BlastController());
    auto& shot = root.AddComponent<RobotBigShot>();
    animator.BindEvent("charge", [] { Sfx::Play("robot charge"); });
    animator.BindEvent("fire", [] { Sfx::Play("robot blast"); });
    animator.BindEvent("ON_DONE_SHOOT_ANIMATION", [&shot] { shot.ON_DONE_SHOOT_ANIMATION(); });
}

}  // namespace

const eng::Template& RobotBlast() {
    static eng::Template t{"RobotBigShot", BuildBlast};
    return t;
}

BossFighter& RobotBrain(eng::Entity& boss) {
    auto& robot = boss.AddComponent<BossRobot>();
    robot.bigShotInst = &RobotBlast();
    eng::Entity* view = boss.FindChild("view");
    eng::Entity& cannon = (view ? *view : boss).AddChild("big cannon");
    cannon.localPosition = kCannon;
    robot.shootPos = &cannon;
    return robot;
}

}  // namespace cd::content
