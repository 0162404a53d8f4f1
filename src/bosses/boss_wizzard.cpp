#include "bosses/boss_wizzard.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "arena/color_screen.h"
#include "bosses/boss_wizzard_gravity_listener.h"
#include "core/fighter.h"
#include "core/health.h"
#include "core/projectile.h"
#include "core/sfx.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"

namespace cd {

namespace {
constexpr eng::Vec2 kUp{0, 1};
// Shots this close to the wizard's height fly on through the wind.
constexpr float kWindCalm = 0.26f;
// The wind's push on a shot, as a continuous force, away from the wizard's height.
constexpr float kWindForce = 6;
// The wind's area ends this far in front of the wizard.
constexpr float kWindGap = 0.5f;
constexpr float kFlashSeconds = 0.1f;

void Trigger(eng::Animator* animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}
}  // namespace

eng::Event<>& BossWizzard::StartEvent(int stage) {
    return eng::SceneService<Stages>()
        .start[static_cast<std::size_t>(std::clamp(stage, 1, kStages) - 1)];
}

eng::Event<>& BossWizzard::FinishEvent(int stage) {
    return eng::SceneService<Stages>()
        .finish[static_cast<std::size_t>(std::clamp(stage, 1, kStages) - 1)];
}

bool BossWizzard::IsStage5On() {
    const BossWizzard* wizzard = instance();
    return wizzard && wizzard->currentStage == 5;
}

BossWizzard::StageShares BossWizzard::Shares(int stage) const {
    switch (stage) {
        case 1:
            return {stage1StartHealthPercentage, stage1FinishHealthPercentage};
        case 2:
            return {stage2StartHealthPercentage, stage2FinishHealthPercentage};
        case 3:
            return {stage3StartHealthPercentage, stage3FinishHealthPercentage};
        case 4:
            return {stage4StartHealthPercentage, stage4FinishHealthPercentage};
        case 5:
            return {stage5StartHealthPercentage, stage5FinishHealthPercentage};
        default:
            return {stage6StartHealthPercentage, stage6FinishHealthPercentage};
    }
}

float BossWizzard::Share() const {
    return health ? health->getHealth01() : 1;
}

bool BossWizzard::IsAlive() const {
    return !health || health->IsAlive();
}

void BossWizzard::HealTo(float share) {
    // Healing does nothing at 0: a killing blow ends the fight in any stage.
    if (health) health->heal01(share);
}

void BossWizzard::OnCreate() {
    BossFighter::OnCreate();
    eng::SceneService<Stages>().wizzard = this;
    health = GetComponent<Health>();
    if (health)
        damagedSub_ = health->damagedEvent.Subscribe([this](eng::Vec3, float) { OnDamaged(); });
    rbody = GetComponent<eng::Rigidbody>();
}

void BossWizzard::OnEnable() {
    // Every fighter of the match turns with the stages, whenever it was made: those already
    // here (this one among them) and those still to come.
    Listen(Fighter::fighterCreatedEvent(), [](Side, Fighter* fighter) {
        if (fighter) BossWizzardGravityListener::GiveTo(*fighter);
    });
    for (Fighter* fighter : scene().FindAll<Fighter>())
        BossWizzardGravityListener::GiveTo(*fighter);
}

void BossWizzard::OnStart() {
    BossFighter::OnStart();
    spawnPosition = entity().Position();
    currentStage = 1;
    HealTo(stage1StartHealthPercentage);
    StartEvent(1).Raise();
}

void BossWizzard::OnDestroy() {
    damagedSub_.Reset();
}

// Stages 1, 3, 5 and 6 end on the hit that brings the share down to their finish; the hovering
// stages watch the health themselves. A killing blow ends the stage it lands in and opens no
// other: the fight is over.
void BossWizzard::OnDamaged() {
    const bool hovering = currentStage == 2 || currentStage == 4;
    if (hovering || Share() > Shares(currentStage).finish) return;
    if (currentStage == kStages || !IsAlive()) {
        FinishEvent(currentStage).Raise();
        return;
    }
    EnterNextStage(true);
    if (currentStage == 2) StartRoutine(Stage2Hover());
    if (currentStage == 4) BeginStage4Hover();
    Strike();
}

void BossWizzard::EnterNextStage(bool heal) {
    FinishEvent(currentStage).Raise();
    ++currentStage;
    if (heal) HealTo(Shares(currentStage).start);
    StartEvent(currentStage).Raise();
}

void BossWizzard::Strike() {
    Trigger(lightningAnim, "strike");
    if (ColorScreen* screen = ColorScreen::inst())
        screen->MakeColor(eng::Color::White(), kFlashSeconds, false);
    Sfx::Play("thunder");
}

void BossWizzard::BeginHover(eng::Vec2 origin) {
    Trigger(flyOutcircleAnim, "appear");
    // The circle marks where the wizard flew out from.
    if (flyOutcircleAnim) flyOutcircleAnim->entity().SetPosition(origin);
    // Off any ledge it stood on: a hovering body is placed, not carried.
    entity().SetParent(nullptr);
    if (rbody) rbody->SetBodyType(eng::BodyType::Kinematic);
}

void BossWizzard::Hover(eng::Vec2 origin, float t, float magnitude) {
    entity().SetPosition(origin + kUp * ((std::sin(t) + 0.5f) * magnitude));
    // The brain keeps jumping in every stage; while placed, a jump must not drift it.
    if (rbody) rbody->SetVelocity({0, 0});
}

void BossWizzard::EndHover(int stage, eng::Vec2 origin) {
    // Beaten down in time it is healed; outlasted, it goes on at the health it has.
    if (Share() <= Shares(stage).finish) HealTo(Shares(stage + 1).start);
    // The hover dips below where it began (stage 2 ends 0.9 under it), maybe beneath the ledge
    // it flew out from: it comes back there before it falls again, never through the ledge.
    if (IsAlive()) entity().SetPosition(origin);
    if (rbody) rbody->SetBodyType(eng::BodyType::Dynamic);
    Trigger(flyOutcircleAnim, "disappear");
    if (stage == 4 && stage4WindParticles) stage4WindParticles->Stop();
    if (!IsAlive()) {
        FinishEvent(stage).Raise();
        return;
    }
    EnterNextStage(false);
    Strike();
}

eng::Routine BossWizzard::Stage2Hover() {
    const eng::Vec2 origin = entity().Position();
    BeginHover(origin);
    for (float t = 0; t < stage2Duration && Share() > stage2FinishHealthPercentage;
         t += eng::Time::deltaTime) {
        Hover(origin, t, stage2Magnitude);
        co_await eng::NextFrame{};
    }
    EndHover(2, origin);
}

void BossWizzard::BeginStage4Hover() {
    BeginHover(spawnPosition);
    if (stage4WindParticles) stage4WindParticles->Play();
    stage4Hovering_ = true;
    stage4Time_ = 0;
}

void BossWizzard::OnPhysicsStep() {
    if (stage4Hovering_) Stage4Step();
}

void BossWizzard::Stage4Step() {
    if (stage4Time_ < stage4Duration && Share() > stage4FinishHealthPercentage) {
        BlowWind(entity().Position());
        Hover(spawnPosition, stage4Time_, stage4Magnitude);
        stage4Time_ += eng::Time::fixedDeltaTime;
        return;
    }
    stage4Hovering_ = false;
    EndHover(4, spawnPosition);
}

// Shots in front of the wizard are pushed further above or below it, once per collider of
// theirs in the area; its own shots fly on.
void BossWizzard::BlowWind(eng::Vec2 at) {
    const float left = at.x - stage4RectXLength, right = at.x - kWindGap;
    const eng::Vec2 center{(left + right) / 2, at.y};
    for (eng::Collider* c : eng::Physics().OverlapBox(center, {right - left, stage4RectYLength})) {
        auto* projectile = c->entity().GetComponent<Projectile>();
        if (!projectile || projectile->Owner() == &entity()) continue;
        const float dy = projectile->entity().Position().y - at.y;
        if (std::fabs(dy) > kWindCalm)
            projectile->ApplyForce({0, std::copysign(kWindForce, dy), 0});
    }
}

}  // namespace cd
