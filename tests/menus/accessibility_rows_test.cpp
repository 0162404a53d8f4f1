// The settings' accessibility rows: the reduce-motion switch and the text size, stored at
// once and read back after a restart of the menu.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/accessibility.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace {

// The tests open the settings from the main menu, raise the rows' click events and compare the
// stored number with what the row shows.
class AccessibilityRowsTest : public MenuTest {
  protected:
    void LoadSettings() {
        Load("MainMenu");
        Click("TitleScreen", "SettingsButton");
        Step(19);
    }
    // The row and its child must both exist in the loaded scene, as neither lookup is checked for
    // null.
    eng::Entity& Control(const char* row, const char* name) {
        return *scene().FindEntity(row)->FindChild(name);
    }
    // The click event is raised directly, without pointer or focus. The step afterwards gives the
    // row a frame to update.
    void Press(const char* row, const char* name) {
        Control(row, name).GetComponent<eng::UIButton>()->clickEvent.Raise();
        Step();
    }
    std::string TextSizeCaption() {
        return Control("TextSize", "Button")
            .FindChild("Caption")
            ->GetComponent<eng::UILabel>()
            ->text;
    }
    const eng::Sprite* SwitchPicture() {
        return Control("ReduceMotion", "Switch").GetComponent<eng::UIImage>()->sprite;
    }
};

TEST_F(AccessibilityRowsTest, TheSwitchAndTheTextSizeStoreTheChoiceAndShowIt) {
    LoadSettings();
    EXPECT_FALSE(eng::Accessibility::ReduceMotion());
    // The off picture is remembered because the test checks only that the picture differs from it,
    // both after the press and after the reload.
    const eng::Sprite* off = SwitchPicture();
    Press("ReduceMotion", "Switch");
    EXPECT_EQ(eng::Settings::Instance().GetInt(stored::kReduceMotion), 1);
    EXPECT_NE(SwitchPicture(), off);

    EXPECT_EQ(TextSizeCaption(), "100 %");
    // The four presses go through 1, 2, 0 and 1, which covers the wrap from the largest size to
    // the smallest. They end on 1, not the starting 100 %, so the reload below can tell a stored
    // choice from the default.
    for (auto [stored, caption] :
         {std::pair{1, "125 %"}, {2, "150 %"}, {0, "100 %"}, {1, "125 %"}}) {
        Press("TextSize", "Button");
        EXPECT_EQ(eng::Settings::Instance().GetInt(stored::kTextSize), stored);
        EXPECT_EQ(TextSizeCaption(), caption);
    }

    // A new menu reads the stored choices.
    LoadSettings();
    EXPECT_NE(SwitchPicture(), off);
    EXPECT_EQ(TextSizeCaption(), "125 %");
}

}  // namespace
