#include "localisation/localization_man.h"

#if __has_include("platform/system.h")
#include "platform/system.h"
#define CRATE_DUEL_HAS_SYSTEM_LANGUAGE 1
#endif

namespace cd {

const eng::Sprite* LocalizationMan::GetCurrentLanguageFlag() const {
    switch (LocalizationSystem::GetLanguage()) {
        case LocalizationSystem::Language::Russian:
            return flagRussian;
        case LocalizationSystem::Language::French:
            return flagFrench;
        case LocalizationSystem::Language::Italian:
            return flagItalian;
        case LocalizationSystem::Language::Spanish:
            return flagSpanish;
        case LocalizationSystem::Language::Japanese:
            return flagJapanese;
        case LocalizationSystem::Language::Korean:
            return flagKorean;
        case LocalizationSystem::Language::German:
            return flagGerman;
        default:
            return flagEnglish;
    }
}

void LocalizationMan::OnStart() {
    if (systemLanguageSource) {
        ChooseFirstRunLanguage(systemLanguageSource);
        return;
    }
#ifdef CRATE_DUEL_HAS_SYSTEM_LANGUAGE
    ChooseFirstRunLanguage([] { return eng::SystemLanguage(); });
#else
    // No device language on this platform yet: the first run stays in English.
    ChooseFirstRunLanguage({});
#endif
}

}  // namespace cd
