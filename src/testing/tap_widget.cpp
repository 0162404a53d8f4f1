/*
 * Sends a press and a release at the centre of the widget's screen bounds; the widget must carry a
 * UIRect.
 */
#include "testing/tap_widget.h"

#include "platform/graphics/ui/ui_rect.h"
#include "platform/input/devices.h"

namespace cd {

void TapWidget(const eng::Entity& widget) {
    const eng::Vec2 at = widget.GetComponent<eng::UIRect>()->ScreenBounds().Center();
    eng::Devices::PointerDown(eng::kMouseFinger, at);
    eng::Devices::PointerUp(eng::kMouseFinger, at);
}

}  // namespace cd
