// The game-wide lookup: language from the stored settings, lazy build, and the fallbacks that
// keep labels readable when the table is incomplete.
#include "localisation/localization_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation_fixture.h"
#include "platform/log.h"

namespace cd {
namespace {

using Language = LocalizationSystem::Language;

// Checks the static lookup that turns a key into text for the stored language. The first lookup
// reads the table and builds the dictionaries; later ones reuse them, while the language is read
// from the settings afresh each time. Tests therefore install their table before the first lookup
// and call Reset to have another one read. The row "short" has an English text and nothing else,
// which separates a missing text from a missing column.
const std::string kTable =
    "\"key\",\"english\",\"russian\",\"french\",\"italian\",\"spanish\",\"japanese\",\"korean\","
    "\"german\"\n"
    "\"hello\",\"Hello\",\"Привет\",\"Bonjour\",\"Ciao\",\"Hola\",\"こんにちは\",\"안녕하세요\","
    "\"Hallo\"\n"
    "\"short\",\"Short\"\n";

using LookupTest = LocalisationTest;

TEST_F(LookupTest, ReadsTheColumnOfEveryLanguage) {
    UseTable(kTable);
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "Hello"},     {Language::Russian, "Привет"},
        {Language::French, "Bonjour"},    {Language::Italian, "Ciao"},
        {Language::Spanish, "Hola"},      {Language::Japanese, "こんにちは"},
        {Language::Korean, "안녕하세요"}, {Language::German, "Hallo"},
    };
    for (const auto& [language, text] : cases) {
        UseLanguage(language);
        EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), text)
            << LocalizationSystem::LanguageName();
    }
}

TEST_F(LookupTest, LanguageIsReadFromStoredSettingsAtEveryLookup) {
    UseTable(kTable);
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "Hello");
    // Writes the setting directly, going round SetLanguage and its event. The lookup above has
    // already built the dictionaries, so the German text shows that the language itself is not
    // cached.
    eng::Settings::Instance().SetInt("current-language-index", 7);
    EXPECT_EQ(LocalizationSystem::GetLanguage(), Language::German);
    EXPECT_EQ(LocalizationSystem::LanguageName(), "German");
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "Hallo");
}

TEST_F(LookupTest, MissingKeyOrShortRowGivesEmptyText) {
    UseTable(kTable);
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("nowhere"), "");
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("short"), "Short");
    UseLanguage(Language::Korean);
    // The Korean column exists but this row does not reach it, so the result is empty. The fall
    // back to English is for a whole missing column, not for a single missing text.
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("short"), "");
}

TEST_F(LookupTest, UnknownStoredLanguageIsEnglishWithOneWarningPerValue) {
    UseTable(kTable);
    std::vector<std::string> warnings;
    eng::Log::SetQuiet(true);
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
    });
    // The values cover one past the last index, a negative number and a large one.
    for (int index : {8, -3, 9999}) {
        SCOPED_TRACE(index);
        warnings.clear();
        eng::Settings::Instance().SetInt("current-language-index", index);
        // Labels may look up texts over and over, so three lookups and the two calls after them
        // must together give one warning for a bad number. A different bad number warns again.
        for (int refresh = 0; refresh < 3; ++refresh) {
            EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "Hello");
        }
        EXPECT_EQ(LocalizationSystem::GetLanguage(), Language::English);
        EXPECT_EQ(LocalizationSystem::LanguageName(), "English");
        // An assertion that stops the test, since the next line reads warnings[0].
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(std::to_string(index)), std::string::npos) << warnings[0];
    }
    // The sink refers to the local warnings, so it is taken out before that vector goes away.
    eng::Log::SetSink({});
    eng::Log::SetQuiet(false);
}

TEST_F(LookupTest, TableIsReadOnceAndNeverReloaded) {
    UseTable(kTable);
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "Hello");
    EXPECT_TRUE(LocalizationSystem::isInit);
    UseTable("\"key\",\"english\"\n\"hello\",\"Changed\"\n");
    // Going to Russian and back shows that a language change does not make the new table be read
    // either.
    UseLanguage(Language::Russian);
    UseLanguage(Language::English);
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "Hello");
}

TEST_F(LookupTest, MissingTableShowsKeysInEveryLanguage) {
    // An override with no value stands for a table that cannot be found. The key itself is then
    // shown, so a label still has something to identify it by.
    UseTable(std::nullopt);
    for (int index = 0; index < LocalizationSystem::kLanguageCount; ++index) {
        UseLanguage(static_cast<Language>(index));
        EXPECT_EQ(LocalizationSystem::GetLocalisedValue("main_menu_story"), "main_menu_story");
    }
}

TEST_F(LookupTest, LanguageWithoutColumnFallsBackToEnglishThenToKey) {
    UseTable("\"key\",\"english\",\"russian\"\n\"hello\",\"Hello\",\"Привет\"\n");
    UseLanguage(Language::Korean);
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "Hello");
    // Once a dictionary is found, English here, a key it lacks gives empty text. The key is shown
    // just when there is no dictionary to ask.
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("absent"), "");
    UseLanguage(Language::Russian);
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "Привет");

    // The table is read once, so without Reset the next one would be ignored.
    LocalizationSystem::Reset();
    UseTable("\"key\",\"russian\"\n\"hello\",\"Привет\"\n");
    UseLanguage(Language::Korean);
    // With neither a Korean nor an English column the key comes back, although the Russian column
    // has a text for it. The fallback tries English and no other language.
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "hello");
}

TEST_F(LookupTest, SettingTheLanguageStoresItAndRaisesTheEventOnce) {
    int raised = 0;
    // Starts at a value that is no language index, so a callback that never ran cannot pass for a
    // correct one.
    int seenIndex = -1;
    auto subscription = LocalizationSystem::languageChangedEvent.Subscribe([&] {
        ++raised;
        seenIndex = LocalizationSystem::CurrentLanguageIndex();
    });
    LocalizationSystem::SetLanguage(Language::Japanese);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seenIndex, 5) << "subscribers see the new language already stored";
    EXPECT_EQ(eng::Settings::Instance().GetInt("current-language-index"), 5);
}

}  // namespace
}  // namespace cd
