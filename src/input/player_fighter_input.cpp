/*
 * Brings two routes together into one fighter's command events: the match-wide button events heard
 * from OnEnable, and the keyboard and pad actions wired in Initialize. Both routes end in the same
 * handlers, which drop commands tagged with the other side. Initialize has to come before TurnOn,
 * because it replaces the action copy with a fresh one whose maps are disabled. TurnOn and TurnOff
 * switch only those maps, not the button listeners.
 */
#include "input/player_fighter_input.h"

#include "input/side_buttons.h"

namespace cd {

void PlayerFighterInput::OnCreate() {
    // This first copy has the packaged bindings and no handlers; Initialize replaces it once the
    // side is known.
    playerInputActions = std::make_unique<PlayerInputActions>();
}

void PlayerFighterInput::OnEnable() {
    Listen(JumpButton::downEvent(), [this](Side s) { onJumpButtonDown(s); });
    Listen(JumpButton::upEvent(), [this](Side s) { onJumpButtonUp(s); });
    Listen(ShootButton::downEvent(), [this](Side s) { onShootButtonDown(s); });
    Listen(SupershotCommands::useEvent(), [this](Side s) { onUseSupershot(s); });
    Listen(SupershotCommands::switchEvent(), [this](Side s) { onSwitchSupershot(s); });
}

// The handlers go before the copy, so a held jump that Dispose cancels cannot reach the fighter as
// a release.
void PlayerFighterInput::OnDestroy() {
    for (auto& s : actionSubscriptions_) s.Reset();
    actionSubscriptions_.clear();
    if (playerInputActions) playerInputActions->Dispose();
}

// The on-screen buttons of both sides arrive here, and with side left a right press is dropped.
// Keyboard and pad commands pass, since Wire tags them with this object's own side.
void PlayerFighterInput::onJumpButtonDown(Side s) {
    if (s == side) jumpButtonDownEvent.Raise();
}
void PlayerFighterInput::onJumpButtonUp(Side s) {
    if (s == side) jumpButtonUpEvent.Raise();
}
void PlayerFighterInput::onShootButtonDown(Side s) {
    if (s == side) shootButtonDownEvent.Raise();
}
void PlayerFighterInput::onUseSupershot(Side s) {
    if (s == side) useSupershotEvent.Raise();
}
void PlayerFighterInput::onSwitchSupershot(Side s) {
    if (s == side) switchSupershotEvent.Raise();
}

// Ties one action to one command, on its release (canceled) or its press (started). The handler
// reads side when it fires and holds a bare this, so the subscription is kept for Initialize or
// OnDestroy to reset.
void PlayerFighterInput::Wire(eng::InputAction& action, bool onRelease,
                              void (PlayerFighterInput::*command)(Side)) {
    auto handler = [this, command](const eng::ActionContext&) {
        usedInputSystemEvent().Raise(side);
        (this->*command)(side);
    };
    actionSubscriptions_.push_back(onRelease ? action.canceledEvent.Subscribe(handler)
                                             : action.startedEvent.Subscribe(handler));
}

void PlayerFighterInput::Initialize(Side s) {
    side = s;
    // With no copy yet, only the side is recorded and nothing is wired.
    if (!playerInputActions) return;
    // Makes a repeated call start afresh: the old handlers go first, then the old copy, and only
    // then are the new actions wired.
    for (auto& sub : actionSubscriptions_) sub.Reset();
    actionSubscriptions_.clear();
    // The side's own bindings and pad, now that the side is known (TurnOn follows).
    playerInputActions->Dispose();
    playerInputActions = std::make_unique<PlayerInputActions>(side);

    auto& keys = playerInputActions->FighterControlsKeyboard();
    bool left = side == Side::left;
    // The jump key is wired twice, for press and release, so that a handler sees both ends of a
    // hold. The other commands act on the press alone.
    Wire(left ? keys.JumpLeft : keys.JumpRight, false, &PlayerFighterInput::onJumpButtonDown);
    Wire(left ? keys.JumpLeft : keys.JumpRight, true, &PlayerFighterInput::onJumpButtonUp);
    Wire(left ? keys.ShootLeft : keys.ShootRight, false, &PlayerFighterInput::onShootButtonDown);
    Wire(left ? keys.UseSupershotLeft : keys.UseSupershotRight, false,
         &PlayerFighterInput::onUseSupershot);
    Wire(left ? keys.SwitchSupershotLeft : keys.SwitchSupershotRight, false,
         &PlayerFighterInput::onSwitchSupershot);

    // A gamepad jump has no release: it is always a full jump.
    auto& pad = playerInputActions->FighterControlsGamepad();
    Wire(pad.Jump, false, &PlayerFighterInput::onJumpButtonDown);
    Wire(pad.Shoot, false, &PlayerFighterInput::onShootButtonDown);
    Wire(pad.UseSupershot, false, &PlayerFighterInput::onUseSupershot);
    Wire(pad.SwitchSupershot, false, &PlayerFighterInput::onSwitchSupershot);
}

void PlayerFighterInput::TurnOn() {
    if (!playerInputActions) return;
    playerInputActions->FighterControlsGamepad().Enable();
    playerInputActions->FighterControlsKeyboard().Enable();
}

void PlayerFighterInput::TurnOff() {
    if (!playerInputActions) return;
    playerInputActions->FighterControlsGamepad().Disable();
    playerInputActions->FighterControlsKeyboard().Disable();
}

}  // namespace cd
