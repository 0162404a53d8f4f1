#include "localisation/text_localiser_ui.h"

#include "localisation/label_text.h"
#include "localisation/languages.h"
#include "localisation/localization_system.h"

namespace cd {

void TextLocaliserUI::OnEnable() {
    Listen(LocalizationSystem::languageChangedEvent, [this] { OnLanguageChanged(); });
    UpdateInfo();
}

void TextLocaliserUI::UpdateInfo() {
    std::optional<std::string> text = LocalisedLabelText(key);
    if (!text) return;
    textField = GetComponent<eng::UILabel>();
    if (!textField) return;
    textField->text = std::move(*text);
    // Japanese and Korean text needs its own glyph forms and line breaks.
    textField->style.script = CurrentScript();
}

}  // namespace cd
