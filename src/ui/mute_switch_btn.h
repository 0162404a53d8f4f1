#pragma once
// The music and sound-effect switches of the settings. Each shows its on or off picture and
// flips its stored mute on a click. The stored flag is the sound manager's own, so a switch
// writes it through the manager: muting stops the music at once, unmuting brings it back.
#include "platform/audio/sound_manager.h"
#include "ui/on_off_switch.h"

namespace cd {

class MuteSwitchBtn : public OnOffSwitch {
  public:
    // Hands the stored flag to the sound manager and shows what it holds.
    void UpdateInfo();
    void ON_CLICK() override;

  protected:
    // One channel of the sound manager: its mute's getter and setter.
    using Getter = bool (eng::SoundManager::*)() const;
    using Setter = void (eng::SoundManager::*)(bool);
    MuteSwitchBtn(const char* key, Getter get, Setter set) : key_(key), get_(get), set_(set) {}

    void OnStart() override { UpdateInfo(); }

  private:
    bool Stored() const;
    const char* key_;
    Getter get_;
    Setter set_;
};

class MusicSwitchBtn : public MuteSwitchBtn {
  public:
    static constexpr const char* musicMutedKey = eng::SoundManager::kMusicMutedKey;

    MusicSwitchBtn()
        : MuteSwitchBtn(musicMutedKey, &eng::SoundManager::IsMusicMuted,
                        &eng::SoundManager::SetMusicMuted) {}
};

class SoundsSwitchBtn : public MuteSwitchBtn {
  public:
    static constexpr const char* soundsMutedkey = eng::SoundManager::kSoundsMutedKey;

    SoundsSwitchBtn()
        : MuteSwitchBtn(soundsMutedkey, &eng::SoundManager::IsSoundsMuted,
                        &eng::SoundManager::SetSoundsMuted) {}
};

}  // namespace cd
