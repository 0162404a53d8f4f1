// The first-run choice from the device language and the language button's cycle.
#include "localisation/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation_fixture.h"
#include "platform/graphics/draw_list.h"
#include "platform/log.h"

namespace cd {
namespace {

using Language = LocalizationSystem::Language;
using LanguageChoiceTest = LocalisationTest;

// Exercises the two ways the game picks a language: once from the device name on a first run, and
// afterwards by stepping to the next one. Both work on the stored settings, where is-language-init
// records that the first choice was made and the language itself is kept as an index. The device
// name comes from a callback, so each test supplies its own. The fixture empties the settings
// before each test, so every test begins as a first run in English.
TEST_F(LanguageChoiceTest, FirstRunFollowsTheDeviceWhenTheGameOffersItsLanguage) {
    const std::pair<const char*, Language> cases[] = {
        {"Portuguese", Language::English}, {"Korean", Language::Korean},
        {"German", Language::German},      {"Russian", Language::Russian},
        {"korean", Language::English},     {"", Language::English},
    };
    for (const auto& [device, expected] : cases) {
        // Without this, the flag stored by the previous case would make the next call keep the
        // earlier language. The lower-case "korean" and the empty name both end in English, as the
        // name must match exactly.
        eng::Settings::Instance().Reset();
        ChooseFirstRunLanguage([device = std::string(device)] { return device; });
        EXPECT_EQ(LocalizationSystem::GetLanguage(), expected) << device;
        EXPECT_TRUE(IsLanguageInitialized()) << device;
        EXPECT_EQ(eng::Settings::Instance().GetInt("is-language-init"), 1);
    }
}

TEST_F(LanguageChoiceTest, FirstRunSetsEnglishThenTheDeviceLanguage) {
    std::vector<int> seen;
    auto subscription = LocalizationSystem::languageChangedEvent.Subscribe(
        [&] { seen.push_back(LocalizationSystem::CurrentLanguageIndex()); });
    ChooseFirstRunLanguage([] { return std::string("Korean"); });
    // The event is raised twice: once for English, index 0, and once for Korean, index 6. Each
    // value is read inside the callback, so the index is already stored when subscribers run.
    EXPECT_EQ(seen, (std::vector<int>{0, 6}));
}

TEST_F(LanguageChoiceTest, LaterRunsKeepTheStoredChoice) {
    ChooseFirstRunLanguage([] { return std::string("Korean"); });
    LocalizationSystem::SetLanguage(Language::French);
    int raised = 0;
    auto subscription = LocalizationSystem::languageChangedEvent.Subscribe([&] { ++raised; });
    bool asked = false;
    ChooseFirstRunLanguage([&] {
        asked = true;
        return std::string("Japanese");
    });
    EXPECT_EQ(LocalizationSystem::GetLanguage(), Language::French);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(asked) << "the device is not asked once the choice is stored";
}

TEST_F(LanguageChoiceTest, StoredFlagMeansInitialisedOnlyWhenOne) {
    EXPECT_FALSE(IsLanguageInitialized());
    // Any number but 1 counts as not initialised, so a non-zero test would be wrong here.
    eng::Settings::Instance().SetInt("is-language-init", 2);
    EXPECT_FALSE(IsLanguageInitialized());
    SetLanguageInitialized(true);
    EXPECT_EQ(eng::Settings::Instance().GetInt("is-language-init"), 1);
    SetLanguageInitialized(false);
    EXPECT_EQ(eng::Settings::Instance().GetInt("is-language-init"), 0);
}

TEST_F(LanguageChoiceTest, SwitchingCyclesThroughAllEightAndBackToEnglish) {
    const std::vector<std::string> expected = {"Russian",  "French", "Italian", "Spanish",
                                               "Japanese", "Korean", "German",  "English"};
    std::vector<std::string> seen;
    // Eight steps from English visit the other seven languages and end where they began.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SwitchLanguageToNext();
        seen.push_back(LocalizationSystem::LanguageName());
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(LanguageChoiceTest, UnknownStoredNumberRestartsTheCycleAtEnglish) {
    // Adding one and taking the remainder by eight would not do: 99 would give 4 and 8 would give
    // 1. Numbers outside 0 to 7 go to 0 instead.
    for (int index : {8, 99, -1, -5}) EXPECT_EQ(NextLanguageIndex(index), 0) << index;
    EXPECT_EQ(NextLanguageIndex(6), 7);
}

TEST_F(LanguageChoiceTest, SwitchingWritesItsLogLinesAndRaisesTheEvent) {
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    int raised = 0;
    auto subscription = LocalizationSystem::languageChangedEvent.Subscribe([&] { ++raised; });
    // The subscription is already in place here, yet one event is expected in total: storing the
    // index directly raises none, and the switch raises one.
    LocalizationSystem::SetCurrentLanguageIndex(7);
    SwitchLanguageToNext();
    // The sink holds a reference to the local lines, so it must be removed before the test
    // returns.
    eng::Log::SetSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"current language index 7 lang German",
                                               "increased language index 0 lang English",
                                               "Current language English"}));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(LocalizationSystem::CurrentLanguageIndex(), 0);
}

// A machine without the CJK font: switching passes over Japanese and Korean, and a first run
// on a Japanese device stays in English.
TEST_F(LanguageChoiceTest, TheLanguagesNoFontDrawsAreNeverChosen) {
    // Reports a script as drawable when it names no font language, which shuts out Japanese and
    // Korean.
    eng::TextMetrics::InstallCoverage(
        [](const eng::TextScript& script) { return script.fontLanguage.empty(); });
    std::vector<std::string> seen;
    // Six steps are a full cycle once two of the eight languages are passed over.
    for (int i = 0; i < 6; ++i) {
        SwitchLanguageToNext();
        seen.push_back(LocalizationSystem::LanguageName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Russian", "French", "Italian", "Spanish", "German",
                                              "English"}));
    eng::Settings::Instance().Reset();
    ChooseFirstRunLanguage([] { return std::string("Japanese"); });
    EXPECT_EQ(LocalizationSystem::GetLanguage(), Language::English) << "a first run too";
    // The fixture does not undo the coverage rule, so it is cleared here to keep it from reaching
    // later tests.
    eng::TextMetrics::InstallCoverage(nullptr);
}

}  // namespace
}  // namespace cd
