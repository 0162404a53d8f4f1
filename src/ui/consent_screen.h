#pragma once
// The consent scene's screen: the player reads the privacy policy (its page opens from
// OpenPrivacyPolicyButton), switches the accept toggle on and confirms. Confirming stores the
// consent and goes back to the start-up scene, which goes on as it would have (the intro on a
// first run, else the title).
#include "platform/component.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_toggle.h"
#include "platform/links.h"

namespace cd {

class ConsentScreen : public eng::Component {
  public:
    eng::UIToggle* acceptToggle = nullptr;
    eng::UIButton* consentButton = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("acceptToggle", acceptToggle);
        links.Need("consentButton", consentButton);
    }

    void ON_CONSENT_BUTTON_CLICK();

  protected:
    void OnEnable() override;
    void OnStart() override { FollowToggle(); }
    // The button can be pressed exactly while the toggle is on.
    void OnFrame() override { FollowToggle(); }

  private:
    void FollowToggle();
};

// On a button: opens the privacy-policy page (the consent screen's, the settings').
class OpenPrivacyPolicyButton : public eng::Component {
  public:
    eng::Entity* pageNotice = nullptr;  // shown when the page cannot be opened
    void DeclareLinks(eng::Links& links) const override { links.Need("pageNotice", pageNotice); }

    void ON_CLICK();

  protected:
    void OnEnable() override;
};

}  // namespace cd
