#pragma once
// One side's touch controls in a match: its fighter's buttons, its respawn button or its
// wait-for-touch area, exactly one of them shown at a time.
#include "core/side.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class ControlGroup : public eng::Component {
  public:
    Side side = Side::left;
    eng::Entity* controlsTr = nullptr;
    eng::Entity* respawnTr = nullptr;
    eng::Entity* waitForTouchTr = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("controlsTr", controlsTr);
        links.Need("respawnTr", respawnTr);
        links.Need("waitForTouchTr", waitForTouchTr);
    }

    void enableControls() { Show(controlsTr); }
    void enableRespawn() { Show(respawnTr); }
    void enableWaitForTouch() { Show(waitForTouchTr); }

  protected:
    void OnCreate() override { enableRespawn(); }
    void OnEnable() override;

  private:
    void Show(eng::Entity* shown);
};

}  // namespace cd
