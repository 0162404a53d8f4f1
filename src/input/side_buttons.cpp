#include "input/side_buttons.h"

namespace cd {

void JumpButton::OnCreate() {
    inputButton = GetComponent<InputButton>();
    if (!inputButton) return;
    // Holding the button holds the jump: the height depends on when the finger lifts.
    down_ = inputButton->pointerDownEvent.Subscribe([this] { downEvent.Raise(side); });
    up_ = inputButton->pointerUpEvent.Subscribe([this] { upEvent.Raise(side); });
}

void JumpButton::OnDestroy() {
    down_.Reset();
    up_.Reset();
}

void ShootButton::OnCreate() {
    inputButton = GetComponent<InputButton>();
    if (!inputButton) return;
    // One shot attempt per touch; holding does not repeat.
    down_ = inputButton->pointerDownEvent.Subscribe([this] { downEvent.Raise(side); });
}

void ShootButton::OnDestroy() { down_.Reset(); }

}  // namespace cd
