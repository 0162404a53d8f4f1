#pragma once
// Shows either the side's fighter info (while its fighter lives) or its respawn prompt. Once
// the match is over nobody can spawn: the info stays and the prompt never shows.
#include "core/side.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class Fighter;
struct MatchSetup;

class PlayerInfo : public eng::Component {
  public:
    Side side = Side::left;
    eng::Entity* infoTr = nullptr;
    eng::Entity* respawnTr = nullptr;
    MatchSetup* matchSetup = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("infoTr", infoTr);
        links.Need("respawnTr", respawnTr);
        links.Need("matchSetup", matchSetup);
    }

    void onFighterCreated(Side s, Fighter* f);
    void onFighterDied(Side s);

  protected:
    void OnCreate() override { enableRespawn(); }
    void OnEnable() override;

  private:
    void enableControls();
    void enableRespawn();
    bool matchOver_ = false;
};

}  // namespace cd
