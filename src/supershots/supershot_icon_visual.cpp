/*
 * Reads the slot again every frame, so a changed supershot shows without any event.
 */
#include "supershots/supershot_icon_visual.h"

#include "platform/graphics/ui/ui_image.h"
#include "supershots/supershot_variable.h"

namespace cd {

void SupershotIconVisual::OnFrame() {
    if (!iconImg) return;
    iconImg->sprite = supershot && !supershot->Empty() ? supershot->Icon() : emptyIcon;
}

}  // namespace cd
