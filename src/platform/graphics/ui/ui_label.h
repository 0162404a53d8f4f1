#pragma once
// Text in a rectangle: rich text (inline sprite and size tags are the text drawer's), a size
// in canvas units, a colour and an alignment. It does not catch pointers by default, so a
// caption never hides the button under it.
#include <string>

#include "platform/graphics/ui/ui_graphic.h"

namespace eng {

class UILabel : public UIGraphic {
  public:
    UILabel() { raycastTarget = false; }

    std::string text;
    // sizePx and outlinePx are canvas units here, scaled when drawn; a localised label sets
    // the script of its language.
    TextStyle style;

    // The size the text wants in canvas units, wrapped at maxWidth (0 = no limit).
    Vec2 PreferredSize(float maxWidth = 0) const;
    void Emit(DrawList& list, const UINode& node, int layer, float alpha) const override;
};

}  // namespace eng
