#pragma once
// Shows the two stage-5 platforms while gravity is upside down. Fighters are let go from the
// arena's platforms first, so none is ever switched off with a platform that hides.
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class LevelWizzardSt5Platform : public eng::Component {
  public:
    eng::Entity* leftPlaftform = nullptr;
    eng::Entity* rightPlaftform = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("leftPlaftform", leftPlaftform);
        links.Need("rightPlaftform", rightPlaftform);
    }

  protected:
    void OnEnable() override;

  private:
    void ShowPlatforms(bool show);
    void DetachFighters();
};

}  // namespace cd
