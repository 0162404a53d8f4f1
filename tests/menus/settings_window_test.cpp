// The settings and credits windows over the title: opened and closed with keys and the pad,
// the frame-rate choice driving the main loop, the mute switches driving the sound manager,
// and the language button.
#include <gtest/gtest.h>

#include "localisation/localization_system.h"
#include "menu_fixture.h"
#include "platform/audio/audio_sink.h"
#include "platform/audio/sound_manager.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "ui/mute_switch_btn.h"
#include "ui/target_frame_rate_man.h"

namespace {

class SettingsWindowTest : public MenuTest {
  protected:
    ~SettingsWindowTest() override {
        eng::SoundManager::Instance().SetSink(nullptr);
        eng::SetTargetFrameRate(60);
    }
    // The menu with the settings window open.
    void LoadSettings() {
        Load("MainMenu");
        Click("TitleScreen", "SettingsButton");
        Step(19);
    }
    int Stored(const char* key) const { return eng::Settings::Instance().GetInt(key, -1); }
    std::string Caption(const char* row) {
        return scene()
            .FindEntity(row)
            ->FindChild("Button")
            ->FindChild("Caption")
            ->GetComponent<eng::UILabel>()
            ->text;
    }
    void Click(const char* row, const char* button = "Button") {
        scene()
            .FindEntity(row)
            ->FindChild(button)
            ->GetComponent<eng::UIButton>()
            ->clickEvent.Raise();
        Step();
    }
};

TEST_F(SettingsWindowTest, WindowsOpenFromTheTitleAndGoBackWithEscapeOrThePad) {
    struct Case {
        const char* button;
        const char* window;
        const char* firstFocus;
        bool pad;
    };
    for (const Case& c : {Case{"SettingsButton", "Settings", "Switch", false},
                          Case{"CreditsButton", "Credits", "Close", true}}) {
        SCOPED_TRACE(c.window);
        cd::content::TheMatch().Reset();
        eng::UIFocus::Reset();
        Load("MainMenu");
        EXPECT_FALSE(Shown(c.window)) << "windows start hidden";
        Tap(eng::Key::Down);
        if (Focused() != c.button) Tap(c.pad ? eng::Key::Right : eng::Key::Left);
        ASSERT_EQ(Focused(), c.button);
        Tap(eng::Key::Enter);
        EXPECT_TRUE(Shown(c.window));
        EXPECT_EQ(Focused(), c.firstFocus) << "the window takes the focus";

        if (c.pad) {
            eng::Devices::PadConnected(1);
            Pad(eng::GamepadButton::East);
        } else
            Tap(eng::Key::Escape);
        EXPECT_FALSE(Shown(c.window));
        EXPECT_TRUE(Shown("TitleScreen")) << "back goes to the title, not past it";
        EXPECT_EQ(Focused(), c.button) << "the title gets its focus back";
    }
}

TEST_F(SettingsWindowTest, FrameRateStartsAt60AndCyclesTo120Then30Then60) {
    eng::SetTargetFrameRate(144);
    LoadSettings();
    EXPECT_EQ(Stored(cd::TargetFrameRateMan::targetFpsKey), 1) << "stored on first read";
    EXPECT_EQ(eng::TargetFrameRate(), 60);
    EXPECT_EQ(Caption("FrameRate"), "60");
    for (auto [stored, fps] : {std::pair{2, 120}, {0, 30}, {1, 60}}) {
        Click("FrameRate");
        EXPECT_EQ(Stored(cd::TargetFrameRateMan::targetFpsKey), stored);
        EXPECT_EQ(eng::TargetFrameRate(), fps) << "the main loop paces to the choice";
        EXPECT_EQ(Caption("FrameRate"), std::to_string(fps));
    }
}

TEST_F(SettingsWindowTest, AStoredChoiceOutsideTheThreeShows30AndKeepsTheRateUntilAClick) {
    eng::Settings::Instance().SetInt(cd::TargetFrameRateMan::targetFpsKey, 5);
    eng::SetTargetFrameRate(144);
    LoadSettings();
    EXPECT_EQ(Caption("FrameRate"), "30");
    EXPECT_EQ(eng::TargetFrameRate(), 60) << "the rate set on creation stays";
    Click("FrameRate");
    EXPECT_EQ(Stored(cd::TargetFrameRateMan::targetFpsKey), 0);
    EXPECT_EQ(eng::TargetFrameRate(), 30);
}

TEST_F(SettingsWindowTest, MuteSwitchesFlipTheSoundManagersFlagsAndTwoClicksRestoreThem) {
    eng::RecordingAudioSink sink;
    eng::SoundManager& sound = eng::SoundManager::Instance();
    sound.SetSink(&sink);
    struct Case {
        const char* row;
        const char* key;
        bool (eng::SoundManager::*muted)() const;
    };
    for (const Case& c :
         {Case{"Music", cd::MusicSwitchBtn::musicMutedKey, &eng::SoundManager::IsMusicMuted},
          Case{"Sounds", cd::SoundsSwitchBtn::soundsMutedkey, &eng::SoundManager::IsSoundsMuted}}) {
        SCOPED_TRACE(c.row);
        LoadSettings();
        auto* image = scene().FindEntity(c.row)->FindChild("Switch")->GetComponent<eng::UIImage>();
        auto* toggle =
            scene().FindEntity(c.row)->FindChild("Switch")->GetComponent<cd::MuteSwitchBtn>();
        EXPECT_EQ(image->sprite, toggle->onSprite);

        Click(c.row, "Switch");
        EXPECT_EQ(Stored(c.key), 1);
        EXPECT_TRUE((sound.*c.muted)());
        EXPECT_EQ(image->sprite, toggle->offSprite);

        Click(c.row, "Switch");
        EXPECT_EQ(Stored(c.key), 0);
        EXPECT_FALSE((sound.*c.muted)());
        EXPECT_EQ(image->sprite, toggle->onSprite);
    }
}

TEST_F(SettingsWindowTest, MutingMusicStopsWhatPlaysAndUnmutingBringsItBack) {
    eng::RecordingAudioSink sink;
    eng::SoundManager& sound = eng::SoundManager::Instance();
    sound.SetSink(&sink);
    LoadSettings();
    sound.RegisterMusic({.name = "test_tune", .voices = {}});
    sound.PlayMusic("test_tune");
    ASSERT_EQ(sink.music, "test_tune");
    struct Quiet {
        ~Quiet() { eng::SoundManager::Instance().StopMusic(0); }
    } quiet;
    Click("Music", "Switch");
    EXPECT_EQ(sink.music, "");
    Click("Music", "Switch");
    EXPECT_EQ(sink.music, "test_tune");
}

TEST_F(SettingsWindowTest, LanguageButtonStepsToTheNextLanguageAndTheScreensFollow) {
    LoadSettings();
    const std::string english = Caption("Language");
    Click("Language");
    EXPECT_EQ(cd::LocalizationSystem::CurrentLanguageIndex(), 1);
    EXPECT_NE(Caption("Language"), english);
    auto* title = scene().FindEntity("Settings")->FindChild("Content")->FindChild("Panel");
    EXPECT_EQ(title->FindChild("Title")->GetComponent<eng::UILabel>()->text, "Настройки");
}

}  // namespace
