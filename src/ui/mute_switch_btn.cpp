#include "ui/mute_switch_btn.h"

#include "platform/graphics/ui/ui_button.h"
#include "platform/settings.h"

namespace cd {
namespace {
bool StoredAsOne(const char* key) {
    return eng::Settings::Instance().GetInt(key, 0) == 1;
}
}  // namespace

bool MusicSwitchBtn::IsMusicMuted() {
    return StoredAsOne(musicMutedKey);
}
void MusicSwitchBtn::SetMusicMuted(bool muted) {
    eng::SoundManager::Instance().SetMusicMuted(muted);
}
bool SoundsSwitchBtn::IsSoundsMuted() {
    return StoredAsOne(soundsMutedkey);
}
void SoundsSwitchBtn::SetSoundsMuted(bool muted) {
    eng::SoundManager::Instance().SetSoundsMuted(muted);
}

void MuteSwitchBtn::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

bool MuteSwitchBtn::Stored() const {
    return StoredAsOne(key_);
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
