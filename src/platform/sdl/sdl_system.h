#pragma once
// Installs the SDL versions of SystemLanguage and OpenWebPage (platform/system.h).
#include <string>

namespace eng::sdl {
void InstallSystemHooks();
// "ru_RU" / "pt-BR" / "ja" -> "Russian" / "Portuguese" / "Japanese"; "English" when unknown.
std::string LanguageName(const std::string& localeCode);
}  // namespace eng::sdl
