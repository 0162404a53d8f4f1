#include "core/loading_screen.h"

#include "core/match_setup.h"
#include "core/privacy_manager.h"
#include "core/scene_names.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace cd {

const char* LoadingScreen::NextScene() {
    const bool introPassed =
        eng::Settings::Instance().GetInt(stored::kIntroNarrativePassed, 0) == 1;
    if (!introPassed && eng::Runtime::HasScene(scenes::kIntroNarrative))
        return scenes::kIntroNarrative;
    return scenes::kMainMenu;
}

void LoadingScreen::OnStart() {
    if (matchSetup) matchSetup->hadPreviousGame = false;
    // The privacy manager beside it sends a player without consent to the consent scene,
    // which comes back here once consent is given.
    if (!PrivacyManager::HasConsent()) return;
    eng::Runtime::Current().LoadScene(NextScene());
}

}  // namespace cd
