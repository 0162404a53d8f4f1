#pragma once
// The story match director: when the arena exists it spawns the level's boss on the right,
// with its input and brain and the right side's HUD values. When the boss dies before the
// match is over it records the victory: the boss defeated, the next level's boss and the
// level's reward fighter unlocked, the story match finished as won.
#include "core/side_value_links.h"
#include "core/variables.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/links.h"

namespace cd {

class Fighter;
class IBossCast;
struct MatchSetup;

class BossFather : public eng::Component {
  public:
    FighterVariable* bossInst = nullptr;  // the chosen level's boss template
    MatchSetup* matchSetup = nullptr;
    const IBossCast* cast = nullptr;
    const eng::Template* spawnVfx = nullptr;
    FloatVariable* health01 = nullptr;
    FloatVariable* healthAmount = nullptr;
    FloatVariable* jumpsRemainingRef = nullptr;
    FloatVariable* cratesDestroyedAmountRef = nullptr;
    Vector3Variable* positionRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("bossInst", bossInst);
        links.Need("matchSetup", matchSetup);
        links.Need("cast", cast);
        NeedSideValueLinks(links, *this);
    }

    bool isLevelCreated = false;
    bool isFinished = false;
    eng::Handle<Fighter> currentBossFighter;

    void OnMatchFinished() { isFinished = true; }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void onLevelCreated();
    void onFighterDie();
    void Spawn(const eng::Template& boss);

    eng::Subscription bossDiedSub_;
};

}  // namespace cd
