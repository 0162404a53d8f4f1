#pragma once
// The game-wide text lookup: eight key-to-text maps read once from the localisation table, and
// the current language, which lives only in the stored settings.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "localisation/csv_loader.h"
#include "platform/event.h"
#include "platform/stored_keys.h"

namespace cd {

class LocalizationSystem {
  public:
    enum class Language {
        English = 0,
        Russian,
        French,
        Italian,
        Spanish,
        Japanese,
        Korean,
        German
    };
    static constexpr int kLanguageCount = 8;

    // Raised after every language change.
    static inline eng::Event<> languageChangedEvent;

    static inline CSVLoader::Dictionary localisedEnglish;
    static inline CSVLoader::Dictionary localisedRussian;
    static inline CSVLoader::Dictionary localisedFrench;
    static inline CSVLoader::Dictionary localisedItalian;
    static inline CSVLoader::Dictionary localisedSpanish;
    static inline CSVLoader::Dictionary localisedJapanese;
    static inline CSVLoader::Dictionary localisedKorean;
    static inline CSVLoader::Dictionary localisedGerman;

    static inline bool isInit = false;
    static constexpr const char* currentLanguageKey = stored::kCurrentLanguage;

    // Reads the packaged table once per language, in enumeration order.
    static void Init();

    // The current language's text for `key`, building the maps on first use. A key the column
    // lacks gives an empty text. When the table has no column for the current language, the
    // English text is shown instead, and with no English column either (no table at all) the
    // key itself.
    static std::string GetLocalisedValue(const std::string& key);

    // The stored language; a stored number outside the eight is English, with one warning.
    static Language GetLanguage();
    // Stores the language and raises languageChangedEvent.
    static void SetLanguage(Language language);
    // The member name of the current language ("English" .. "German").
    static std::string LanguageName();

    // Read from the stored settings at every call, never cached.
    static int CurrentLanguageIndex();
    static void SetCurrentLanguageIndex(int index);

    // "English" .. "German" for the eight languages.
    static std::string_view MemberName(Language language);
    // The table's column id, "english" .. "german".
    static std::string_view LanguageId(Language language);

    // Drops the maps so the next lookup reads the table again (tests swap the table).
    static void Reset();

  private:
    static CSVLoader::Dictionary& Map(Language language);
    // Whether the table had a column for each language when the maps were built.
    static inline std::array<bool, kLanguageCount> hasColumn{};
    // The unknown stored number last warned about, so a label refreshing every frame warns once.
    static inline std::optional<int> warnedIndex;
};

}  // namespace cd
