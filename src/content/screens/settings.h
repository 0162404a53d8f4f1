#pragma once
// The windows the title opens: the settings (music, sound effects, frame rate, language), the
// credits (the libraries the game is made with, and their licences), and the question before
// quitting.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& SettingsTemplate();
const eng::Template& CreditsTemplate();
const eng::Template& QuitTemplate();

}  // namespace cd::content
