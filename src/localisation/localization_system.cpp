/*
 * Serves texts by key in the current language. The first lookup runs Init, which fills the maps of
 * all languages from the table, so a later language change needs no reload. The language is kept
 * as a number in the settings and checked at each GetLanguage, and labels learn of a change
 * through the event SetLanguage raises.
 */
#include "localisation/localization_system.h"

#include "localisation/languages.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace cd {
namespace {

bool IsKnown(int index) {
    return index >= 0 && index < LocalizationSystem::kLanguageCount;
}

}  // namespace

void LocalizationSystem::Init() {
    CSVLoader loader;
    loader.LoadCSV();
    // With no table at all, the per-column warnings below are held back, since LoadCSV has already
    // logged that it is missing.
    const bool haveTable = !loader.csvFile.empty();
    for (const LanguageRow& row : Languages()) {
        *row.texts = loader.GetDictionaryValues(row.id);
        // An empty map could mean a missing column or one without rows; this flag tells the two
        // apart for the fallback in GetLocalisedValue.
        hasColumn[static_cast<int>(row.language)] = loader.FindColumn(row.id).has_value();
    }
    const bool haveEnglish = hasColumn[static_cast<int>(Language::English)];
    for (const LanguageRow& row : Languages()) {
        if (!haveTable || hasColumn[static_cast<int>(row.language)]) continue;
        eng::Log::Warning("Localization table has no \"" + std::string(row.id) + "\" column; " +
                          (haveEnglish ? "English texts" : "keys") + " are shown instead");
    }
    isInit = true;
}

std::string LocalizationSystem::GetLocalisedValue(const std::string& key) {
    if (!isInit) Init();
    Language language = GetLanguage();
    // The fallback works by whole column, not by key: a key missing from an existing Korean column
    // gives an empty text, not the English one.
    if (!hasColumn[static_cast<int>(language)]) {
        if (!hasColumn[static_cast<int>(Language::English)]) return key;
        language = Language::English;
    }
    const CSVLoader::Dictionary& map = Map(language);
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

LocalizationSystem::Language LocalizationSystem::GetLanguage() {
    const int index = CurrentLanguageIndex();
    if (IsKnown(index)) return static_cast<Language>(index);
    // An empty warnedIndex differs from any number, so the first unknown one warns. Stored values
    // 9, 9, 12, 9 read in turn give three warnings.
    if (warnedIndex != index) {
        warnedIndex = index;
        eng::Log::Warning("\"" + std::string(currentLanguageKey) + "\" is " +
                          std::to_string(index) + ", which is no language; English is shown");
    }
    return Language::English;
}

void LocalizationSystem::SetLanguage(Language language) {
    // Store first, then raise: listeners read the language back from the settings and would
    // otherwise refresh with the old one.
    SetCurrentLanguageIndex(static_cast<int>(language));
    languageChangedEvent.Raise();
}

std::string LocalizationSystem::LanguageName() {
    return std::string(MemberName(GetLanguage()));
}

int LocalizationSystem::CurrentLanguageIndex() {
    return eng::Settings::Instance().GetInt(currentLanguageKey, 0);
}

void LocalizationSystem::SetCurrentLanguageIndex(int index) {
    eng::Settings::Instance().SetInt(currentLanguageKey, index);
}

std::string_view LocalizationSystem::MemberName(Language language) {
    // RowOf alone would name an unknown number "English"; the empty view lets a caller tell it
    // apart and print the number.
    return IsKnown(static_cast<int>(language)) ? RowOf(language).name : std::string_view();
}

std::string_view LocalizationSystem::LanguageId(Language language) {
    return IsKnown(static_cast<int>(language)) ? RowOf(language).id : std::string_view();
}

void LocalizationSystem::Reset() {
    for (const LanguageRow& row : Languages()) row.texts->clear();
    hasColumn.fill(false);
    warnedIndex.reset();
    isInit = false;
}

CSVLoader::Dictionary& LocalizationSystem::Map(Language language) {
    return *RowOf(language).texts;
}

}  // namespace cd
