/*
 * Holds the constant table that ties a language to its column id, name, flag, text map and script,
 * with lookups over it. Rows point at LocalizationSystem's maps and at LocalizationMan's flag
 * members, so the table is constant while the maps it leads to are filled and cleared through it.
 */
#include "localisation/languages.h"

namespace cd {
namespace {

using Language = LocalizationSystem::Language;
using eng::RichText::LineBreaking;

// Latin, Cyrillic and Hangul break at spaces; Japanese between phrases too. Japanese and
// Korean share ideographs that each draws in its own forms, so each names its regional face.
constexpr eng::TextScript kWords{.lineBreaking = LineBreaking::Words};
constexpr eng::TextScript kJapanese{
    .fontFamily = "Noto Sans CJK JP", .fontLanguage = "ja", .lineBreaking = LineBreaking::Phrases};
constexpr eng::TextScript kKorean{
    .fontFamily = "Noto Sans CJK KR", .fontLanguage = "ko", .lineBreaking = LineBreaking::Words};

using Man = LocalizationMan;
using System = LocalizationSystem;

// English must stay first, because RowOf falls back to row 0. The assertion below checks the
// number of rows but not their order.
constexpr auto kLanguages = std::to_array<LanguageRow>({
    {Language::English, "english", "English", "flag_english", &Man::flagEnglish,
     &System::localisedEnglish, kWords},
    {Language::Russian, "russian", "Russian", "flag_russian", &Man::flagRussian,
     &System::localisedRussian, kWords},
    {Language::French, "french", "French", "flag_french", &Man::flagFrench,
     &System::localisedFrench, kWords},
    {Language::Italian, "italian", "Italian", "flag_italian", &Man::flagItalian,
     &System::localisedItalian, kWords},
    {Language::Spanish, "spanish", "Spanish", "flag_spanish", &Man::flagSpanish,
     &System::localisedSpanish, kWords},
    {Language::Japanese, "japanese", "Japanese", "flag_japanese", &Man::flagJapanese,
     &System::localisedJapanese, kJapanese},
    {Language::Korean, "korean", "Korean", "flag_korean", &Man::flagKorean,
     &System::localisedKorean, kKorean},
    {Language::German, "german", "German", "flag_german", &Man::flagGerman,
     &System::localisedGerman, kWords},
});
static_assert(kLanguages.size() == System::kLanguageCount, "one row per language");

}  // namespace

const std::array<LanguageRow, LocalizationSystem::kLanguageCount>& Languages() {
    return kLanguages;
}

const LanguageRow& RowOf(Language language) {
    // Searches by value instead of indexing, so a cast number such as 12 matches no row and reads
    // nothing past the table's end.
    for (const LanguageRow& row : kLanguages)
        if (row.language == language) return row;
    return kLanguages[0];
}

const eng::TextScript& CurrentScript() {
    // GetLanguage has already turned an unknown stored number into English, so the script matches
    // the text shown.
    return RowOf(LocalizationSystem::GetLanguage()).script;
}

}  // namespace cd
