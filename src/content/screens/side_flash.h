#pragma once
// What a `DamageFlash` shows: a red glow along the hurt side's edge of the screen, drawn while
// its entity is active (the flash shows it for a few frames on each hit).
#include "content/art/palette.h"
#include "platform/component.h"
#include "platform/graphics/draw_list.h"

namespace cd::content {

class SideFlash : public eng::Component, public eng::Drawable {
  public:
    eng::Color color = Palette::kLeft.WithAlpha(0.55f);  // the game's red
    float widthFraction = 0.07f;                         // of the screen's width

    void Collect(eng::DrawList& list) const override;
};

}  // namespace cd::content
