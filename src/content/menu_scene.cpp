#include "content/menu_scene.h"

#include "content/screens/character_pick.h"
#include "content/screens/main_menu.h"
#include "content/screens/settings.h"
#include "localisation/localization_man.h"
#include "platform/runtime.h"

namespace cd {

void RegisterMenuScene() {
    eng::Runtime::RegisterScene("MainMenu", [](eng::Scene& s) {
        s.Instantiate(content::MenuBackdropTemplate());
        s.Instantiate(content::TitleScreenTemplate());
        s.Instantiate(content::VsSetupTemplate());
        s.Instantiate(content::StorySetupTemplate());
        s.Instantiate(content::CharacterPickTemplate());
        s.Instantiate(content::SettingsTemplate());
        s.Instantiate(content::CreditsTemplate());
        // The settings' language button steps through the languages with it.
        s.CreateEntity("LocalizationMan").AddComponent<LocalizationMan>();
    });
}

}  // namespace cd
