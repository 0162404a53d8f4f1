// The packaged table itself: every key has a real text in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "localisation/csv_loader.h"
#include "localisation/localization_system.h"
#include "localisation_fixture.h"
#include "platform/resources.h"

namespace cd {
namespace {

using Language = LocalizationSystem::Language;

// Checks the table that ships with the game, not one written by a test. The fixture loads it
// through CSVLoader, and the tests then look at the raw bytes, the column order and every text of
// every language. The last test goes through the game's own lookup to show that it serves the same
// table. The two helpers here classify bytes: one checks that lead and continuation bytes fit
// together, the other looks for a byte outside ASCII.
bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80           ? 1
                                   : (c >> 5) == 0x6  ? 2
                                   : (c >> 4) == 0xE  ? 3
                                   : (c >> 3) == 0x1E ? 4
                                                      : 0;
        // A length of 0 marks a byte that cannot start a character, such as a stray continuation
        // byte, and must be refused or the loop would never advance. The second test keeps the
        // reads below inside the text when a character is cut off at the end.
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

bool HasNonAscii(std::string_view s) {
    for (char c : s) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and never pass
        // the comparison.
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

class PackagedTableTest : public LocalisationTest {
  protected:
    void SetUp() override {
        LocalisationTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running on an empty table.
        ASSERT_TRUE(loader.LoadCSV()) << "the Localization resource is packaged";
    }
    CSVLoader loader;
};

TEST_F(PackagedTableTest, IsUtf8WithOneColumnPerLanguage) {
    EXPECT_TRUE(IsValidUtf8(loader.csvFile));
    EXPECT_EQ(loader.csvFile.find('\r'), std::string::npos);
    for (int i = 0; i < LocalizationSystem::kLanguageCount; ++i) {
        const std::string_view id = LocalizationSystem::LanguageId(static_cast<Language>(i));
        // Cell 0 holds the key, so language i must be in cell i + 1. Reordering the columns or the
        // languages on one side alone fails here.
        EXPECT_EQ(loader.FindColumn(id), static_cast<std::size_t>(i + 1)) << id;
    }
}

TEST_F(PackagedTableTest, EveryKeyHasTextInEveryLanguage) {
    // Counts line feeds and takes one off for the header: a header and three rows have four line
    // feeds and give 3. This relies on the last row ending in a line feed and on there being no
    // blank lines.
    const std::size_t rows =
        static_cast<std::size_t>(std::count(loader.csvFile.begin(), loader.csvFile.end(), '\n')) -
        1;
    const auto english = loader.GetDictionaryValues("english");
    EXPECT_EQ(english.size(), rows) << "no repeated keys and no short rows";
    for (int i = 0; i < LocalizationSystem::kLanguageCount; ++i) {
        const std::string_view id = LocalizationSystem::LanguageId(static_cast<Language>(i));
        const auto texts = loader.GetDictionaryValues(id);
        // These languages are not written in Latin letters, so a text in plain ASCII points to a
        // wrong column. French or German texts can well be pure ASCII and are left out.
        const bool nonLatin = id == "russian" || id == "japanese" || id == "korean";
        EXPECT_EQ(texts.size(), english.size()) << id;
        for (const auto& [key, en] : english) {
            const auto found = texts.find(key);
            // Stops the test when the key is missing, because found is dereferenced right below.
            ASSERT_NE(found, texts.end()) << id << " " << key;
            EXPECT_FALSE(found->second.empty()) << id << " " << key;
            // Trimming removes quotes at the ends, so one that remains was inside the text, for
            // example a doubled quote, which the loader does not unescape.
            EXPECT_EQ(found->second.find('"'), std::string::npos) << id << " " << key;
            // Catches a column pasted from English or shifted by one.
            if (nonLatin) {
                EXPECT_TRUE(HasNonAscii(found->second)) << id << " " << key;
            }
        }
    }
}

TEST_F(PackagedTableTest, ServesTheGameThroughTheLookup) {
    // No table override is installed, so the lookup reads the packaged resource.
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("main_menu_story"), "Story");
    LocalizationSystem::SetLanguage(Language::Korean);
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("main_menu_story"), "스토리");
    LocalizationSystem::SetLanguage(Language::Russian);
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("settings_language"), "Язык");
    LocalizationSystem::SetLanguage(Language::French);
    // A text with commas, written quoted in the table.
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("controls_setup_hint"),
              "Faites glisser un bouton pour le déplacer, ou son coin pour le redimensionner.");
}

}  // namespace
}  // namespace cd
