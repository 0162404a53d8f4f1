/*
 * Passes the stored mute flag through the setter and getter chosen at construction.
 */
#include "ui/mute_switch_btn.h"

#include "platform/settings.h"

namespace cd {

bool MuteSwitchBtn::Stored() const {
    return eng::Settings::Instance().GetInt(key_, 0) == 1;
}

void MuteSwitchBtn::UpdateInfo() {
    eng::SoundManager& sound = eng::SoundManager::Instance();
    (sound.*set_)(Stored());
    // The getter tells whether the channel is muted, so the picture takes its opposite.
    Show(!(sound.*get_)());
}

void MuteSwitchBtn::ON_CLICK() {
    (eng::SoundManager::Instance().*set_)(!Stored());
    UpdateInfo();
}

}  // namespace cd
