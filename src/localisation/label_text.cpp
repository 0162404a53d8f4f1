#include "localisation/label_text.h"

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

}  // namespace cd
