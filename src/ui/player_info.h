#pragma once
// Shows either the side's fighter info (while its fighter lives) or its respawn prompt.
#include "core/side.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class Fighter;

class PlayerInfo : public eng::Component {
  public:
    Side side = Side::left;
    eng::Entity* infoTr = nullptr;
    eng::Entity* respawnTr = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("infoTr", infoTr);
        links.Need("respawnTr", respawnTr);
    }

    void onFighterCreated(Side s, Fighter* f);
    void onFighterDied(Side s);

  protected:
    void OnCreate() override { enableRespawn(); }
    void OnEnable() override;

  private:
    void enableControls();
    void enableRespawn();
};

}  // namespace cd
