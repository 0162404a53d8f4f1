// A person fires and swaps supershots with the keyboard and with the HUD's touch buttons;
// every command reaches only its own side.
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "content/screens/hud.h"
#include "core/match_fixture.h"
#include "input/player_fighter_input.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/input/devices.h"
#include "supershots/balloon_bomb.h"

namespace cd::testing {
namespace {

// Sends key presses and touches through the input devices and checks which of them reach the left
// side's supershots. The arena holds the supershot managers, the HUD and one keyboard-driven
// fighter on the left with two balloons in its slots. Key and Tap each step a frame between press
// and release and another after it, so a command has been handled when they return. Tests then
// count balloons, sounds or filled slots.
class SupershotControls : public MatchFixture {
  protected:
    SupershotControls() {
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
        MakeCam();
        MakePlatform({0, -1}, {30, 1});
        scene().Instantiate(content::SupershotMen());
        hud = &scene().Instantiate(content::HudTemplate());
        eng::Entity& e = scene().Instantiate(*content::Roster().TemplateNamed("CrateKid"), {-4, 0});
        e.AddComponent<PlayerFighterInput>();
        wiring.Init(*e.GetComponent<Fighter>(), Side::left);
        // The slots are filled only after this step, because a new manager empties both as it
        // starts.
        Step();
        // Two balloons held: one fires next, one in reserve.
        content::Slots(Side::left).current.value = content::SupershotNamed("BalloonSupershot");
        content::Slots(Side::left).stashed.value = content::SupershotNamed("BalloonSupershot");
    }
    // The slots belong to the match rather than the scene, so without the reset they would carry
    // over into the next test.
    ~SupershotControls() override { content::TheMatch().Reset(); }

    void Tap(const char* button) {
        eng::Entity* e = hud->FindChild(button);
        ASSERT_NE(e, nullptr) << button;
        // The touch lands in the middle of the button's laid-out bounds, so moving a button in the
        // HUD does not break the tests.
        const eng::Rect r = e->GetComponent<eng::UIRect>()->ScreenBounds();
        const eng::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        eng::Devices::PointerDown(1, at);
        Step();
        eng::Devices::PointerUp(1, at);
        Step();
    }
    void Key(eng::Key k) {
        eng::Devices::KeyDown(k);
        Step();
        eng::Devices::KeyUp(k);
        Step();
    }
    std::size_t Balloons() { return scene().FindAll<BalloonBomb>().size(); }

    eng::Entity* hud = nullptr;
};

TEST_F(SupershotControls, TheUseKeyAndTheUseButtonEachFireOne) {
    Key(eng::Key::D);
    EXPECT_EQ(Balloons(), 1u);
    Tap("LeftSupershotUse");
    EXPECT_EQ(Balloons(), 2u);
    // The count stays at 2 because both balloons are spent, not because the button stopped
    // working.
    Tap("LeftSupershotUse");  // both slots spent
    EXPECT_EQ(Balloons(), 2u);
}

TEST_F(SupershotControls, TheOtherSidesKeysAndButtonsDoNothingHere) {
    Key(eng::Key::J);
    Tap("RightSupershotUse");
    EXPECT_EQ(Balloons(), 0u);
    EXPECT_NE(content::Slots(Side::left).current.value, nullptr);
}

TEST_F(SupershotControls, SwitchWorksFromShiftAndFromTheButton) {
    SoundLog sounds;
    Key(eng::Key::LeftShift);
    Tap("LeftSupershotSwitch");
    Key(eng::Key::Slash);  // the right side's switch
    // Both slots hold the same kind, so a swap cannot be seen in them; the sound is the evidence,
    // once per left-side command.
    EXPECT_EQ(sounds.Count("switch supershot"), 2);
}

}  // namespace
}  // namespace cd::testing
