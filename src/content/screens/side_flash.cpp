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
    float w = static_cast<float>(eng::Screen::width), h = static_cast<float>(eng::Screen::height);
    // Three bands fading inwards: a cheap glow.
    for (int i = 0; i < 3; ++i) {
        float bw = w * widthFraction * (1.0f - i * 0.3f);
        eng::DrawCommand c;
        c.kind = eng::DrawCommand::Kind::Rect;
        c.space = eng::Space::Screen;
        c.layer = Kit::ScreenLayer::kSideFlash;
        c.order = i;
        float cx = left ? bw / 2 : w - bw / 2;
        c.transform = eng::Affine{bw, 0, 0, h, cx, h / 2};
        c.color = color.WithAlpha(color.a * (0.45f + 0.25f * i));
        list.Add(std::move(c));
    }
}

}  // namespace cd::content
