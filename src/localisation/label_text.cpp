#include "localisation/label_text.h"

#include "localisation/language_choice.h"
#include "localisation/localization_man.h"
#include "localisation/localization_system.h"

namespace cd {

std::optional<std::string> LocalisedLabelText(const std::string& key) {
    if (key.empty()) return std::nullopt;
    return LocalizationSystem::GetLocalisedValue(key);
}

LanguageButtonFace CurrentLanguageButtonFace(const LocalizationMan* man) {
    LanguageButtonFace face{man ? man->GetCurrentLanguageFlag() : nullptr,
                            LocalizationSystem::LanguageName()};
    // A language stored before its font went away says why its texts are blank.
    if (!CanDrawLanguage(LocalizationSystem::GetLanguage()))
        face.name += " (" + std::string(kMissingFontNote) + ")";
    return face;
}

}  // namespace cd
