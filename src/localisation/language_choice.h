#pragma once
// The two ways the language changes: the first-run choice from the device's language, and the
// language button's step to the next one. Plain functions, so the components stay thin.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "localisation/localization_system.h"
#include "platform/stored_keys.h"

namespace cd {

inline constexpr const char* kIsLanguageInitializedKey = stored::kLanguageInitialized;

// The stored "is-language-init" flag: true when it is 1.
bool IsLanguageInitialized();
void SetLanguageInitialized(bool initialized);

// The game's language for a device language given by its English name ("Korean"); nothing for
// a language the game does not offer.
std::optional<LocalizationSystem::Language> LanguageFromSystemName(std::string_view name);

// On the first run only (neither "is-language-init", whatever its value, nor a language
// stored): English, then the device's language when the game offers it, then the choice is
// remembered. A device language no installed font draws keeps English. Later runs keep the
// stored language whatever the device says.
void ChooseFirstRunLanguage(const std::function<std::string()>& systemLanguage);

// The language number after `index` in the cycle English, Russian, ... German, English. A stored
// number outside the eight starts the cycle again at English.
int NextLanguageIndex(int index);

// Whether the installed fonts draw the language (Japanese and Korean need the CJK font).
bool CanDrawLanguage(LocalizationSystem::Language language);
// What the language button says of a language it cannot draw.
inline constexpr std::string_view kMissingFontNote = "no font";

// Steps the current language to the next one that the fonts can draw, with the log lines a bug
// report needs (the ones passed over name the font package to install).
void SwitchLanguageToNext();

}  // namespace cd
