#include "content/screens/side_flash.h"

#include "content/screens/kit/layers.h"
#include "core/damage_flash.h"
#include "platform/entity.h"
#include "platform/graphics/screen.h"

namespace cd::content {

void SideFlash::Collect(eng::DrawList& list) const {
    // The side lives on the flash's owner, which the scene sets after building it.
    const eng::Entity* owner = entity().parent();
    const DamageFlash* flash = owner ? owner->GetComponent<DamageFlash>() : nullptr;
    bool left = !flash || flash->side == Side::left;
    const float w = static_cast<float>(eng::Screen::width);
    const float h = static_cast<float>(eng::Screen::height);
    // A vignette: side by side strips whose alpha falls off smoothly from the edge inwards,
    // none overlapping another, so the glow has no steps.
    const float depth = w * widthFraction;
    const float strip = depth / kStrips;
    for (int i = 0; i < kStrips; ++i) {
        const float fade = 1 - (i + 0.5f) / kStrips;
        eng::DrawCommand c;
        c.kind = eng::DrawCommand::Kind::Rect;
        c.space = eng::Space::Screen;
        c.layer = Kit::ScreenLayer::kSideFlash;
        c.order = i;
        const float cx = left ? strip * (i + 0.5f) : w - strip * (i + 0.5f);
        c.transform = eng::Affine{strip, 0, 0, h, cx, h / 2};
        c.color = color.WithAlpha(color.a * fade * fade);
        list.Add(std::move(c));
    }
}

}  // namespace cd::content
