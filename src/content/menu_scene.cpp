#include "content/menu_scene.h"

#include "content/art/art.h"
#include "content/screens/character_pick.h"
#include "content/screens/main_menu.h"
#include "content/screens/settings.h"
#include "content/sounds/sound_library.h"
#include "localisation/languages.h"
#include "localisation/localization_man.h"
#include "platform/audio/background_music.h"
#include "platform/runtime.h"

namespace cd {
namespace {

// The scene's language service, with the flags the settings' language button shows.
void AddLanguageService(eng::Scene& s) {
    auto& man = s.CreateEntity("LocalizationMan").AddComponent<LocalizationMan>();
    for (const LanguageRow& language : Languages())
        man.*language.flag = Art::Sprite(language.flagArt);
}

}  // namespace

void RegisterMenuScene() {
    eng::Runtime::RegisterScene("MainMenu", [](eng::Scene& s) {
        s.Instantiate(content::MenuBackdropTemplate());
        s.Instantiate(content::TitleScreenTemplate());
        s.Instantiate(content::VsSetupTemplate());
        s.Instantiate(content::StorySetupTemplate());
        s.Instantiate(content::CharacterPickTemplate());
        s.Instantiate(content::SettingsTemplate());
        s.Instantiate(content::CreditsTemplate());
        AddLanguageService(s);
        s.Instantiate(
            [](eng::Entity& e) {
                e.AddComponent<eng::BackgroundMusic>().music = content::kMenuMusic;
            },
            "Music");
    });
}

}  // namespace cd
