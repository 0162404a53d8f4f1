#pragma once
// One person's side in a match: spawns and respawns that side's fighter on its controls' spawn
// command, gives it its input source, the side's HUD values and perk slots, and in a story
// match ends the match (or offers save me) when the person's fighter dies.
#include <functional>

#include "core/match_context.h"
#include "core/side.h"
#include "core/side_value_links.h"
#include "core/variables.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/links.h"

namespace cd {

class Fighter;
class IPlayerControls;
class IPerkSlots;
struct MatchSetup;

// What save me needs of the rewarded adverts: whether one can be shown, and its outcome.
struct SaveMeAdvert {
    std::function<bool()> isReady;
    eng::Event<>* savedEvent = nullptr;
    eng::Event<>* notSavedEvent = nullptr;
};

class Player : public eng::Component {
  public:
    Side side = Side::left;
    FighterVariable* fighterInst = nullptr;
    MatchSetup* matchSetup = nullptr;
    const eng::Template* spawnVfx = nullptr;
    FloatVariable* health01 = nullptr;
    FloatVariable* healthAmount = nullptr;
    FloatVariable* jumpsRemainingRef = nullptr;
    FloatVariable* cratesDestroyedAmountRef = nullptr;
    Vector3Variable* positionRef = nullptr;
    FloatVariable* enemyHealth01Ref = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("fighterInst", fighterInst);
        links.Need("matchSetup", matchSetup);
        NeedSideValueLinks(links, *this);
        links.Need("enemyHealth01Ref", enemyHealth01Ref);
    }
    IPerkSlots* perkSlots = nullptr;

    eng::Handle<Fighter> currentFighter;
    bool isLevelCreated = false;
    bool isFinished = false;
    bool wasSaved = false;

    static eng::Event<Side>& playerTouchedWaitForTouchEvent() {
        return MatchContext::Current().playerTouchedWaitForTouchEvent;
    }
    static eng::Event<>& offerSaveMeEvent() { return MatchContext::Current().offerSaveMeEvent; }

    // The rewarded-advert side of save me, installed by the ads module. Until it is, no
    // advert is ready and a story match is lost at once.
    static inline SaveMeAdvert saveMeAdvert;

    Player();
    ~Player() override;

    Side PlayerSide() const { return side; }
    // Who drives this side: the controls component on the Player's entity unless replaced
    // (the simulator hands both sides to code).
    IPlayerControls* Controls() const { return controls_; }
    void UseControls(IPlayerControls& controls);
    float FaceDirection() const { return cd::FaceDirection(side); }

    void CreateFighter();
    void ReviveStoryFighter();
    void FinishStoryMatch();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void onFighterDie(eng::Entity* damager);
    void EndSaveMeOffer();
    void SetSpawnEnabled(bool on);

    IPlayerControls* controls_ = nullptr;
    eng::Subscription spawnSub_;
    eng::Subscription diedSub_;
    eng::Subscription savedSub_;
    eng::Subscription notSavedSub_;
    bool saveMeOpen_ = false;
};

}  // namespace cd
