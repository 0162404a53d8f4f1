#include "input/side_buttons.h"

namespace cd {

void SideButton::OnCreate() {
    inputButton = GetComponent<InputButton>();
    if (inputButton) Relay(*inputButton);
}

void SideButton::OnDestroy() {
    for (auto& r : relays_) r.Reset();
    relays_.clear();
}

void JumpButton::Relay(InputButton& button) {
    // Holding the button holds the jump: the height depends on when the finger lifts.
    relays_.push_back(button.pointerDownEvent.Subscribe([this] { downEvent().Raise(side); }));
    relays_.push_back(button.pointerUpEvent.Subscribe([this] { upEvent().Raise(side); }));
}

void ShootButton::Relay(InputButton& button) {
    // One shot attempt per touch; holding does not repeat.
    relays_.push_back(button.pointerDownEvent.Subscribe([this] { downEvent().Raise(side); }));
}

}  // namespace cd
