/*
 * Ties the consent button to the accept toggle and, on its click, stores the acceptance and loads
 * the start-up scene. The policy button is a separate component that opens the page and leaves the
 * consent as it is.
 */
#include "ui/consent_screen.h"

#include "core/privacy_manager.h"
#include "core/scene_names.h"
#include "platform/runtime.h"
#include "ui/web_page.h"

namespace cd {

void ConsentScreen::OnEnable() {
    if (acceptToggle) Listen(acceptToggle->changedEvent, [this](bool) { FollowToggle(); });
    if (consentButton) Listen(consentButton->clickEvent, [this] { ON_CONSENT_BUTTON_CLICK(); });
}

void ConsentScreen::FollowToggle() {
    if (consentButton && acceptToggle) consentButton->interactable = acceptToggle->isOn();
}

void ConsentScreen::ON_CONSENT_BUTTON_CLICK() {
    // Stored before the load, so the start-up scene already finds the consent given.
    PrivacyManager::AcceptPolicy();
    eng::Runtime::Current().LoadScene(scenes::kStartup);
}

void OpenPrivacyPolicyButton::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

void OpenPrivacyPolicyButton::ON_CLICK() {
    OpenWebPageOrTell(PrivacyManager::PrivacyPolicyURL(), pageNotice);
}

}  // namespace cd
