#pragma once
// The open and close animations of a window. The window shows its content before Open and
// hides it when closedEvent says the close animation has ended, so it never vanishes mid-way.
// The animator runs on real time, so a window also animates while the game is paused.
#include "platform/animation/animator.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"

namespace cd {

class AnimatedUIScreen : public eng::Component, public eng::AnimationEventReceiver {
  public:
    eng::Animator* anim = nullptr;  // found on its own entity
    void DeclareLinks(eng::Links& links) const override { links.Need("anim", anim); }
    eng::Event<> closedEvent;

    void Open();
    void Close();
    void ON_DONE_CLOSE_ANIM() { closedEvent.Raise(); }

    bool OnAnimationEvent(std::string_view name) override;

  protected:
    void OnCreate() override;
};

}  // namespace cd
