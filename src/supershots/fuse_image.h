#pragma once
// A world-space picture that empties like a clock hand as its fill amount drops: the balloon
// bomb's fuse. Under the fill it draws the whole picture in `trackColor`, so the burnt part
// still reads as part of a clock; below `lowBelow` the fill turns towards `lowColor`, so the
// last seconds look urgent. Without a sprite it is a plain square of `color`.
#include "platform/component.h"
#include "platform/graphics/draw_list.h"
#include "platform/links.h"

namespace cd {

class FuseImage : public eng::Component, public eng::Drawable {
  public:
    const eng::Sprite* sprite = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("sprite", sprite); }
    eng::Color color = eng::Color::White();
    eng::Color trackColor = eng::Color::White().WithAlpha(0);  // transparent: no track
    eng::Color lowColor = eng::Color::White();
    float lowBelow = 0;    // fill amount under which the colour shifts; 0 = never
    float fillAmount = 1;  // 0..1
    eng::Vec2 size{1, 1};  // world units, used when there is no sprite
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The fill's colour at the current fill amount.
    eng::Color FillColor() const;
    void Collect(eng::DrawList& list) const override;
};

}  // namespace cd
