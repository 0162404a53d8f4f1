#pragma once
// The online window's layout (content/online/online_window.h for what it does).
#include "platform/scene.h"

namespace cd::content {

const eng::Template& OnlineTemplate();
// The versus set-up's "Online" button opens the window.
void LinkOnline(eng::Entity& window, eng::Entity& vsSetup);

}  // namespace cd::content
