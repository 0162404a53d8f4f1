#pragma once
// The story bosses: every registered boss with the fighter template built from its
// definition and the timing its brain runs on. A boss's own file holds one definition and
// registers it; the bosses are not in the character pick's roster.
//
//   // content/bosses/kid.cpp
//   const BossRegistration kKid{{.fighter = {.stats = {.name = "BossKid", ...}}, .timings =
//   {...}}};
#include <string_view>

#include "bosses/boss_cast.h"
#include "bosses/boss_fighter.h"
#include "content/fighters/roster.h"
#include "platform/entity.h"

namespace cd::content {

// Adds a boss's brain (and what it needs: its bubble, its blast) to the boss just built.
using BrainBuilder = BossFighter& (*)(eng::Entity& boss);

template <class Brain>
BossFighter& PlainBrain(eng::Entity& boss) {
    return boss.AddComponent<Brain>();
}

struct BossDefinition {
    FighterDefinition fighter;  // fighter.stats.name names the template and the stored keys
    BossTimings timings;        // set before the brain's first frame, which may overwrite some
    BrainBuilder brain = &PlainBrain<BossBaseBrain>;
};

class StoryBosses final : public IBossCast {
  public:
    void Add(const BossDefinition& definition);

    const eng::Template* TemplateNamed(std::string_view name) const;
    const eng::Sprite* PortraitOf(const eng::Template* boss) const;
    const FighterStats* StatsOf(const eng::Template* boss) const override;
    BossFighterInput& AttachBrain(eng::Entity& boss) const override;
    // The timings a boss's definition gives its brain; nullptr for a name no boss has.
    const BossTimings* TimingsOf(std::string_view name) const;

  private:
    struct Mind {
        std::string name;
        BossTimings timings;
        BrainBuilder brain;
    };
    const Mind* MindNamed(std::string_view name) const;

    FighterRoster fighters_;
    std::vector<Mind> minds_;
};

// The game's bosses, filled by the definitions' registrations before main runs.
StoryBosses& Bosses();

struct BossRegistration {
    explicit BossRegistration(const BossDefinition& definition) { Bosses().Add(definition); }
};

}  // namespace cd::content
