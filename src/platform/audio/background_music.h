#pragma once
// Plays a scene's music (a theme, or a set of themes in turn) from its first frame. The music
// goes on across scene loads until another scene asks for other music, so a restart of the same
// match does not restart it.
#include <string>

#include "platform/audio/sound_manager.h"
#include "platform/component.h"

namespace eng {

class BackgroundMusic : public Component {
  public:
    std::string music;
    bool loop = true;

  protected:
    void OnStart() override { SoundManager::Instance().PlayMusic(music, loop); }
};

}  // namespace eng
