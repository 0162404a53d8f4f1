#include "content/menu_scene.h"

#include <initializer_list>

#include "content/art/art.h"
#include "content/screens/advert_card.h"
#include "content/screens/character_pick.h"
#include "content/screens/control_hints.h"
#include "content/screens/controls.h"
#include "content/screens/main_menu.h"
#include "content/screens/online.h"
#include "content/screens/perk_shop.h"
#include "content/screens/rate_prompt.h"
#include "content/screens/settings.h"
#include "content/screens/setup_controls.h"
#include "content/sounds/sound_library.h"
#include "core/scene_names.h"
#include "localisation/languages.h"
#include "localisation/localization_man.h"
#include "platform/audio/background_music.h"
#include "platform/runtime.h"
#include "ui/char_pick_button.h"
#include "ui/character_pick_window.h"
#include "ui/main_menu_screen.h"
#include "ui/menu_buttons.h"
#include "ui/menu_sounds.h"
#include "ui/mode_select_button.h"
#include "ui/mode_setup_menu_screen.h"
#include "ui/not_enough_coins_window.h"
#include "ui/perk_select_button.h"
#include "ui/quit_window.h"
#include "ui/settings_window.h"
#include "ui/upgrade_buttons.h"
#include "ui/upgrade_window.h"

namespace cd {
namespace {

// The scene's language service, with the flags the settings' language button shows.
void AddLanguageService(eng::Scene& s) {
    auto& man = s.CreateEntity("LocalizationMan").AddComponent<LocalizationMan>();
    for (const LanguageRow& language : Languages())
        man.*language.flag = Art::Sprite(language.flagArt);
}

// The buttons one screen of the menu presses on another: the title's mode buttons open the
// set-up screens and the set-up screens' back buttons reopen the title; every side's pick
// button opens the pick window; the title's buttons open the settings and the credits, and
// Escape on the title the question before quitting.
void LinkScreens(eng::Entity& title, std::initializer_list<eng::Entity*> setups, eng::Entity& pick,
                 eng::Entity& settings, eng::Entity& credits, eng::Entity& quit) {
    auto& titleScreen = *title.GetComponent<MainMenuScreen>();
    auto& pickWindow = *pick.GetComponent<CharacterPickWindow>();
    const auto modeButtons = title.GetComponentsInChildren<ModeSelectButton>(true);
    for (eng::Entity* setup : setups) {
        auto& screen = *setup->GetComponent<ModeSetupMenuScreen>();
        for (ModeSelectButton* mode : modeButtons)
            if (mode->mode == screen.targetMode) screen.modeButton = mode;
        screen.mainMenuScreen = &titleScreen;
        titleScreen.backButtons.push_back(screen.backButton);
        for (CharPickButton* side : setup->GetComponentsInChildren<CharPickButton>(true))
            pickWindow.pickButtons.push_back(side);
    }
    settings.GetComponent<SettingsWindow>()->openButton =
        title.GetComponentInChildren<SettingsWindowOpenButton>(true);
    credits.GetComponent<CreditsWindow>()->openButton =
        title.GetComponentInChildren<CreditsWindowOpenButton>(true);
    titleScreen.quitWindow = quit.GetComponent<QuitWindow>();
}

// Every side's upgrade button opens the shop; a perk that cannot be paid for opens the
// not-enough-coins window.
void LinkShop(std::initializer_list<eng::Entity*> setups, eng::Entity& shop, eng::Entity& short_) {
    auto& window = *shop.GetComponent<UpgradeWindow>();
    for (eng::Entity* setup : setups)
        for (UpgradeButton* button : setup->GetComponentsInChildren<UpgradeButton>(true))
            window.upgradeButtons.push_back(button);
    auto* notEnough = short_.GetComponent<NotEnoughtCoinsWindow>();
    for (PerkSelectButton* perk : shop.GetComponentsInChildren<PerkSelectButton>(true))
        perk->notEnoughCoins = notEnough;
}

}  // namespace

void RegisterMenuScene() {
    eng::Runtime::RegisterScene(scenes::kMainMenu, [](eng::Scene& s) {
        s.Instantiate(content::MenuBackdropTemplate());
        // Before the screens: it reads the last match's level before the story set-up writes
        // its own choice over it.
        s.Instantiate(content::RatePromptTemplate());
        // The screens are built as one, so none wakes up before the links between them are
        // wired: each listens to the buttons it is linked to as it is enabled.
        s.Instantiate(
            [&s](eng::Entity&) {
                eng::Entity& title = s.Instantiate(content::TitleScreenTemplate());
                eng::Entity& vs = s.Instantiate(content::VsSetupTemplate());
                eng::Entity& story = s.Instantiate(content::StorySetupTemplate());
                eng::Entity& pick = s.Instantiate(content::CharacterPickTemplate());
                eng::Entity& settings = s.Instantiate(content::SettingsTemplate());
                eng::Entity& credits = s.Instantiate(content::CreditsTemplate());
                eng::Entity& quit = s.Instantiate(content::QuitTemplate());
                LinkScreens(title, {&vs, &story}, pick, settings, credits, quit);
                s.Instantiate(content::ControlsTemplate())
                    .GetComponent<ControlsWindow>()
                    ->openButton = settings.GetComponentInChildren<ControlsWindowOpenButton>(true);
                content::LinkSetupControlsButtons(s.Instantiate(content::SetupControlsTemplate()),
                                                  {&settings, &vs});
                eng::Entity& shop = s.Instantiate(content::PerkShopTemplate());
                LinkShop({&vs, &story}, shop, s.Instantiate(content::NotEnoughCoinsTemplate()));
                content::LinkOnline(s.Instantiate(content::OnlineTemplate()), vs);
            },
            "Screens");
        s.Instantiate(content::GamepadHintTemplate());
        AddLanguageService(s);
        s.CreateEntity("MenuSounds").AddComponent<MenuSounds>();
        content::AddAdverts(s);
        s.Instantiate(
            [](eng::Entity& e) {
                e.AddComponent<eng::BackgroundMusic>().music = content::kMenuMusic;
            },
            "Music");
    });
}

}  // namespace cd
