#include "localisation/localization_system.h"

#include "platform/log.h"
#include "platform/settings.h"

namespace cd {
namespace {

constexpr std::array<std::string_view, LocalizationSystem::kLanguageCount> kMemberNames = {
    "English", "Russian", "French", "Italian", "Spanish", "Japanese", "Korean", "German"};
constexpr std::array<std::string_view, LocalizationSystem::kLanguageCount> kIds = {
    "english", "russian", "french", "italian", "spanish", "japanese", "korean", "german"};

bool IsKnown(int index) {
    return index >= 0 && index < LocalizationSystem::kLanguageCount;
}

}  // namespace

void LocalizationSystem::Init() {
    CSVLoader loader;
    loader.LoadCSV();
    const bool haveTable = !loader.csvFile.empty();
    for (int i = 0; i < kLanguageCount; ++i) {
        Map(static_cast<Language>(i)) = loader.GetDictionaryValues(kIds[i]);
        hasColumn[i] = loader.FindColumn(kIds[i]).has_value();
    }
    const bool haveEnglish = hasColumn[static_cast<int>(Language::English)];
    for (int i = 0; haveTable && i < kLanguageCount; ++i) {
        if (hasColumn[i]) continue;
        eng::Log::Warning("Localization table has no \"" + std::string(kIds[i]) + "\" column; " +
                          (haveEnglish ? "English texts" : "keys") + " are shown instead");
    }
    isInit = true;
}

std::string LocalizationSystem::GetLocalisedValue(const std::string& key) {
    if (!isInit) Init();
    Language language = GetLanguage();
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
    if (warnedIndex != index) {
        warnedIndex = index;
        eng::Log::Warning("\"" + std::string(currentLanguageKey) + "\" is " +
                          std::to_string(index) + ", which is no language; English is shown");
    }
    return Language::English;
}

void LocalizationSystem::SetLanguage(Language language) {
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
    const int index = static_cast<int>(language);
    return IsKnown(index) ? kMemberNames[index] : std::string_view();
}

std::string_view LocalizationSystem::LanguageId(Language language) {
    const int index = static_cast<int>(language);
    return IsKnown(index) ? kIds[index] : std::string_view();
}

void LocalizationSystem::Reset() {
    for (int i = 0; i < kLanguageCount; ++i) {
        Map(static_cast<Language>(i)).clear();
    }
    hasColumn.fill(false);
    warnedIndex.reset();
    isInit = false;
}

CSVLoader::Dictionary& LocalizationSystem::Map(Language language) {
    switch (language) {
        case Language::English:
            return localisedEnglish;
        case Language::Russian:
            return localisedRussian;
        case Language::French:
            return localisedFrench;
        case Language::Italian:
            return localisedItalian;
        case Language::Spanish:
            return localisedSpanish;
        case Language::Japanese:
            return localisedJapanese;
        case Language::Korean:
            return localisedKorean;
        case Language::German:
            return localisedGerman;
    }
    return localisedEnglish;
}

}  // namespace cd
