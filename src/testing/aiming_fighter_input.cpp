#include "testing/aiming_fighter_input.h"

#include <cmath>

#include "core/fighter.h"
#include "core/fighter_stats.h"
#include "core/health.h"
#include "core/projectile.h"
#include "core/reloading_weapon.h"
#include "platform/entity.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "roster/fighter_blimp.h"
#include "roster/fighter_robot_shooter.h"
#include "roster/sniper_shooter.h"

namespace cd {

namespace {
// Half a fighter's height, for one with no box to measure (and for seeing shots coming).
constexpr float kHitHalfHeight = 0.3f;
// How far the robot's laser reaches (its authored length).
constexpr float kLaserReach = 16;
// Further ahead than this the opponent's path is a guess not worth acting on.
constexpr float kLookAhead = 1.5f;
constexpr float kCrateReach = 12;
// Frames between looks for an opponent that is not there, or for shots coming.
constexpr int kScanFrames = 4;

// The span of the fighter's body above and below its position, from its collider: a shot
// anywhere across it hits, so a tall fighter standing level is as open as one in the air.
struct BodySpan {
    float centre = 0, halfHeight = kHitHalfHeight;
};
BodySpan BodyOf(const Fighter& f) {
    const auto* box = f.entity().GetComponent<eng::BoxCollider>();
    return box ? BodySpan{box->offset.y, box->size.y / 2} : BodySpan{};
}

eng::Vec2 VelocityOf(const eng::Entity& e) {
    auto* body = e.GetComponent<eng::Rigidbody>();
    return body ? body->velocity() : eng::Vec2{};
}
}  // namespace

void AimingFighterInput::OnStart() {
    fighter_ = GetComponent<Fighter>();
    weapon_ = GetComponent<ReloadingWeapon>();
    reaction_ = DrawWhim(whims, minReaction, maxReaction);
    wander_ = DrawWhim(whims, rhythm.minJumpGap, rhythm.maxJumpGap) * 2;
}

// Looked up again only once the last one is gone, and then at most every few frames: a scan
// of the scene every frame would cost more than the match itself.
const Fighter* AimingFighterInput::Opponent() {
    const Fighter* f = opponent_.Get();
    if (f && f->health && f->health->IsAlive()) return f;
    if (--opponentScan_ > 0) return nullptr;
    opponentScan_ = kScanFrames;
    opponent_.Reset();
    for (Fighter* other : scene().FindAll<Fighter>())
        if (other->MySide() != side && other->health && other->health->IsAlive()) {
            opponent_ = other;
            return other;
        }
    return nullptr;
}

// Where the opponent will be in `t` seconds: on its jump's arc, but never below the ground
// it last stood on (it lands there).
eng::Vec2 AimingFighterInput::Predict(const Fighter& opponent, float t) const {
    const eng::Vec2 at = opponent.entity().Position();
    auto* body = opponent.entity().GetComponent<eng::Rigidbody>();
    if (!body || opponent.IsOnGround()) return at;
    const float g = eng::Physics().gravity().y * body->gravityScale;
    const eng::Vec2 v = body->velocity();
    eng::Vec2 then = at + v * t + eng::Vec2{0, 0.5f * g * t * t};
    if (g < 0 && then.y < opponentGroundY_ && at.y >= opponentGroundY_ - 0.1f)
        then.y = opponentGroundY_;
    return then;
}

// Where the shot's line crosses the opponent's path when the shot gets there, and whether a
// platform or a wall stops it first (the sniper's shot goes through them).
bool AimingFighterInput::ShotReaches(const Fighter& opponent) const {
    if (!weapon_ || !weapon_->shootPosTr || !fighter_) return false;
    const eng::Vec2 from = weapon_->shootPosTr->Position();
    const eng::Vec2 dir = weapon_->shootPosTr->Right();
    const eng::Vec2 at = opponent.entity().Position();
    if ((at.x - from.x) * dir.x <= 0 || std::fabs(dir.x) < 0.2f) return false;
    const bool sniper = dynamic_cast<const SniperShooter*>(weapon_) != nullptr;
    const bool laser = dynamic_cast<const FighterRobotShooter*>(weapon_) != nullptr;
    if (laser && std::fabs(at.x - from.x) > kLaserReach) return false;
    const float speed = sniper || laser ? 0 : fighter_->Stats().bulletSpeedData.Value;
    const float flight = speed > 0 ? std::fabs(at.x - from.x) / (speed * std::fabs(dir.x)) : 0;
    if (flight > kLookAhead) return false;
    const eng::Vec2 then = Predict(opponent, flight);
    const float lineY = from.y + dir.y / dir.x * (then.x - from.x);
    const BodySpan body = BodyOf(opponent);
    if (std::fabs(lineY - (then.y + body.centre)) > body.halfHeight) return false;
    if (sniper) return true;
    const eng::Vec2 to{then.x, lineY};
    const eng::RaycastHit hit =
        eng::Physics().RaycastBuilt(from, to - from, (to - from).Length(), eng::kAllLayers, false);
    return !hit || &hit.collider->entity() == &opponent.entity() ||
           hit.collider->entity().GetComponent<Health>();
}

// A crate straight ahead: breaking crates brings health and supershots.
bool AimingFighterInput::CrateInLine() const {
    if (!weapon_ || !weapon_->shootPosTr) return false;
    const eng::Entity& muzzle = *weapon_->shootPosTr;
    const eng::RaycastHit hit = eng::Physics().RaycastBuilt(muzzle.Position(), muzzle.Right(),
                                                            kCrateReach, eng::kAllLayers, false);
    return hit && hit.collider->entity().GetComponent<Health>() &&
           !hit.collider->entity().GetComponent<Fighter>();
}

bool AimingFighterInput::ShotComing() {
    if (--projectileScan_ > 0) return false;
    projectileScan_ = kScanFrames;
    const eng::Vec2 me = entity().Position();
    for (const Projectile* p : scene().FindAll<Projectile>()) {
        if (p->Owner() == &entity()) continue;
        const eng::Vec2 v = VelocityOf(p->entity());
        const eng::Vec2 from = p->entity().Position();
        if (std::fabs(v.x) < 0.1f) continue;
        const float t = (me.x - from.x) / v.x;
        if (t < 0 || t > dodgeHorizon) continue;
        if (std::fabs(from.y + v.y * t - me.y) < kHitHalfHeight + 0.2f) return true;
    }
    return false;
}

void AimingFighterInput::Jump(float hold) {
    PressJump();
    holdLeft_ = hold;
}

void AimingFighterInput::OnFrame() {
    if (!isOn || !fighter_) return;
    const float dt = eng::Time::deltaTime;
    if (holdLeft_ >= 0) {
        holdLeft_ -= dt;
        if (holdLeft_ < 0) ReleaseJump();
    }
    const Fighter* opponent = Opponent();
    const eng::Vec2 me = entity().Position();
    if (opponent && opponent->IsOnGround()) opponentGroundY_ = opponent->entity().Position().y;
    if (fighter_->IsOnGround() && holdLeft_ < 0) levelling_ = false;
    const bool canJump = fighter_->CanJump() && holdLeft_ < 0;
    wander_ -= dt;
    const bool danger = ShotComing();
    if (danger && holdLeft_ >= 0 && !fighter_->CanJump()) {
        holdLeft_ = -1;  // a glide is a slow target: drop out of the shot's way
        ReleaseJump();
    } else if (canJump && danger) {
        Jump(DrawWhim(whims, 0.1f, 0.3f));
    } else if (canJump && opponent && fighter_->IsOnGround() &&
               opponent->entity().Position().y > me.y + 1.2f) {
        Jump(0.6f);  // a full jump, up to the opponent's level
        levelling_ = true;
    } else if (canJump && wander_ <= 0) {
        wander_ = DrawWhim(whims, rhythm.minJumpGap, rhythm.maxJumpGap) * 2;
        Jump(DrawWhim(whims, rhythm.minJumpHold, rhythm.maxJumpHold));
    } else if (holdLeft_ < 0 && !fighter_->CanJump() && GetComponent<FighterBlimp>() && opponent &&
               opponent->entity().Position().y > me.y - 0.5f) {
        Jump(0.4f);  // the blimp glides to stay up level with the opponent
    }
    if (!isOn) return;  // a jump off the arena's edge may have ended the life

    const bool ready = weapon_ && weapon_->CanShoot();
    if (ready && ((opponent && ShotReaches(*opponent)) || CrateInLine())) {
        aimedFor_ += dt;
        // A swing seen coming, or its own jump up to the opponent's level, is planned: a
        // person fires on the moment itself.
        const bool planned = levelling_ || dynamic_cast<const SniperShooter*>(weapon_);
        if (planned || aimedFor_ >= reaction_) {
            PressShoot();
            aimedFor_ = 0;
            reaction_ = DrawWhim(whims, minReaction, maxReaction);
        }
    } else {
        aimedFor_ = 0;
    }
    if (isOn) PlanSupershot(dt);
}

}  // namespace cd
