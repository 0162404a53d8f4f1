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
    // Drawn at the player's text size (Accessibility::TextScale), as large as still fits the
    // rectangle, and never smaller than the authored size.
    void Emit(DrawList& list, const UINode& node, int layer, float alpha) const override;

  private:
    // The last size chosen, kept while the text, the box and the scale stay: measuring each
    // frame would lay the text out again and again.
    struct Fit {
        std::string text;
        float sizePx = 0, boxW = 0, boxH = 0, scale = 0, fitted = 0;
    };
    float FittedSize(const TextStyle& pixels, const Rect& box, float scale) const;
    mutable Fit fit_;
};

}  // namespace eng
