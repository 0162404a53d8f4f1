#include "ui/consent_switch_btn.h"

#include "core/privacy_manager.h"
#include "platform/graphics/ui/ui_button.h"

namespace cd {

void ConsentSwitchBtn::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

void ConsentSwitchBtn::ON_CLICK() {
    PrivacyManager::SetHasConsent(!PrivacyManager::HasConsent());
    UpdateInfo();
}

void ConsentSwitchBtn::UpdateInfo() {
    if (onOffImg) onOffImg->sprite = PrivacyManager::HasConsent() ? onSprite : offSprite;
}

}  // namespace cd
