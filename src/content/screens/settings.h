#pragma once
// The windows the title opens: the settings (music, sound effects, frame rate, language) and
// the credits (the libraries the game is made with, and their licences).
#include "platform/scene.h"

namespace cd::content {

const eng::Template& SettingsTemplate();
const eng::Template& CreditsTemplate();

}  // namespace cd::content
