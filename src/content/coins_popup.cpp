/*
 * Draws an earned amount as a label with a coin-coloured square beside it, both rising and fading.
 * Init sets the text and restarts the clock, OnFrame ages and lifts the entity and destroys it
 * when its lifetime is over, and Collect draws from that same age. Before Init nothing is drawn
 * and no time passes.
 */
#include "content/coins_popup.h"

#include <algorithm>
#include <cstdio>

#include "platform/time.h"

namespace cd {

void CoinsPopup::Init(float amount) {
    char buf[32];
    // A plain number: "+1", "+2.5".
    std::snprintf(buf, sizeof buf, "+%g", static_cast<double>(amount));
    text = buf;
    age_ = 0;
    shown_ = true;
}

void CoinsPopup::OnFrame() {
    if (!shown_) return;
    age_ += eng::Time::deltaTime;
    entity().localPosition.y += riseSpeed * eng::Time::deltaTime;
    if (age_ >= lifetime) entity().Destroy();
}

void CoinsPopup::Collect(eng::DrawList& list) const {
    if (!shown_) return;
    // Falls evenly from 1 to 0: at 0.45 s of 0.9 it is 0.5. The clamp keeps the alpha from going
    // negative once the lifetime is passed.
    const float fade = 1 - std::clamp(age_ / lifetime, 0.0f, 1.0f);
    const eng::Vec2 p = entity().Position();
    eng::DrawCommand coin;
    coin.kind = eng::DrawCommand::Kind::Rect;
    coin.layer = 60;
    coin.transform = eng::Affine{0.32f, 0, 0, 0.32f, p.x + 0.55f, p.y};
    coin.color = eng::Color::Hex(0xffcc33, fade);
    list.Add(coin);
    eng::DrawCommand label;
    label.kind = eng::DrawCommand::Kind::Text;
    label.layer = 60;
    label.text = text;
    label.style.sizePx = 28;
    label.style.bold = true;
    label.style.color = eng::Color::Hex(0xffec27, fade);
    label.style.outline = eng::Color::Hex(0x1d2b53, fade);
    label.style.outlinePx = 2;
    label.box = {p.x - 0.9f, p.y - 0.3f, 1.2f, 0.6f};
    list.Add(label);
}

}  // namespace cd
