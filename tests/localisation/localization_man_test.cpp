// The language service in a running scene: first-run choice on its first frame, the flag of
// the current language, and the global instance.
#include "localisation/localization_man.h"

#include <gtest/gtest.h>

#include "localisation/label_text.h"
#include "localisation_fixture.h"
#include "platform/runtime.h"

namespace cd {
namespace {

using Language = LocalizationSystem::Language;

// Runs the language service as a component in a live scene. The fixture loads an empty scene, and
// each test adds the service with eight flags that it can tell apart by address. The first-run
// choice waits for a frame, so the tests that need it call runtime.Frame; the others skip the
// frame and set the language themselves. Flag and name lookups read the stored language at the
// time of the call.
class LocalizationManTest : public LocalisationTest {
  protected:
    void SetUp() override {
        LocalisationTest::SetUp();
        eng::Runtime::RegisterScene("LocalisationTest", [](eng::Scene&) {});
        ASSERT_TRUE(runtime.LoadSceneNow("LocalisationTest"));
    }
    void TearDown() override {
        // The source is static and would otherwise carry one test's device language into the next.
        LocalizationMan::systemLanguageSource = {};
        LocalisationTest::TearDown();
    }
    LocalizationMan& AddMan() {
        auto& man = runtime.scene().CreateEntity("Localization").AddComponent<LocalizationMan>();
        // The flags are assigned in language index order, English 0 to German 7, so a test can
        // expect &flags[i] for stored index i.
        man.flagEnglish = &flags[0];
        man.flagRussian = &flags[1];
        man.flagFrench = &flags[2];
        man.flagItalian = &flags[3];
        man.flagSpanish = &flags[4];
        man.flagJapanese = &flags[5];
        man.flagKorean = &flags[6];
        man.flagGerman = &flags[7];
        return man;
    }
    void DeviceLanguage(std::string name) {
        // Captures the name by value, because the source is called in a later frame, after the
        // parameter is gone.
        LocalizationMan::systemLanguageSource = [name] { return name; };
    }

    eng::Runtime runtime;
    eng::Sprite flags[LocalizationSystem::kLanguageCount];
};

TEST_F(LocalizationManTest, ChoosesTheDeviceLanguageOnItsFirstFrame) {
    DeviceLanguage("Korean");
    AddMan();
    EXPECT_FALSE(LocalizationMan::IsLanguageInitialized()) << "not before its first frame";
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(LocalizationSystem::GetLanguage(), Language::Korean);
    EXPECT_TRUE(LocalizationMan::IsLanguageInitialized());
}

TEST_F(LocalizationManTest, UnofferedDeviceLanguageGivesEnglishAndLaterRunsKeepTheChoice) {
    DeviceLanguage("Portuguese");
    AddMan();
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(LocalizationSystem::GetLanguage(), Language::English);

    // Stands for the player's own choice. It is held in the settings, which the scene load below
    // does not clear, so the new service finds a finished first run and ignores the Korean device.
    LocalizationSystem::SetLanguage(Language::Italian);
    DeviceLanguage("Korean");
    ASSERT_TRUE(runtime.LoadSceneNow("LocalisationTest"));  // the next run's scene
    AddMan();
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(LocalizationSystem::GetLanguage(), Language::Italian);
}

TEST_F(LocalizationManTest, FlagFollowsTheStoredLanguage) {
    LocalizationMan& man = AddMan();
    for (int i = 0; i < LocalizationSystem::kLanguageCount; ++i) {
        LocalizationSystem::SetCurrentLanguageIndex(i);
        EXPECT_EQ(man.GetCurrentLanguageFlag(), &flags[i]) << i;
    }
    // Index 12 lies outside 0 to 7, and the flag falls back to English just as the language does.
    LocalizationSystem::SetCurrentLanguageIndex(12);
    EXPECT_EQ(man.GetCurrentLanguageFlag(), &flags[0]);
}

TEST_F(LocalizationManTest, InstanceIsTheNewestAndClearsWhenDestroyed) {
    AddMan();
    // The second service takes over the instance while the first still exists.
    LocalizationMan& newest = AddMan();
    EXPECT_EQ(LocalizationMan::Instance.Get(), &newest);
    newest.entity().Destroy();
    // The entity's removal is given a frame to complete before the instance is checked.
    runtime.Frame(1.0f / 60);
    EXPECT_FALSE(LocalizationMan::Instance);
}

TEST_F(LocalizationManTest, LanguageButtonShowsFlagAndNameAfterEachSwitch) {
    LocalizationMan& man = AddMan();
    // German is the last language, so the first switch wraps to English and the second goes on to
    // Russian. No frame runs here, so no first-run choice interferes.
    LocalizationSystem::SetLanguage(Language::German);
    man.SwitchLanguageToNext();
    LanguageButtonFace face = CurrentLanguageButtonFace(LocalizationMan::Instance.Get());
    EXPECT_EQ(face.flag, &flags[0]);
    EXPECT_EQ(face.name, "English");
    man.SwitchLanguageToNext();
    face = CurrentLanguageButtonFace(&man);
    EXPECT_EQ(face.flag, &flags[1]);
    EXPECT_EQ(face.name, "Russian");
}

TEST_F(LocalizationManTest, LabelWithoutKeyKeepsItsTextAndKeyedLabelFollowsTheLanguage) {
    UseTable("\"key\",\"english\",\"russian\"\n\"title\",\"Settings\",\"Настройки\"\n");
    // No value means the label should leave its text alone, which is different from an empty
    // translation.
    EXPECT_EQ(LocalisedLabelText(""), std::nullopt);
    EXPECT_EQ(LocalisedLabelText("title"), "Settings");
    LocalizationSystem::SetLanguage(Language::Russian);
    EXPECT_EQ(LocalisedLabelText(""), std::nullopt);
    EXPECT_EQ(LocalisedLabelText("title"), "Настройки");
}

}  // namespace
}  // namespace cd
