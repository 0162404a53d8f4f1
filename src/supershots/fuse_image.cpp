/*
 * Queues up to two radial fills from one reused command: the full track, if visible, then the
 * clamped fill.
 */
#include "supershots/fuse_image.h"

#include "platform/entity.h"

namespace cd {

eng::Color FuseImage::FillColor() const {
    const float fill = eng::Mathf::Clamp01(fillAmount);
    if (lowBelow <= 0 || fill >= lowBelow) return color;
    // With lowBelow 0.25 and a fill of 0.1 this is 0.4 of the way from lowColor to color; the test
    // above keeps the divisor positive.
    return eng::Color::Lerp(lowColor, color, fill / lowBelow);
}

void FuseImage::Collect(eng::DrawList& list) const {
    eng::DrawCommand c;
    c.kind = eng::DrawCommand::Kind::Fill;
    c.space = eng::Space::World;
    c.layer = sortingLayer;
    c.order = sortingOrder;
    c.sprite = sprite;
    c.fillMethod = eng::DrawCommand::FillMethod::Radial360;
    c.transform = entity().WorldMatrix();
    if (!sprite) c.transform = c.transform * eng::Affine{size.x, 0, 0, size.y, 0, 0};
    if (trackColor.a > 0) {
        c.color = trackColor;
        c.fillAmount = 1;
        list.Add(c);
    }
    c.color = FillColor();
    c.fillAmount = eng::Mathf::Clamp01(fillAmount);
    list.Add(std::move(c));
}

}  // namespace cd
