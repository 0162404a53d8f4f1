#pragma once
// Text placed in the arena rather than on the HUD canvas: sized in world units, centred on
// its entity, drawn above the fighters. Pop-ups that appear where something happened use it.
#include <string>

#include "platform/component.h"
#include "platform/graphics/draw_list.h"

namespace cd {

class WorldLabel : public eng::Component, public eng::Drawable {
  public:
    std::string text;
    eng::TextStyle style;  // sizePx and outlinePx in world units
    eng::Vec2 size{3, 1};  // the text box, world units
    float alpha = 1;       // multiplies the style's colours (fades)
    int sortingLayer = 60;

    void Collect(eng::DrawList& list) const override;
};

}  // namespace cd
