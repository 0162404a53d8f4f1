#pragma once
// A picture or a plain colour filling its rectangle: simple (stretched), sliced (nine-slice
// borders kept at their pixel size), or filled (a horizontal, vertical or radial part, for
// bars and timers).
#include "platform/graphics/image.h"
#include "platform/graphics/ui/ui_graphic.h"

namespace eng {

class UIImage : public UIGraphic {
  public:
    enum class Type : std::uint8_t { Simple, Sliced, Filled };
    const Sprite* sprite = nullptr;  // null: a plain rectangle of `color`
    Type type = Type::Simple;
    DrawCommand::FillMethod fillMethod = DrawCommand::FillMethod::Horizontal;
    float fillAmount = 1;  // 0..1; horizontal fills from the left, vertical from the bottom
    // Sliced: canvas units per sprite pixel of the borders.
    float pixelsPerUnitMultiplier = 1;
    // Shown instead of `sprite` while set (a button's pressed or disabled picture).
    const Sprite* overrideSprite = nullptr;

    const Sprite* ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void Emit(DrawList& list, const UINode& node, int layer, float alpha) const override;
};

}  // namespace eng
