#pragma once
// Sets up the first story fight after the intro: no perks, the first story level, the
// person's first fighter, then the story match.
#include <array>

#include "core/variables.h"
#include "platform/component.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

struct BossLevelData;
class IPerkSlots;
struct MatchSetup;

class FirstFightSetup : public eng::Component {
  public:
    MatchSetup* matchSetup = nullptr;
    const BossLevelData* bossLevelData = nullptr;
    FighterVariable* playerFighterRef = nullptr;
    const eng::Template* playerFighterInst = nullptr;
    FighterVariable* bossFighterRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("matchSetup", matchSetup);
        links.Need("bossLevelData", bossLevelData);
        links.Need("playerFighterRef", playerFighterRef);
        links.Need("playerFighterInst", playerFighterInst);
        links.Need("bossFighterRef", bossFighterRef);
    }
    std::array<IPerkSlots*, 2> perkSlots{};  // both sides', by Side

  protected:
    void OnStart() override;
};

}  // namespace cd
