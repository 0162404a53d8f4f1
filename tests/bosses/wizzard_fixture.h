#pragma once
// A wizard fight in a small arena: the person's fighter on the left, the wizard on the right
// with its stages, and a record of the stage events in the order they came.
#include <string>
#include <vector>

#include "arena/color_screen.h"
#include "bosses/boss_wizzard.h"
#include "core/match_fixture.h"

namespace cd::testing {

class WizzardFight : public MatchFixture {
  protected:
    WizzardFight() {
        stats.maxHealthData.Value = 100;
        for (int stage = 1; stage <= BossWizzard::kStages; ++stage) {
            const std::string n = std::to_string(stage);
            subs_.push_back(BossWizzard::StartEvent(stage).Subscribe(
                [this, n] { stageEvents.push_back(n + " start"); }));
            subs_.push_back(BossWizzard::FinishEvent(stage).Subscribe(
                [this, n] { stageEvents.push_back(n + " finish"); }));
        }
    }
    ~WizzardFight() override { subs_.clear(); }

    // The wizard on its first frame: stage 1 at full health.
    BossWizzard& MakeWizzard(eng::Vec2 at = {4, 0}) {
        Fighter& fighter = MakeFighter(Side::right, at);
        wizzard = &fighter.entity().AddComponent<BossWizzard>();
        Step();
        return *wizzard;
    }
    Health& WizzardHealth() const { return *wizzard->GetComponent<Health>(); }
    float Share() const { return WizzardHealth().getHealth01(); }
    // One hit that leaves the wizard at this share of its health.
    void HitDownTo(float share) {
        Health& h = WizzardHealth();
        h.damage(nullptr, h.getHealth() - share * h.InitialHealth(), {-1, 0, 0});
    }
    // Beats each stage down to its finish (a hovering stage notices at its next step).
    void ReachStage(int stage) {
        const float finishes[] = {0.3f, 0.2f, 0.16f, 0.13f, 0.1f};
        while (wizzard->currentStage < stage) {
            HitDownTo(finishes[wizzard->currentStage - 1]);
            Step();
        }
    }

    BossWizzard* wizzard = nullptr;
    std::vector<std::string> stageEvents;

  private:
    std::vector<eng::Subscription> subs_;
};

}  // namespace cd::testing
