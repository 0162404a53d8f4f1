#include "input/input_button_visual.h"

namespace cd {

void InputButtonVisual::OnCreate() {
    inputButton = GetComponent<InputButton>();
    if (!inputButton) return;
    up_ = inputButton->pointerUpEvent.Subscribe([this] { makeIdle(); });
    down_ = inputButton->pointerDownEvent.Subscribe([this] { makeDown(); });
    click_ = inputButton->pointerClickEvent.Subscribe([this] {
        makeDown();
        if (IsActiveAndEnabled()) Invoke([this] { makeIdle(); }, kClickShowSeconds);
    });
}

void InputButtonVisual::OnDestroy() {
    up_.Reset();
    down_.Reset();
    click_.Reset();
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
