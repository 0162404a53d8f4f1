// The device side of platform/system.h: the preferred locale and the browser.
#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include <map>

#include "platform/log.h"
#include "platform/system.h"

namespace eng::sdl {

// Turns the system's locale into an English language name, and hands web addresses to the
// desktop's browser. InstallSystemHooks registers both functions; PreferredLanguage then passes
// the first preferred locale through LanguageName, which lower-cases the part before a separator
// and looks it up, so "PT-br" gives "pt" and then "Portuguese".
std::string LanguageName(const std::string& code) {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"en", "English"},    {"ru", "Russian"},   {"fr", "French"},  {"it", "Italian"},
        {"es", "Spanish"},    {"ja", "Japanese"},  {"ko", "Korean"},  {"de", "German"},
        {"pt", "Portuguese"}, {"zh", "Chinese"},   {"nl", "Dutch"},   {"pl", "Polish"},
        {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"sv", "Swedish"}, {"ar", "Arabic"},
    };
    std::string lang;
    for (char ch : code) {
        if (ch == '_' || ch == '-' || ch == '.' || ch == '@') break;
        lang += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    }
    auto it = names.find(lang);
    return it == names.end() ? "English" : it->second;
}

namespace {
std::string PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "English";
    // A null list or an empty first entry leaves "English" in place.
    if (locales && locales[0].language) name = LanguageName(locales[0].language);
    // The list is one allocation, freed only after the name has been copied out of it.
    SDL_free(locales);
    return name;
}

bool OpenUrl(const std::string& url) {
    // SDL returns 0 on success.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    // Handed to the desktop's opener, which may still fail on its own, out of our sight.
    Log::Info("opening " + url + " in the browser");
    return true;
}
}  // namespace

void InstallSystemHooks() {
    SystemHooks::Install(&PreferredLanguage, &OpenUrl);
}

}  // namespace eng::sdl
