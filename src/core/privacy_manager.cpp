/*
 * Keeps consent as a stored integer, where only 1 counts and a missing entry reads as 0. On start,
 * a scene without consent gives way to the consent scene.
 */
#include "core/privacy_manager.h"

#include "core/analytics.h"
#include "core/scene_names.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace cd {

bool PrivacyManager::HasConsent() {
    return eng::Settings::Instance().GetInt(hasConsentKey, 0) == 1;
}

void PrivacyManager::SetHasConsent(bool consent) {
    eng::Settings::Instance().SetInt(hasConsentKey, consent ? 1 : 0);
    if (!consent) Analytics::ConsentWithdrawn();
}

std::string_view PrivacyManager::PrivacyPolicyURL() {
    return CRATE_DUEL_PRIVACY_POLICY_URL;
}

void PrivacyManager::OnStart() {
    if (!HasConsent()) eng::Runtime::Current().LoadScene(scenes::kConsent);
}

}  // namespace cd
