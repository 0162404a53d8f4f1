#pragma once
// What a `DamageFlash` shows: a red glow along the hurt side's edge of the screen, drawn while
// its entity is active (the flash shows it for a few frames on each hit).
#include "platform/component.h"
#include "platform/graphics/draw_list.h"

namespace cd::content {

class SideFlash : public eng::Component, public eng::Drawable {
public:
    eng::Color color = eng::Color::Hex(0xe43b44, 0.55f);
    float widthFraction = 0.07f;  // of the screen's width

    void Collect(eng::DrawList& list) const override;
};

}  // namespace cd::content
