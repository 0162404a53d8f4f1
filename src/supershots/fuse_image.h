#pragma once
// A world-space picture that empties like a clock hand as its fill amount drops: the balloon
// bomb's fuse. Without a sprite it is a plain disc-like square of `color`.
#include "platform/component.h"
#include "platform/graphics/draw_list.h"

namespace cd {

class FuseImage : public eng::Component, public eng::Drawable {
public:
    const eng::Sprite* sprite = nullptr;
    eng::Color color = eng::Color::White();
    float fillAmount = 1;  // 0..1
    eng::Vec2 size{1, 1};  // world units, used when there is no sprite
    int sortingLayer = 0;
    int sortingOrder = 0;

    void Collect(eng::DrawList& list) const override;
};

}  // namespace cd
