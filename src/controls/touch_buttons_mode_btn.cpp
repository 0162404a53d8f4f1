/*
 * Steps the stored touch buttons setting on each click and shows the result as a localised
 * caption. The setting itself is the only state, so the caption is always chosen from what Get
 * returns.
 */
#include "controls/touch_buttons_mode_btn.h"

#include "input/touch_buttons_setting.h"
#include "platform/graphics/ui/ui_button.h"

namespace cd {

void TouchButtonsModeBtn::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

void TouchButtonsModeBtn::ON_CLICK() {
    // Without a caption linked the press still changes the setting; only ShowMode gives up.
    TouchButtonsSetting::Set(TouchButtonsSetting::Next(TouchButtonsSetting::Get()));
    ShowMode();
}

void TouchButtonsModeBtn::ShowMode() {
    if (!modeText) return;
    switch (TouchButtonsSetting::Get()) {
        case TouchButtonsMode::automatic:
            modeText->key = "settings_touch_automatic";
            break;
        case TouchButtonsMode::always:
            modeText->key = "settings_touch_always";
            break;
        case TouchButtonsMode::never:
            modeText->key = "settings_touch_never";
            break;
    }
    // Setting the key only selects the text, so the localiser is told to refresh.
    modeText->UpdateInfo();
}

}  // namespace cd
