/*
 * Shows the stored consent and flips it on a click, reading it back from PrivacyManager
 * afterwards.
 */
#include "ui/consent_switch_btn.h"

#include "core/privacy_manager.h"

namespace cd {

void ConsentSwitchBtn::ON_CLICK() {
    PrivacyManager::SetHasConsent(!PrivacyManager::HasConsent());
    Show(PrivacyManager::HasConsent());
}

void ConsentSwitchBtn::OnStart() {
    Show(PrivacyManager::HasConsent());
}

}  // namespace cd
