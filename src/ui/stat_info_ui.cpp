/*
 * Rebuilds a row of icons from an amount, with one copy of the template per icon under the holder.
 */
#include "ui/stat_info_ui.h"

#include <cmath>
#include <limits>

#include "platform/graphics/ui/ui_image.h"

namespace cd {

void StatInfoUI::Init(float amount) {
    if (!amountHolderTr || !iconInst) return;
    for (eng::Entity* child : amountHolderTr->children()) child->Destroy();
    auto add = [this](const eng::Sprite* sprite) {
        eng::Entity& icon = scene().Instantiate(*iconInst, {}, amountHolderTr);
        if (auto* image = icon.GetComponent<eng::UIImage>()) image->sprite = sprite;
    };
    const float whole = std::floor(amount);
    for (int i = 0; i < static_cast<int>(whole); ++i) add(fullIcon);
    // For 2.5 the remainder is 0.5 and adds a half icon; for 3 it is 0 and adds none.
    if (amount - whole > std::numeric_limits<float>::epsilon()) add(halfIcon);
}

}  // namespace cd
