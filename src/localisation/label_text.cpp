/*
 * Builds what labels and the language button show, with texts and names from LocalizationSystem
 * and flags from the service passed in. Without a service a face still has its name but no flag.
 */
#include "localisation/label_text.h"

#include "localisation/language_choice.h"
#include "localisation/languages.h"
#include "localisation/localization_man.h"
#include "localisation/localization_system.h"

namespace cd {

std::optional<std::string> LocalisedLabelText(const std::string& key) {
    if (key.empty()) return std::nullopt;
    return LocalizationSystem::GetLocalisedValue(key);
}

LanguageButtonFace CurrentLanguageButtonFace(const LocalizationMan* man) {
    return {man ? man->GetCurrentLanguageFlag() : nullptr, LocalizationSystem::LanguageName()};
}

LanguageButtonFace PassedLanguageButtonFace(const LocalizationMan* man, int language) {
    // RowOf answers an unknown number with English's row, so flag and name still match.
    const LanguageRow& row = RowOf(static_cast<LocalizationSystem::Language>(language));
    return {man ? man->*row.flag : nullptr, "<size=60%>" + std::string(row.name) + ": " +
                                                std::string(kMissingFontNote) + "</size>"};
}

}  // namespace cd
