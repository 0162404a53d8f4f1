#pragma once
// The menu's screens: the backdrop, the title with the mode buttons, and each mode's set-up.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& MenuBackdropTemplate();
const eng::Template& TitleScreenTemplate();
const eng::Template& VsSetupTemplate();
const eng::Template& StorySetupTemplate();

}  // namespace cd::content
