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

namespace cd::content {

struct BossDefinition {
    FighterDefinition fighter;  // fighter.stats.name names the template and the stored keys
    BossTimings timings;
};

class StoryBosses final : public IBossCast {
  public:
    void Add(const BossDefinition& definition);

    const eng::Template* TemplateNamed(std::string_view name) const;
    const eng::Sprite* PortraitOf(const eng::Template* boss) const;
    const FighterStats* StatsOf(const eng::Template* boss) const override;
    // Until a boss has a brain of its own it runs the base brain on its definition's timing.
    BossFighterInput& AttachBrain(eng::Entity& boss) const override;

  private:
    FighterRoster fighters_;
    std::vector<std::pair<std::string, BossTimings>> timings_;
};

// The game's bosses, filled by the definitions' registrations before main runs.
StoryBosses& Bosses();

struct BossRegistration {
    explicit BossRegistration(const BossDefinition& definition) { Bosses().Add(definition); }
};

}  // namespace cd::content
