#include "input/touch_buttons_visibility.h"

#include "input/touch_buttons_setting.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/ui_events.h"
#include "platform/input/devices.h"

namespace cd {

void TouchButtonsVisibility::OnEnable() {
    const TouchButtonsMode mode = TouchButtonsSetting::Get();
    Show(mode == TouchButtonsMode::always ||
         (mode == TouchButtonsMode::automatic && eng::Screen::hasTouchScreen));
    if (mode != TouchButtonsMode::automatic) return;
    // A press on the arena, not on a widget that is there (the pause, a hint's button). It
    // reaches the widgets before the buttons show, so it presses none of them.
    Listen(eng::Devices::pointerEvent, [this](const eng::PointerEvent& e) {
        if (e.phase == eng::PointerPhase::Down && !eng::UIEvents::Raycast(scene(), e.position))
            Show(true);
    });
    Listen(eng::Devices::keyEvent, [this](eng::Key, bool down) {
        if (down) Show(false);
    });
    Listen(eng::Devices::padButtonEvent, [this](int, eng::GamepadButton, bool down) {
        if (down) Show(false);
    });
}

void TouchButtonsVisibility::Show(bool shown) {
    if (canvas) canvas->SetEnabled(shown);
    if (keysCanvas) keysCanvas->SetEnabled(!shown);
}

}  // namespace cd
