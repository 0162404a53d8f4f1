/*
 * Turns the label into one world-space text command, scaled by its entity and faded by alpha, or
 * into none when it is empty or fully faded.
 */
#include "ui/world_label.h"

#include "platform/entity.h"

namespace cd {

void WorldLabel::Collect(eng::DrawList& list) const {
    if (text.empty() || alpha <= 0) return;
    eng::DrawCommand c;
    c.kind = eng::DrawCommand::Kind::Text;
    c.space = eng::Space::World;
    c.layer = sortingLayer;
    c.text = text;
    c.style = style;
    // Pop-ups squash and stretch through their entity's scale.
    const float k = entity().LossyScale().x;
    c.style.sizePx *= k;
    c.style.outlinePx *= k;
    c.style.color.a *= alpha;
    c.style.outline.a *= alpha;
    const eng::Vec2 p = entity().Position();
    // At the origin with a size of 3 by 1 and k = 2 this is {-3, -1, 6, 2}.
    c.box = {p.x - size.x * k / 2, p.y - size.y * k / 2, size.x * k, size.y * k};
    list.Add(std::move(c));
}

}  // namespace cd
