#pragma once
// The player's privacy consent: asked once, stored for good, and withdrawn only from the
// settings. The scene that holds a PrivacyManager gives way to "ConsentScene" until consent
// is stored.
#include <string_view>

#include "platform/component.h"
#include "platform/stored_keys.h"

namespace cd {

class PrivacyManager : public eng::Component {
  public:
    static constexpr const char* hasConsentKey = stored::kPrivacyHasConsent;

    static bool HasConsent();
    // Withdrawing also has the analytics service forget every report it has not sent.
    static void SetHasConsent(bool consent);
    static void AcceptPolicy() { SetHasConsent(true); }
    // The privacy-policy page, a setting of the build.
    static std::string_view PrivacyPolicyURL();

  protected:
    void OnStart() override;
};

}  // namespace cd
