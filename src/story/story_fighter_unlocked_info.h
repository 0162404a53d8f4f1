#pragma once
// The panel that announces the fighter a story victory unlocked: the result screen shows it
// with the animator trigger "show", its collect button puts it away with "hide".
#include "platform/component.h"
#include "platform/links.h"

namespace eng {
class Animator;
}

namespace cd {

class StoryFighterUnlockedInfo : public eng::Component {
  public:
    eng::Animator* anim = nullptr;  // its own entity's when left null
    void DeclareLinks(eng::Links& links) const override { links.Need("anim", anim); }

    void ON_COLLECT_BUTTON_CLICK();

  protected:
    void OnCreate() override;
};

}  // namespace cd
