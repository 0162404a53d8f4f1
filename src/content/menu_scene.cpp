#include "content/menu_scene.h"

#include "content/screens/character_pick.h"
#include "content/screens/main_menu.h"
#include "platform/runtime.h"

namespace cd {

void RegisterMenuScene() {
    eng::Runtime::RegisterScene("MainMenu", [](eng::Scene& s) {
        s.Instantiate(content::MenuBackdropTemplate());
        s.Instantiate(content::TitleScreenTemplate());
        s.Instantiate(content::VsSetupTemplate());
        s.Instantiate(content::StorySetupTemplate());
        s.Instantiate(content::CharacterPickTemplate());
    });
}

}  // namespace cd
