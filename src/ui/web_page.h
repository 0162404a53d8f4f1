#pragma once
// Opening a web page from a screen: when the page cannot be opened (no browser, a refused
// address) the log says why and `notice`, a message on the screen, is shown.
#include <string_view>

#include "platform/entity.h"

namespace cd {

bool OpenWebPageOrTell(std::string_view url, eng::Entity* notice);

}  // namespace cd
