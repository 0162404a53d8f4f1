/*
 * Each click changes the stored setting first and then redraws the row from it, so the row shows
 * what Accessibility holds.
 */
#include "ui/accessibility_buttons.h"

#include <cmath>
#include <string>

#include "platform/accessibility.h"
#include "platform/graphics/ui/ui_button.h"

namespace cd {

void ReduceMotionSwitch::ON_CLICK() {
    eng::Accessibility::SetReduceMotion(!eng::Accessibility::ReduceMotion());
    UpdateInfo();
}

void ReduceMotionSwitch::UpdateInfo() {
    Show(eng::Accessibility::ReduceMotion());
}

void TextSizeBtn::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

void TextSizeBtn::ON_CLICK() {
    // The modulo wraps the last size back to index 0.
    eng::Accessibility::SetTextSize((eng::Accessibility::TextSize() + 1) %
                                    eng::Accessibility::kTextSizes);
    UpdateInfo();
}

void TextSizeBtn::UpdateInfo() {
    // Rounded, not cut, so a product just under 125 still shows as 125 %.
    if (valueText)
        valueText->text = std::to_string(std::lround(eng::Accessibility::TextScale() * 100)) + " %";
}

}  // namespace cd
