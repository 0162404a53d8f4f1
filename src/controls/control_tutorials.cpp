#include "controls/control_tutorials.h"

#include "core/analytics.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/input/devices.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace cd {

bool OneTimeHint::IsPassed() const {
    return eng::Settings::Instance().GetInt(passedKey(), 0) == 1;
}

void OneTimeHint::SetPassed(bool passed) {
    eng::Settings::Instance().SetInt(passedKey(), passed ? 1 : 0);
}

std::string ChangeControlsTutorial::passedKey() const {
    return stored::kChangeControlsTutorialPassed;
}

void ChangeControlsTutorial::OnEnable() {
    OneTimeHint::OnEnable();
    // The result takes the screen at the end; the hint shows again in the next match.
    if (matchSetup) Listen(matchSetup->matchFinishedEvent, [this] { TurnOff(); });
}

void ChangeControlsTutorial::OnStart() {
    if (!IsPassed() && matchSetup && matchSetup->mode == GameMode::vs)
        TurnOn();
    else
        TurnOff();
}

std::string GamepadTutorial::passedKey() const {
    return stored::kGamepadTutorialPassed;
}

// Decided here only: a pad plugged in later in the scene does not open the hint.
void GamepadTutorial::OnStart() {
    if (IsPassed() || eng::Gamepads::Count() == 0) {
        TurnOff();
        return;
    }
    Analytics::Custom("gamepad_tutorial");
    TurnOn();
    // Over the title, whose own focus waits for the hint to close.
    if (auto* button = contentTr ? contentTr->GetComponentInChildren<eng::UIFocusable>() : nullptr)
        eng::UIFocus::Set(button);
}

}  // namespace cd
