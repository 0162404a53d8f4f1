#pragma once
// A person's input source for one side's fighter: the side's on-screen buttons, its half of
// the keyboard and its pad (the first pad drives the left side, the second the right). Every
// command is tagged with a side on its way in, and only this side's pass.
#include <memory>
#include <vector>

#include "core/fighter_input.h"
#include "core/match_context.h"
#include "core/side.h"
#include "input/player_input_actions.h"
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class PlayerFighterInput : public eng::Component, public IFighterInput {
  public:
    // Raised whenever one of the side's keyboard or gamepad actions fires, before the command.
    static eng::Event<Side>& usedInputSystemEvent() {
        return MatchContext::Current().usedInputSystemEvent;
    }

    Side side = Side::left;
    std::unique_ptr<PlayerInputActions> playerInputActions;

    void Initialize(Side s) override;
    void TurnOn() override;
    void TurnOff() override;

    void onJumpButtonDown(Side s);
    void onJumpButtonUp(Side s);
    void onShootButtonDown(Side s);
    void onUseSupershot(Side s);
    void onSwitchSupershot(Side s);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Wire(eng::InputAction& action, bool onRelease, void (PlayerFighterInput::*command)(Side));
    std::vector<eng::Subscription> actionSubscriptions_;
};

}  // namespace cd
