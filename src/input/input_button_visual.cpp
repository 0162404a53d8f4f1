#include "input/input_button_visual.h"

namespace cd {

void InputButtonVisual::OnCreate() {
    inputButton = GetComponent<InputButton>();
}

void InputButtonVisual::OnEnable() {
    if (!inputButton) return;
    Listen(inputButton->pointerUpEvent, [this] { makeIdle(); });
    Listen(inputButton->pointerDownEvent, [this] { makeDown(); });
    Listen(inputButton->pointerClickEvent, [this] {
        makeDown();
        Invoke([this] { makeIdle(); }, kClickShowSeconds);
    });
}

// The delayed return to idle and the pointer's release stop with this component, so the idle
// pictures come back now: a button hidden mid-press must not come back pressed.
void InputButtonVisual::OnDisable() {
    makeIdle();
}

void InputButtonVisual::makeIdle() {
    if (bkgImg) bkgImg->sprite = bkgIdleSprite;
    if (iconImg) iconImg->sprite = iconIdleSprite;
}

void InputButtonVisual::makeDown() {
    if (bkgImg) bkgImg->sprite = bkgDownSprite;
    if (iconImg) iconImg->sprite = iconDownSprite;
}

}  // namespace cd
