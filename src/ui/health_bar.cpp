#include "ui/health_bar.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/graphics/ui/ui_image.h"

namespace cd {

HealthBar::Hearts HealthBar::HeartsFor(float amount) {
    Hearts h;
    if (!(amount > 0)) return h;
    const float whole = std::floor(amount);
    h.full = whole > 0 ? static_cast<int>(whole) : 0;
    h.half = amount - whole > std::numeric_limits<float>::denorm_min();
    return h;
}

void HealthBar::OnFrame() {
    if (!amountHolderTr) return;
    // The row follows the value every frame, but is only rebuilt when the hearts it shows
    // change: building UI entities each frame cost more than the whole match's physics.
    const Hearts wanted = healthTotal && iconInst ? HeartsFor(healthTotal->value) : Hearts{};
    if (built_ && wanted.full == shown_.full && wanted.half == shown_.half) return;
    built_ = true;
    shown_ = wanted;
    // Destruction waits for the end of the frame; deactivating first keeps the old hearts
    // out of this frame's layout and drawing.
    std::vector<eng::Entity*> old = amountHolderTr->children();
    for (eng::Entity* child : old) {
        child->SetActive(false);
        child->Destroy();
    }
    for (int i = 0; i < wanted.full; ++i) AddIcon(fullIcon);
    if (wanted.half) AddIcon(halfIcon);
}

void HealthBar::AddIcon(const eng::Sprite* picture) {
    eng::Entity& icon = scene().Instantiate(*iconInst, {}, amountHolderTr);
    if (auto* img = icon.GetComponent<eng::UIImage>()) img->sprite = picture;
}

}  // namespace cd
