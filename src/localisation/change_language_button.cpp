#include "localisation/change_language_button.h"

#include "localisation/label_text.h"
#include "localisation/languages.h"
#include "localisation/localization_man.h"
#include "localisation/localization_system.h"
#include "platform/graphics/ui/ui_button.h"

namespace cd {

void ChangeLanguageButton::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_BUTTON_CLICK(); });
}

void ChangeLanguageButton::UpdateInfo() {
    LanguageButtonFace face = CurrentLanguageButtonFace(LocalizationMan::Instance.Get());
    if (flagImg) flagImg->sprite = face.flag;
    if (langNameText) {
        langNameText->text = face.name;
        langNameText->style.script = CurrentScript();
    }
}

void ChangeLanguageButton::ON_BUTTON_CLICK() {
    if (LocalizationMan* man = LocalizationMan::Instance.Get()) man->SwitchLanguageToNext();
    UpdateInfo();
}

}  // namespace cd
