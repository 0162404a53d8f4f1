// The wizard's keep: under storm clouds, two ledges that circle in the third stage and two
// high ledges for the upside-down fifth; the lightning, the fly-out circle and the wind.
#include "content/arenas/storm_keep.h"

#include <string>

#include "arena/circle_platform_mover.h"
#include "bosses/boss_wizzard.h"
#include "bosses/level_wizzard.h"
#include "bosses/level_wizzard_st5_platform.h"
#include "content/arenas/arena_list.h"
#include "content/bosses/wizzard_stage.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"

namespace cd::content {
namespace {

constexpr const char* kLightning = "WizzardLightning";
constexpr const char* kFlyOutCircle = "WizzardFlyOutCircle";
constexpr const char* kWind = "WizzardWind";

constexpr float kCircleRadius = 1.4f;
constexpr float kCircleSpeed = 1.6f;

eng::Entity* Ledge(eng::Entity& root, const char* name) {
    eng::Entity* ledge = root.FindChild(name);
    if (!ledge) eng::Log::Warning(std::string("storm keep: the layout has no ledge ") + name);
    return ledge;
}

// The ledge stands at the lowest point of its circle, which it leaves towards the middle.
CirclePlatformMover* Circling(eng::Entity& root, const char* name, float direction) {
    eng::Entity* ledge = Ledge(root, name);
    if (!ledge) return nullptr;
    ledge->AddComponent<eng::Rigidbody>().bodyType = eng::BodyType::Kinematic;
    eng::Entity& center = root.AddChild(std::string(name) + "Center");
    center.localPosition = ledge->localPosition + eng::Vec2{0, kCircleRadius};
    auto& mover = ledge->AddComponent<CirclePlatformMover>();
    mover.centerTr = &center;
    mover.radius = kCircleRadius;
    mover.startingDegree = -90;
    mover.direction = direction;
    mover.moveSpeed = kCircleSpeed;
    return &mover;
}

void Furnish(eng::Entity& root) {
    auto& level = root.AddComponent<LevelWizzard>();
    level.stage3PlatformMoverLeft = Circling(root, "CircleLeft", 1);
    level.stage3PlatformMoverRight = Circling(root, "CircleRight", -1);
    auto& shown = root.AddComponent<LevelWizzardSt5Platform>();
    level.stage5TopPlatformLeft = shown.leftPlaftform = Ledge(root, "TopLeft");
    level.stage5TopPlatformRight = shown.rightPlaftform = Ledge(root, "TopRight");

    // The bolt comes down out of the clouds onto the crown.
    eng::Entity& lightning = root.AddChild(kLightning);
    lightning.localPosition = {0.6f, 1.8f};
    lightning.localScale = {1.2f, 1.2f};
    BuildLightning(lightning);
    BuildFlyOutCircle(root.AddChild(kFlyOutCircle));
    // The wind blows from in front of the wizard's spawn across the arena.
    eng::Entity* spawn = root.FindChild("RightSpawn");
    eng::Entity& wind = root.AddChild(kWind);
    wind.localPosition = (spawn ? spawn->localPosition : eng::Vec2{}) + eng::Vec2{-3, 0.5f};
    BuildWindStream(wind, 9);
}

const ArenaRegistration kStormKeep{{
    .listPlace = 90,
    .name = "StormKeep",
    .layout = "storm_keep_layout",
    .icon = "storm_keep_icon",
    .versus = false,
    .furnish = &Furnish,
}};

template <class T>
T* Find(const eng::Scene& scene, const char* name) {
    eng::Entity* e = scene.FindEntity(name);
    return e ? e->GetComponent<T>() : nullptr;
}

}  // namespace

void TakeUpStormKeepStage(BossWizzard& wizzard) {
    const eng::Scene& scene = wizzard.scene();
    wizzard.lightningAnim = Find<eng::Animator>(scene, kLightning);
    wizzard.flyOutcircleAnim = Find<eng::Animator>(scene, kFlyOutCircle);
    wizzard.stage4WindParticles = Find<eng::ParticleSystem>(scene, kWind);
}

}  // namespace cd::content
