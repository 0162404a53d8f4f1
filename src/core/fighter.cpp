/*
 * Drives a fighter by events: input, health, contacts and broken crates change its state, while
 * the frame step acts on that state and publishes it to shared variables. A jump press only fills
 * a timed buffer, which OnFrame spends if a jump is left, and touching a platform refills the
 * jumps. The numbers come from a private stats copy that perks may change, so SetPerkSlots has to
 * run before OnStart derives gravity and jump speeds. Death cuts the input and throws the body
 * off, and OnFrame removes it later.
 */
#include "core/fighter.h"

#include <cmath>

#include "core/arena_view.h"
#include "core/coins_crate.h"
#include "core/damage_heart.h"
#include "core/fighter_input.h"
#include "core/health.h"
#include "core/match_setup.h"
#include "core/perk_slots.h"
#include "core/sfx.h"
#include "core/shooter_interface.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"

namespace cd {

namespace {
constexpr float kLeaveArenaMargin = 5;
constexpr float kRemoveAfterDeathMargin = 4;
constexpr float kLeaveArenaDamage = 100;
}  // namespace

Fighter::~Fighter() = default;

void Fighter::MakeOwnStatsCopy(const FighterStats& from) {
    // A fresh copy each time, so neither the shared asset nor another fighter ever changes.
    auto copy = std::make_unique<FighterStats>(from);
    // The source may be the current copy itself, as in SetPerkSlots, so the new one is finished
    // before this line frees the old.
    ownStats_ = std::move(copy);
    stats = ownStats_.get();
}

void Fighter::OnCreate() {
    static const FighterStats kNoStats;
    // Without an asset the fighter runs on default stats, each value 1, so stats is never null
    // after this.
    MakeOwnStatsCopy(stats ? *stats : kNoStats);
    shooter = GetComponent<IShooter>();
    if (shooter) shooter->InitStats(stats);
    if (!rbody) rbody = GetComponent<eng::Rigidbody>();
    animator = GetComponent<eng::Animator>();
    myCollider = GetComponent<eng::Collider>();
    health = GetComponent<Health>();
    if (health) {
        healthSubs_.push_back(health->diedEvent.Subscribe([this](eng::Entity*) { onDie(); }));
        healthSubs_.push_back(health->damagedEvent.Subscribe(
            [this](eng::Vec3 dir, float amount) { onDamage(dir, amount); }));
        healthSubs_.push_back(
            health->damagedImmunedEvent.Subscribe([this] { RefreshHealthValues(); }));
        healthSubs_.push_back(health->healedEvent.Subscribe([this] { RefreshHealthValues(); }));
        health->health = health->initialHealth = stats->maxHealthData.Value;
    }
}

void Fighter::OnDestroy() {
    for (auto& s : healthSubs_) s.Reset();
    for (auto& s : inputSubs_) s.Reset();
}

void Fighter::OnEnable() {
    Listen(CoinsCrate::coinsCrateDestroyedEvent(), [this](Side s) { OnCoinsCrateDestroyed(s); });
}

void Fighter::Init(Side s) {
    side = s;
    entity().localRotation = 0;
    entity().mirrored = s == Side::right;
    // Whoever spawned the fighter has given it its match and its input source by now.
    if (matchSetup)
        matchFinishedSub_ = matchSetup->matchFinishedEvent.Subscribe([this] {
            if (fighterInput) fighterInput->TurnOff();
        });
    fighterInput = GetComponent<IFighterInput>();
    if (fighterInput) {
        fighterInput->Initialize(side);
        // Drops the earlier subscriptions, so a second Init does not make one press count twice.
        for (auto& sub : inputSubs_) sub.Reset();
        inputSubs_.clear();
        inputSubs_.push_back(
            fighterInput->jumpButtonDownEvent.Subscribe([this] { onJumpButtonDown(); }));
        inputSubs_.push_back(
            fighterInput->jumpButtonUpEvent.Subscribe([this] { onJumpButtonUp(); }));
        inputSubs_.push_back(
            fighterInput->shootButtonDownEvent.Subscribe([this] { onShootButtonDown(); }));
        fighterInput->TurnOn();
    }
    // Raised last, so listeners receive a fighter whose side and input are already set.
    fighterCreatedEvent().Raise(side, this);
}

void Fighter::SetHealthVariableRefs(FloatVariable* h01, FloatVariable* ha) {
    health01Ref = h01;
    healthAmountRef = ha;
    RefreshHealthValues();
}

void Fighter::SetJumpsRemainingRef(FloatVariable* jr) {
    jumpsRemainingRef = jr;
    if (jumpsRemainingRef) jumpsRemainingRef->value = static_cast<float>(jumpsRemaining);
}

// Starts from the current copy, not the shared asset, so changes from an earlier call stay in. The
// copy moves to a new address, so the shooter must be given the new pointer. Health is reset to
// the new maximum, which also undoes damage already taken.
void Fighter::SetPerkSlots(const IPerkSlots* slots) {
    perkSlots = slots;
    MakeOwnStatsCopy(*stats);
    if (perkSlots) perkSlots->ModifyStats(*ownStats_);
    if (shooter) shooter->InitStats(stats);
    if (health) health->health = health->initialHealth = stats->maxHealthData.Value;
    RefreshHealthValues();
}

void Fighter::OnStart() {
    // Runs after SetPerkSlots, so perks that change the jump height count. Keeps the sign of
    // the gravity scale: a fighter may have been turned upside down before its first frame.
    float h = stats->maxJumpHeightData.Value;
    // The time to the apex grows with the height. For a height of 4 and the default 0.3, t is 0.6
    // and the gravity scale 8 / 0.36, about 22.2. If world gravity has length 1, the full jump
    // speed is about 13.3.
    float t = refTimeToJumpApex * h * 0.5f;
    if (rbody && t > 0) {
        rbody->SetGravityScale((IsGravityInverted() ? -2 : 2) * h / (t * t));
        float g = std::fabs(rbody->gravityScale * eng::Physics().gravity().Length());
        maxJumpVelocity = g * t;
        // From v² = 2gh: with g at 22.2 and a minimum height of 0.5, about 4.7.
        minJumpVelocity = std::sqrt(2 * g * minJumpHeight);
    }
}

void Fighter::onJumpButtonDown() {
    // The press is remembered for a short time, so one made just before landing still jumps.
    jumpInputBuffer = inputBufferTime;
}

void Fighter::SetGravityInverted(bool inverted) {
    if (!rbody) return;
    // Flips the sign only on a real change; repeating the same request would otherwise turn
    // gravity back.
    if (inverted != IsGravityInverted()) rbody->SetGravityScale(-rbody->gravityScale);
    entity().localRotation = inverted ? 180 : 0;
    // Turned half round, a mirror keeps the facing.
    entity().mirrored = (side == Side::right) != inverted;
}

bool Fighter::IsGravityInverted() const {
    return rbody && rbody->gravityScale < 0;
}

void Fighter::onJumpButtonUp() {
    if (!rbody) return;
    // A release while rising cuts the jump short (or lifts a slow rise to the minimum).
    const eng::Vec2 up = entity().Up();
    // Measured along the entity's own up, so it also holds upside down. A release while falling
    // changes nothing.
    if (eng::Vec2::Dot(rbody->velocity(), up) > 0) rbody->SetVelocity(up * minJumpVelocity);
}

void Fighter::onShootButtonDown() {
    if (!shooter) return;
    if (shooter->AttemptToShoot())
        SetAnimTrigger(FighterAnim::kShoot);
    else
        Sfx::PlayAt("reload", entity().Position());
}

void Fighter::SetAnimTrigger(std::string_view trigger) {
    lastTrigger_ = trigger;
    if (animator) animator->SetTrigger(trigger);
}

void Fighter::Spawn(const eng::Template* t, eng::Vec2 at, float rotation) const {
    if (!t) return;
    eng::Entity& e = scene().Instantiate(*t, at);
    e.SetRotation(rotation);
}

void Fighter::OnFrame() {
    if (jumpInputBuffer > 0 && jumpsRemaining >= 1) {
        // Emptied at once, so one press spends one jump.
        jumpInputBuffer = 0;
        // Replaces the velocity instead of adding to it, so a jump made while falling is as strong
        // as one from the ground.
        if (rbody) rbody->SetVelocity(entity().Up() * maxJumpVelocity);
        --jumpsRemaining;
        jumpUsedEvent().Raise(side);
        Spawn(jumpVfx, view ? view->Position() : entity().Position());
        SetAnimTrigger(FighterAnim::kJump);
        Sfx::PlayAt("SFX_Jump", entity().Position());
        isJumpPerformedByPlayer = true;
    }
    // Ages a press that found no jump left. It may dip below zero for a frame, which the tests
    // above zero treat as empty.
    if (jumpInputBuffer > 0)
        jumpInputBuffer -= eng::Time::deltaTime;
    else
        jumpInputBuffer = 0;

    if (jumpsRemainingRef) jumpsRemainingRef->value = static_cast<float>(jumpsRemaining);
    if (cratesDestroyedAmountRef) {
        float need = stats->cratesAmountData.Value;
        // With 4 crates needed, 3 broken give 0.75. A need of zero reads as full and avoids the
        // division.
        cratesDestroyedAmountRef->value =
            need > 0 ? eng::Mathf::Clamp01(cratesDestroyed / need) : 1.0f;
    }
    if (positionRef) positionRef->value = {entity().Position(), entity().localZ};

    // After death the fighter flies off; it goes once it is well past the sides or the edge
    // it falls toward.
    IArenaView* cam = IArenaView::Current();
    if (health && !health->IsAlive() && cam && !entity().IsDestroying()) {
        eng::Vec2 p = entity().Position(), c = cam->Position();
        float m = kRemoveAfterDeathMargin;
        // Width and Height count as half extents from the centre: with the centre at 0 and Height
        // 5, an upright fighter goes below -9. The opposite edge is not tested, so the upward
        // throw in onDie cannot remove it early.
        const bool fallenOff =
            IsGravityInverted() ? p.y > c.y + cam->Height() + m : p.y < c.y - cam->Height() - m;
        if (p.x < c.x - cam->Width() - m || p.x > c.x + cam->Width() + m || fallenOff)
            entity().Destroy();
    }
}

void Fighter::OnPhysicsStep() {
    IArenaView* cam = IArenaView::Current();
    if (!cam || !health) return;
    // Leaving the view is dealt as damage without a damager, so a death from it runs through onDie
    // like any other.
    if (cam->IsBeyondView(entity().Position(), kLeaveArenaMargin))
        health->damage(nullptr, kLeaveArenaDamage, {-FaceDirection(), 0, 0});
}

void Fighter::OnContactBegin(const eng::Contact& contact) {
    if (!contact.other || contact.other->entity().tag != "Platform") return;
    isOnGround = true;
    // Fractions are cut off: a stat of 2.7 gives 2 jumps.
    jumpsRemaining = static_cast<std::int32_t>(std::trunc(stats->jumpsAmountData.Value));
    // The flag starts true, so the first touchdown after spawning also plays the landing; later
    // contacts without a jump stay silent.
    if (isJumpPerformedByPlayer) {
        lastTrigger_ = FighterAnim::kLandState;
        if (animator) animator->Play(FighterAnim::kLandState, 0);
        Sfx::PlayAt("SFX_Land", entity().Position());
        isJumpPerformedByPlayer = false;
        eng::Vec2 at = contact.pointCount > 0 ? contact.points[0] : entity().Position();
        Spawn(landVfx, at);
    }
    // Riding the platform: moving platforms carry their passengers.
    entity().SetParent(&contact.other->entity(), true);
}

void Fighter::OnContactEnd(const eng::Contact& contact) {
    if (!contact.other || contact.other->entity().tag != "Platform") return;
    // Jumps are left as they are, so a fighter that slips off a platform can still jump in the
    // air.
    isOnGround = false;
    entity().SetParent(nullptr, true);
}

void Fighter::OnCoinsCrateDestroyed(Side s) {
    if (s != side) return;
    cratesDestroyed += 1;
    // With 3 needed, the third crate raises the event and the count restarts at zero. Listeners
    // run before the reset and still see the full count.
    if (cratesDestroyed >= stats->cratesAmountData.Value) {
        collectedCratesEvent.Raise(side);
        cratesDestroyed = 0;
        Sfx::PlayAt("received supershot", entity().Position());
    }
}

void Fighter::RefreshHealthValues() {
    if (!health) return;
    if (health01Ref) health01Ref->value = health->getHealth01();
    if (healthAmountRef) healthAmountRef->value = health->getHealth();
}

void Fighter::onDamage(eng::Vec3, float amount) {
    SetAnimTrigger(FighterAnim::kHit);
    RefreshHealthValues();
    eng::Vec2 at = entity().Position();
    if (damageVfx) {
        eng::Vec2 r = entity().Right();
        // The effect follows the fighter's turn: a right vector of (0, 1) gives 90 degrees.
        Spawn(damageVfx, at, std::atan2(r.y, r.x) * eng::kRad2Deg);
    }
    if (heartDmgInst) {
        eng::Entity& heart = scene().Instantiate(*heartDmgInst, at);
        if (auto* dh = heart.GetComponent<DamageHeart>()) dh->Init(amount);
    }
    fighterDamagedEvent().Raise(side);
    Sfx::PlayAt("hit fighter", entity().Position());
}

void Fighter::onDie() {
    if (fighterInput) fighterInput->TurnOff();
    // With the collider off, platforms no longer stop the body on its way out.
    if (myCollider) myCollider->SetEnabled(false);
    RefreshHealthValues();
    SetAnimTrigger(FighterAnim::kDie);
    Sfx::PlayAt("die", entity().Position());
    if (rbody) {
        // Both axes must be free, or the throw below could not move the body.
        rbody->freezeX = false;
        rbody->freezeY = false;
        rbody->SetFreezeRotation(true);
        // Thrown backwards at 6 and along its own up at 12: an upright fighter facing +1 gets (-6,
        // 12).
        rbody->SetVelocity(eng::Vec2{-6 * FaceDirection(), 0} + entity().Up() * 12);
    }
    fighterDiedEvent().Raise(side);
    if (IArenaView* cam = IArenaView::Current()) cam->Shake(0.2f, 0.1f, {-FaceDirection(), 0, 0});
}

}  // namespace cd
