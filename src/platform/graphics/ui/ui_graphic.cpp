/*
 * Supplies the rectangular hit test and the colour product; `alpha` fades without darkening the
 * colour.
 */
#include "platform/graphics/ui/ui_graphic.h"

namespace eng {

bool UIGraphic::Raycast(const UINode& node, Vec2 screenPx) const {
    return ui::Contains(node, screenPx);
}

Color UIGraphic::FinalColor(Color base, float alpha) const {
    Color c = base * color * tint;
    c.a *= alpha;
    return c;
}

}  // namespace eng
