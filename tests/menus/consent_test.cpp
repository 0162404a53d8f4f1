// The privacy consent on the start-up road, the page it opens, and its withdrawal from the
// settings.
#include <gtest/gtest.h>

#include "core/privacy_manager.h"
#include "core/scene_names.h"
#include "menu_fixture.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_toggle.h"
#include "platform/settings.h"
#include "ui/consent_switch_btn.h"

namespace {

using cd::PrivacyManager;

// Both helpers search the current scene on every call, so they work only while a scene with the
// Consent entity is loaded. References they return must not be used after the scene changes.
class ConsentTest : public MenuTest {
  protected:
    eng::UIButton& Continue() {
        return *scene().FindEntity("Consent")->FindChild("Continue")->GetComponent<eng::UIButton>();
    }
    eng::Entity& Widget(const char* name) {
        return *scene().FindEntity("Consent")->FindChild(name);
    }
};

TEST_F(ConsentTest, AFirstRunAcceptsThePolicyBeforeAnythingElseThenGoesOnAsBefore) {
    Load(cd::scenes::kStartup);
    ASSERT_EQ(scene().name(), "ConsentScene");

    // Continue is tapped first with the toggle still off, to show that the tap neither stores
    // consent nor leaves the scene.
    cd::TapWidget(Widget("Continue"));
    Step(5);
    EXPECT_EQ(scene().name(), "ConsentScene") << "the toggle is off: Continue cannot be pressed";
    EXPECT_FALSE(Continue().IsInteractable());
    EXPECT_FALSE(PrivacyManager::HasConsent());

    cd::TapWidget(Widget("Toggle"));
    // A single step is all Continue gets to follow the toggle.
    Step();
    EXPECT_TRUE(Widget("Toggle").GetComponent<eng::UIToggle>()->isOn());
    EXPECT_TRUE(Continue().IsInteractable()) << "in the frame the toggle went on";

    cd::TapWidget(Widget("Continue"));
    Step(3);
    EXPECT_TRUE(PrivacyManager::HasConsent());
    EXPECT_EQ(eng::Settings::Instance().GetInt("privacy_has_consent"), 1);
    EXPECT_EQ(scene().name(), "IntroNarrative") << "the first run's intro, as before";

    // Every later start goes straight on.
    eng::Settings::Instance().SetInt("isIntroNarrativePassed", 1);
    // With consent stored and the intro marked as passed, the same start scene now stops at
    // neither and ends in the menu.
    Load(cd::scenes::kStartup);
    EXPECT_EQ(scene().name(), "MainMenu");
}

TEST_F(ConsentTest, APolicyPageThatCannotOpenSaysSoOnTheScreen) {
    Load(cd::scenes::kConsent);
    // The notice must start hidden, or its being visible after the tap would prove nothing.
    EXPECT_FALSE(Widget("PageNotice").activeSelf());
    cd::TapWidget(Widget("PrivacyPolicy"));  // the headless run has no browser
    Step();
    EXPECT_TRUE(Widget("PageNotice").activeSelf());
    EXPECT_EQ(scene().name(), "ConsentScene");
}

TEST_F(ConsentTest, TheSettingsSwitchWithdrawsConsentAndGivesItBack) {
    // Consent is given before the menu loads, so the switch is expected to start with its on
    // picture.
    PrivacyManager::AcceptPolicy();
    Load("MainMenu");
    Click("TitleScreen", "SettingsButton");
    Step(19);
    eng::Entity& row = *scene().FindEntity("PlayData");
    // These references stay usable through both taps because the test never leaves this scene.
    auto& image = *row.FindChild("Switch")->GetComponent<eng::UIImage>();
    auto& toggle = *row.FindChild("Switch")->GetComponent<cd::ConsentSwitchBtn>();
    EXPECT_EQ(image.sprite, toggle.onSprite);

    cd::TapWidget(*row.FindChild("Switch"));
    Step();
    // One tap must change the stored consent and the picture together. The second tap must bring
    // both back, so withdrawal is not final.
    EXPECT_FALSE(PrivacyManager::HasConsent());
    EXPECT_EQ(image.sprite, toggle.offSprite);
    cd::TapWidget(*row.FindChild("Switch"));
    Step();
    EXPECT_TRUE(PrivacyManager::HasConsent());
    EXPECT_EQ(image.sprite, toggle.onSprite);
}

}  // namespace
