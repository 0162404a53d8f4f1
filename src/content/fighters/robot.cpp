// The robot, won from the story's robot: armoured and heavy, with a single jump; its shot is a
// broad laser that sweeps with it and hurts in ticks for as long as the opponent stays in it.
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/fighters/roster.h"
#include "content/sounds/sound_library.h"
#include "core/sfx.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/entity.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "roster/fighter_robot.h"
#include "roster/fighter_robot_laser.h"
#include "roster/fighter_robot_shooter.h"

namespace cd::content {
namespace {

// "robot laser", at the laser's start.
const SoundGroupsRegistration kRobotLaserSounds{"RobotLaserSounds"};

constexpr float kLaserLength = 16;  // across any arena: the fighters stand 11 apart
constexpr float kLaserThickness = 2.0f;
constexpr float kLaserSeconds = 0.4f;

std::shared_ptr<const eng::AnimatorController> LaserController() {
    static auto controller = [] {
        auto fire = std::make_shared<eng::AnimationClip>("FighterRobotLaser_Fire");
        // Snaps on thick, settles, and thins out to nothing at the end.
        fire->Add<float>("strip", eng::anim::ScaleY(),
                         {{0, 1.6f, eng::Ease::OutQuad},
                          {0.08f, 1},
                          {kLaserSeconds - 0.12f, 0.9f, eng::Ease::InQuad},
                          {kLaserSeconds, 0}});
        fire->Event(0, "hum");
        fire->Event(kLaserSeconds, "ON_DONE_SHOOT_ANIMATION");
        auto c = std::make_shared<eng::AnimatorController>();
        c->Layer().State("FighterRobotLaser_Fire", fire);
        return c;
    }();
    return controller;
}

void BuildLaser(eng::Entity& root) {
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.bodyType = eng::BodyType::Kinematic;
    rb.gravityScale = 0;
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.size = {kLaserLength, kLaserThickness};
    box.offset = {kLaserLength / 2, 0};
    box.isTrigger = true;
    // The strip is drawn round its middle: half its length out, it starts at the muzzle.
    eng::Entity& strip = root.AddChild("strip");
    strip.localPosition = {kLaserLength / 2, 0};
    auto& picture = strip.AddComponent<eng::SpriteRenderer>(Art::Sprite("robot_beam"),
                                                            ArenaLayers::kProjectiles, 0);
    picture.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    picture.size = {kLaserLength, kLaserThickness};
    auto& animator = root.AddComponent<eng::Animator>(LaserController());
    auto& laser = root.AddComponent<FighterRobotLaser>();
    animator.BindEvent("hum", [] { Sfx::Play("robot laser"); });
    animator.BindEvent("ON_DONE_SHOOT_ANIMATION", [&laser] { laser.ON_DONE_SHOOT_ANIMATION(); });
}

const eng::Template& RobotLaser() {
    static const eng::Template t{"FighterRobotLaser", BuildLaser};
    return t;
}

void LaserWeapon(eng::Entity& root, eng::Entity& muzzle) {
    auto& weapon = root.AddComponent<FighterRobotShooter>();
    weapon.shootPosTr = &muzzle;
    weapon.laserInst = &RobotLaser();
}

Fighter& RobotFighter(eng::Entity& root) {
    return root.AddComponent<FighterRobot>();
}

const FighterRegistration kRobot{{
    .rosterPlace = 60,
    .stats = {.name = "Robot",
              .defaultUnlock = false,
              .jumpsAmountData = {1},
              .reloadDurationData = {1.6f},
              .accuracyData = {0.05f},
              .maxHealthData = {4},
              .bulletSpeedData = {15},
              .maxJumpHeightData = {2.4f},
              .cratesAmountData = {4}},
    .bodySize = {0.9f, 1.1f},
    .look = {.sprite = "boss_robot", .height = 1.45f, .bodyHeight = 1.1f},
    .portrait = "boss_robot",
    .weapon = &LaserWeapon,
    .fighter = &RobotFighter,
}};

}  // namespace
}  // namespace cd::content
