#include "ui/accessibility_buttons.h"

#include <cmath>
#include <string>

#include "platform/accessibility.h"

namespace cd {

void ReduceMotionSwitch::Change() {
    eng::Accessibility::SetReduceMotion(!eng::Accessibility::ReduceMotion());
}

void ReduceMotionSwitch::UpdateInfo() {
    Show(eng::Accessibility::ReduceMotion());
}

void TextSizeBtn::Change() {
    eng::Accessibility::SetTextSize((eng::Accessibility::TextSize() + 1) %
                                    eng::Accessibility::kTextSizes);
}

void TextSizeBtn::UpdateInfo() {
    if (valueText)
        valueText->text = std::to_string(std::lround(eng::Accessibility::TextScale() * 100)) + " %";
}

}  // namespace cd
