#include "localisation/language_choice.h"

#include "localisation/languages.h"
#include "platform/graphics/draw_list.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace cd {

using Language = LocalizationSystem::Language;

bool IsLanguageInitialized() {
    return eng::Settings::Instance().GetInt(kIsLanguageInitializedKey, 0) == 1;
}

void SetLanguageInitialized(bool initialized) {
    eng::Settings::Instance().SetInt(kIsLanguageInitializedKey, initialized ? 1 : 0);
}

std::optional<Language> LanguageFromSystemName(std::string_view name) {
    for (const LanguageRow& row : Languages())
        if (row.name == name) return row.language;
    return std::nullopt;
}

bool CanDrawLanguage(Language language) {
    return eng::TextMetrics::CanDraw(RowOf(language).script);
}

void ChooseFirstRunLanguage(const std::function<std::string()>& systemLanguage) {
    // Only a missing flag is a first run: a bad one must not overwrite the stored language, nor
    // must a flag that was dropped for a value that is no number.
    const eng::Settings& stored = eng::Settings::Instance();
    if (stored.HasKey(kIsLanguageInitializedKey) ||
        stored.HasKey(LocalizationSystem::currentLanguageKey))
        return;
    LocalizationSystem::SetLanguage(Language::English);
    if (systemLanguage) {
        if (const auto mapped = LanguageFromSystemName(systemLanguage())) {
            // A device language no font draws would be a game of blank boxes: English then.
            if (CanDrawLanguage(*mapped))
                LocalizationSystem::SetLanguage(*mapped);
            else
                eng::Log::Warning(std::string(RowOf(*mapped).name) +
                                  " has no font to draw it (install fonts-noto-cjk): English");
        }
    }
    SetLanguageInitialized(true);
}

int NextLanguageIndex(int index) {
    if (index < 0 || index + 1 >= LocalizationSystem::kLanguageCount) return 0;
    return index + 1;
}

namespace {
std::string IndexName(int index) {
    const std::string_view name = LocalizationSystem::MemberName(static_cast<Language>(index));
    return name.empty() ? std::to_string(index) : std::string(name);
}
}  // namespace

void SwitchLanguageToNext() {
    const int current = LocalizationSystem::CurrentLanguageIndex();
    eng::Log::Info("current language index " + std::to_string(current) + " lang " +
                   IndexName(current));
    int next = NextLanguageIndex(current);
    // A language no installed font can draw would leave every label blank: it is passed over.
    while (next != current && !CanDrawLanguage(static_cast<Language>(next))) {
        eng::Log::Info(IndexName(next) + " is skipped: no font draws it (install fonts-noto-cjk)");
        next = NextLanguageIndex(next);
    }
    eng::Log::Info("increased language index " + std::to_string(next) + " lang " + IndexName(next));
    LocalizationSystem::SetLanguage(static_cast<Language>(next));
    eng::Log::Info("Current language " + LocalizationSystem::LanguageName());
}

}  // namespace cd
