#include "ui/mute_switch_btn.h"

#include "platform/graphics/ui/ui_button.h"
#include "platform/settings.h"

namespace cd {

void MuteSwitchBtn::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

bool MuteSwitchBtn::Stored() const {
    return eng::Settings::Instance().GetInt(key_, 0) == 1;
}

void MuteSwitchBtn::UpdateInfo() {
    eng::SoundManager& sound = eng::SoundManager::Instance();
    (sound.*set_)(Stored());
    if (onOffImg) onOffImg->sprite = (sound.*get_)() ? offSprite : onSprite;
}

void MuteSwitchBtn::ON_CLICK() {
    (eng::SoundManager::Instance().*set_)(!Stored());
    UpdateInfo();
}

}  // namespace cd
