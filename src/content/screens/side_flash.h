#pragma once
// What a `DamageFlash` shows: a red glow fading in from the hurt side's edge of the screen, under
// the HUD and the touch buttons, drawn while its entity is active (a few frames on each hit).
#include "content/art/palette.h"
#include "platform/component.h"
#include "platform/graphics/draw_list.h"

namespace cd::content {

class SideFlash : public eng::Component, public eng::Drawable {
  public:
    eng::Color color = Palette::kLeft.WithAlpha(0.6f);  // the game's red, at the very edge
    float widthFraction = 0.12f;                        // of the screen's width

    static constexpr int kStrips = 32;

    void Collect(eng::DrawList& list) const override;
};

}  // namespace cd::content
