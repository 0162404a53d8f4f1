#include "localisation/localization_man.h"

#include "localisation/languages.h"

#if __has_include("platform/system.h")
#include "platform/system.h"
#define CRATE_DUEL_HAS_SYSTEM_LANGUAGE 1
#endif

namespace cd {

const eng::Sprite* LocalizationMan::GetCurrentLanguageFlag() const {
    return this->*RowOf(LocalizationSystem::GetLanguage()).flag;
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
