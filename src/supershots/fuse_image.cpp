#include "supershots/fuse_image.h"

#include "platform/entity.h"

namespace cd {

void FuseImage::Collect(eng::DrawList& list) const {
    eng::DrawCommand c;
    c.kind = eng::DrawCommand::Kind::Fill;
    c.space = eng::Space::World;
    c.layer = sortingLayer;
    c.order = sortingOrder;
    c.sprite = sprite;
    c.color = color;
    c.fillMethod = eng::DrawCommand::FillMethod::Radial360;
    c.fillAmount = eng::Mathf::Clamp01(fillAmount);
    c.transform = entity().WorldMatrix();
    if (!sprite) c.transform = c.transform * eng::Affine{size.x, 0, 0, size.y, 0, 0};
    list.Add(std::move(c));
}

}  // namespace cd
