#pragma once
// One side's touch controls in a match: its fighter's buttons, its respawn button or its
// wait-for-touch area, exactly one of them shown at a time while the match runs. Once it is
// over nobody can spawn, so none of them shows.
#include "core/side.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

struct MatchSetup;

class ControlGroup : public eng::Component {
  public:
    Side side = Side::left;
    eng::Entity* controlsTr = nullptr;
    eng::Entity* respawnTr = nullptr;
    eng::Entity* waitForTouchTr = nullptr;
    MatchSetup* matchSetup = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("controlsTr", controlsTr);
        links.Need("respawnTr", respawnTr);
        links.Need("waitForTouchTr", waitForTouchTr);
        links.Need("matchSetup", matchSetup);
    }

    void enableControls() { Show(controlsTr); }
    void enableRespawn() { Show(respawnTr); }
    void enableWaitForTouch() { Show(waitForTouchTr); }

  protected:
    void OnCreate() override { enableRespawn(); }
    void OnEnable() override;

  private:
    void Show(eng::Entity* shown);
    bool matchOver_ = false;
};

}  // namespace cd
