#pragma once
// The picture the desktop shows on the game's window. The game's art registers it with one
// static WindowIcon; the display asks for it once, as the window opens. With none registered
// the window keeps the desktop's default icon.
#include <functional>

#include "platform/graphics/image.h"

namespace eng {

struct WindowIcon {
    explicit WindowIcon(std::function<Image()> make);
    static Image Make();  // empty when nothing registered one
};

}  // namespace eng
