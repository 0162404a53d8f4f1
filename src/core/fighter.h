#pragma once
// The root component of every fighter, person or boss: the jump model, facing, shooting
// through its weapon, reactions to damage and death, coins crates towards a supershot, and
// the shared values the HUD reads.
#include <cstdint>
#include <string_view>

#include "core/fighter_stats.h"
#include "core/match_context.h"
#include "core/side.h"
#include "core/variables.h"
#include "platform/assert.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace eng {
struct Sprite;
class Animator;
class Rigidbody;
class Collider;
}  // namespace eng

namespace cd {

class Health;
class IShooter;
class IFighterInput;
class IPerkSlots;
struct MatchSetup;

// Animator triggers and states the fighter fires; the fighter templates' animators know them.
namespace FighterAnim {
inline constexpr std::string_view kJump = "jump";
inline constexpr std::string_view kShoot = "shoot";
inline constexpr std::string_view kHit = "hit";
inline constexpr std::string_view kDie = "die";
inline constexpr std::string_view kLandState = "Fighter_Land";
}  // namespace FighterAnim

class Fighter : public eng::Component {
  public:
    eng::Event<Side> collectedCratesEvent;

    eng::Entity* view = nullptr;
    eng::Rigidbody* rbody = nullptr;
    eng::Animator* animator = nullptr;
    MatchSetup* matchSetup = nullptr;
    const eng::Template* damageVfx = nullptr;
    const eng::Template* heartDmgInst = nullptr;
    // On the template: the shared asset. On a live fighter: its private copy.
    const FighterStats* stats = nullptr;
    float minJumpHeight = 0.5f;
    float refTimeToJumpApex = 0.3f;
    const eng::Template* landVfx = nullptr;
    const eng::Template* jumpVfx = nullptr;
    float minJumpVelocity = 0;
    float maxJumpVelocity = 0;
    float jumpInputBuffer = 0;
    bool isOnGround = true;
    std::int32_t jumpsRemaining = 0;
    IShooter* shooter = nullptr;
    float cratesDestroyed = 0;
    Health* health = nullptr;
    eng::Collider* myCollider = nullptr;
    Side side = Side::left;
    FloatVariable* health01Ref = nullptr;
    FloatVariable* healthAmountRef = nullptr;
    FloatVariable* jumpsRemainingRef = nullptr;
    FloatVariable* cratesDestroyedAmountRef = nullptr;
    Vector3Variable* positionRef = nullptr;
    float inputBufferTime = 0.1f;
    IFighterInput* fighterInput = nullptr;
    bool isJumpPerformedByPlayer = true;
    const IPerkSlots* perkSlots = nullptr;  // the side's slots, for a person's fighter
    // The picture menus and the result screen show for this kind of fighter; its template sets it.
    const eng::Sprite* portrait = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("view", view);
        links.Need("matchSetup", matchSetup);
        links.Need("health01Ref", health01Ref);
        links.Need("healthAmountRef", healthAmountRef);
        links.Need("jumpsRemainingRef", jumpsRemainingRef);
        links.Need("cratesDestroyedAmountRef", cratesDestroyedAmountRef);
        links.Need("positionRef", positionRef);
        links.Need("rbody", rbody);
        links.Need("stats", stats);
        links.Need("health", health);
        links.Need("myCollider", myCollider);
        links.Need("animator", animator);
        links.Need("shooter", shooter);
        links.Need("portrait", portrait);
        links.Need("damageVfx", damageVfx);
        links.Need("heartDmgInst", heartDmgInst);
        links.Need("landVfx", landVfx);
        links.Need("jumpVfx", jumpVfx);
    }

    // The running match's events (see match_context.h).
    static eng::Event<Side, Fighter*>& fighterCreatedEvent() {
        return MatchContext::Current().fighterCreatedEvent;
    }
    static eng::Event<Side>& fighterDiedEvent() { return MatchContext::Current().fighterDiedEvent; }
    static eng::Event<Side>& fighterDamagedEvent() {
        return MatchContext::Current().fighterDamagedEvent;
    }
    static eng::Event<Side>& jumpUsedEvent() { return MatchContext::Current().jumpUsedEvent; }

    ~Fighter() override;

    void Init(Side s);
    void SetHealthVariableRefs(FloatVariable* h01, FloatVariable* ha);
    void SetJumpsRemainingRef(FloatVariable* jr);
    void SetCratesDestroyedAmountRef(FloatVariable* cd) { cratesDestroyedAmountRef = cd; }
    void SetPositionRef(Vector3Variable* pr) { positionRef = pr; }
    void SetPerkSlots(const IPerkSlots* slots);

    const FighterStats& Stats() const {
        ENG_ASSERT(stats);  // a fighter template without its stats
        return *stats;
    }
    const eng::Sprite* Portrait() const { return portrait; }
    bool CanJump() const { return jumpsRemaining > 0; }
    Side MySide() const { return side; }
    bool IsOnGround() const { return isOnGround; }
    float FaceDirection() const { return cd::FaceDirection(side); }

    // Under inverted gravity the fighter falls upward and stands upside down on the underside
    // of platforms, keeping its facing; it jumps "down" with the same heights and timings.
    void SetGravityInverted(bool inverted);
    bool IsGravityInverted() const;

    void onJumpButtonDown();
    void onJumpButtonUp();
    void OnCoinsCrateDestroyed(Side s);

    // The last animator trigger fired or state played (tests read it).
    std::string_view LastAnimTrigger() const { return lastTrigger_; }

  protected:
    virtual void onShootButtonDown();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnContactEnd(const eng::Contact& contact) override;

    void SetAnimTrigger(std::string_view trigger);

  private:
    void onDamage(eng::Vec3 dir, float amount);
    void onDie();
    void RefreshHealthValues();
    void MakeOwnStatsCopy(const FighterStats& from);
    void Spawn(const eng::Template* t, eng::Vec2 at, float rotation = 0) const;

    std::unique_ptr<FighterStats> ownStats_;
    std::vector<eng::Subscription> healthSubs_;
    std::vector<eng::Subscription> inputSubs_;
    eng::Subscription matchFinishedSub_;
    std::string_view lastTrigger_;
};

}  // namespace cd
