/*
 * Moves through the languages click by click and paints the flag and name. While passing_ is set,
 * the button shows that language although the current one has not changed, and the next click
 * counts on from it.
 */
#include "localisation/change_language_button.h"

#include "localisation/label_text.h"
#include "localisation/language_choice.h"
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
    const LocalizationMan* man = LocalizationMan::Instance.Get();
    LanguageButtonFace face =
        passing_ ? PassedLanguageButtonFace(man, *passing_) : CurrentLanguageButtonFace(man);
    if (flagImg) flagImg->sprite = face.flag;
    if (langNameText) {
        langNameText->text = face.name;
        // The current script belongs to the language still in force, so a passed-over face takes
        // the default one instead.
        langNameText->style.script = passing_ ? eng::TextScript{} : CurrentScript();
    }
}

void ChangeLanguageButton::ON_BUTTON_CLICK() {
    LocalizationMan* man = LocalizationMan::Instance.Get();
    if (!man) return;
    const int current = LocalizationSystem::CurrentLanguageIndex();
    const int next = NextLanguageIndex(passing_.value_or(current));
    // If 0 is current, 1 cannot be drawn and 2 can, the first click sets passing_ to 1 and the
    // second reaches 2, clears it and switches. Coming back round to the current language also
    // ends the passing, without asking whether it can be drawn.
    if (next != current && !CanDrawLanguage(static_cast<LocalizationSystem::Language>(next))) {
        passing_ = next;
    } else {
        // Every language between the current one and `next` was passed over: the switch
        // skips the same ones.
        passing_.reset();
        man->SwitchLanguageToNext();
    }
    UpdateInfo();
}

}  // namespace cd
