#pragma once
// The side's jump and shoot buttons: their InputButton's presses become match-wide, side-tagged
// commands that the sides' input sources pick up. The supershot buttons' commands are here
// too, so an input source needs nothing of the supershots to pass them on.
#include <vector>

#include "core/match_context.h"
#include "core/side.h"
#include "input/input_button.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"

namespace cd {

// What both buttons share: a side, and the InputButton of the same entity they relay.
class SideButton : public eng::Component {
  public:
    Side side = Side::left;
    InputButton* inputButton = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("inputButton", inputButton); }

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void Relay(InputButton& button) = 0;
    std::vector<eng::Subscription> relays_;
};

class JumpButton : public SideButton {
  public:
    // The running match's commands (see match_context.h).
    static eng::Event<Side>& downEvent() { return MatchContext::Current().jumpButtonDownEvent; }
    static eng::Event<Side>& upEvent() { return MatchContext::Current().jumpButtonUpEvent; }

  protected:
    void Relay(InputButton& button) override;
};

class ShootButton : public SideButton {
  public:
    static eng::Event<Side>& downEvent() { return MatchContext::Current().shootButtonDownEvent; }

  protected:
    void Relay(InputButton& button) override;
};

// Raised by the supershot buttons: use the current supershot, or swap the two slots.
struct SupershotCommands {
    static eng::Event<Side>& useEvent() { return MatchContext::Current().supershotUseEvent; }
    static eng::Event<Side>& switchEvent() { return MatchContext::Current().supershotSwitchEvent; }
};

}  // namespace cd
