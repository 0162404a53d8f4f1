/*
 * Reads and writes the two accessibility choices straight through the stored settings, with no
 * copy held here.
 */
#include "platform/accessibility.h"

#include <algorithm>

#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace eng::Accessibility {

bool ReduceMotion() {
    return Settings::Instance().GetInt(stored::kReduceMotion) == 1;
}

void SetReduceMotion(bool on) {
    Settings::Instance().SetInt(stored::kReduceMotion, on ? 1 : 0);
}

int TextSize() {
    return std::clamp(Settings::Instance().GetInt(stored::kTextSize), 0, kTextSizes - 1);
}

// Clamped on writing as well as on reading, so a size of 5 is stored as 2.
void SetTextSize(int size) {
    Settings::Instance().SetInt(stored::kTextSize, std::clamp(size, 0, kTextSizes - 1));
}

float TextScale() {
    return 1.0f + 0.25f * static_cast<float>(TextSize());
}

}  // namespace eng::Accessibility
