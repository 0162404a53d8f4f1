// The on-screen jump and shoot buttons, pressed with fingers through the device layer.
#include <gmock/gmock.h>

#include <vector>

#include "input/input_button.h"
#include "input/input_button_visual.h"
#include "input/side_buttons.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/input/devices.h"
#include "platform/time.h"
#include "support/harness.h"

namespace {

using cd::Side;

class OnScreenButtons : public testing_support::Harness {
  protected:
    OnScreenButtons() {
        // Screen and canvas have the same size, so one canvas unit is one window pixel and Px only
        // has to turn y over.
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
        canvas = &scene().CreateEntity("canvas");
        auto& c = canvas->AddComponent<eng::Canvas>();
        c.referenceResolution = {1280, 720};
    }

    // A button anchored to a corner, its centre `offset` canvas units from that corner.
    template <class SideButton>
    eng::Entity& Button(Side side, eng::Vec2 anchor, eng::Vec2 offset,
                        eng::Entity* parent = nullptr) {
        eng::Entity& e = scene().Instantiate(
            [&](eng::Entity& root) {
                auto& rect = root.AddComponent<eng::UIRect>();
                // Both anchors sit on one point, so the size stays 150 by 150 whatever the
                // parent's size. With an offset of 120 from the lower-left corner the button
                // covers 45 to 195 on both axes.
                rect.SetAnchors(anchor, anchor);
                rect.anchoredPosition = offset;
                rect.sizeDelta = {150, 150};
                root.AddComponent<eng::UIImage>();
                root.AddComponent<cd::InputButton>();
                root.AddComponent<SideButton>().side = side;
            },
            "button", {}, parent ? parent : canvas);
        return e;
    }

    // The sprites are members of the fixture and are handed over by address, so the tests can tell
    // which picture is shown by comparing pointers.
    cd::InputButtonVisual& Visual(eng::Entity& button) {
        auto& visual = button.AddComponent<cd::InputButtonVisual>();
        visual.bkgImg = button.GetComponent<eng::UIImage>();
        visual.bkgIdleSprite = &idle;
        visual.bkgDownSprite = &pressed;
        return visual;
    }

    // Window pixels (y down) of a point given in canvas units from the lower-left.
    static eng::Vec2 Px(eng::Vec2 canvasPoint) { return {canvasPoint.x, 720 - canvasPoint.y}; }

    eng::Entity* canvas;
    std::vector<std::string> log;
    eng::Sprite idle{"idle"}, pressed{"pressed"};
};

TEST_F(OnScreenButtons, TwoFingersOnTheTwoSidesJumpButtonsDriveBothIndependently) {
    Button<cd::JumpButton>(Side::left, {0, 0}, {120, 120});
    Button<cd::JumpButton>(Side::right, {1, 0}, {-120, 120});
    // The event belongs to the button class, not to one button, so a single subscription hears
    // both sides and the argument tells them apart.
    auto down = cd::JumpButton::downEvent().Subscribe(
        [&](Side s) { log.push_back(s == Side::left ? "L down" : "R down"); });
    auto up = cd::JumpButton::upEvent().Subscribe(
        [&](Side s) { log.push_back(s == Side::left ? "L up" : "R up"); });
    // The point (120, 120) in canvas units becomes window pixel (120, 600).
    eng::Devices::PointerDown(1, Px({120, 120}));
    Step();
    eng::Devices::PointerDown(2, Px({1280 - 120, 120}));
    Step();
    eng::Devices::PointerUp(1, Px({120, 120}));
    // Ten frames with only finger 2 down: if lifting finger 1 also let go of the right button, "R
    // up" would still be logged just once, but a repeated press would add an entry.
    Step(10);  // the right finger still holds its jump
    eng::Devices::PointerUp(2, Px({1280 - 120, 120}));
    Step();
    // The handlers refer to the fixture's log while the events outlive the fixture, so the
    // subscriptions end here.
    down.Reset();
    up.Reset();
    EXPECT_THAT(log, testing::ElementsAre("L down", "R down", "L up", "R up"));
}

TEST_F(OnScreenButtons, ShootFiresOncePerTouchAndMissesOutsideTheButton) {
    Button<cd::ShootButton>(Side::right, {1, 0}, {-120, 120});
    int shots = 0;
    // Adds one for the right side and nothing for the left.
    auto sub = cd::ShootButton::downEvent().Subscribe([&](Side s) { shots += s == Side::right; });
    eng::Devices::PointerDown(1, Px({1280 - 120, 120}));
    Step(30);  // holding does not repeat
    eng::Devices::PointerUp(1, Px({1280 - 120, 120}));
    // The button covers x from 1085 to 1235 and y from 45 to 195, far from the canvas centre at
    // (640, 360).
    eng::Devices::PointerDown(2, Px({640, 360}));  // nowhere near it
    Step();
    sub.Reset();
    EXPECT_EQ(shots, 1);
}

TEST_F(OnScreenButtons, TapShowsThePressedPicturesForAMomentOfGameTime) {
    eng::Entity& button = Button<cd::JumpButton>(Side::left, {0, 0}, {120, 120});
    auto* image = button.GetComponent<eng::UIImage>();
    Visual(button);
    Step();
    EXPECT_EQ(image->sprite, &idle);
    // Down and up in one frame: a click, still visible.
    eng::Devices::PointerDown(1, Px({120, 120}));
    // Queued before any Step, so press and release arrive in the same frame. A picture that merely
    // followed the held state would never be seen as pressed.
    eng::Devices::PointerUp(1, Px({120, 120}));
    Step();
    EXPECT_EQ(image->sprite, &pressed);
    eng::Time::timeScale = 0;  // paused: the delay counts game time
    // More than three times the delay, so a timer running on real time would have gone back to
    // idle here.
    StepSeconds(0.2f);
    EXPECT_EQ(image->sprite, &pressed);
    eng::Time::timeScale = 1;
    StepSeconds(0.05f);
    EXPECT_EQ(image->sprite, &pressed) << "shown for 0.06 s of game time";
    // Together with the 0.05 s before, 0.07 s of game time has passed, which is beyond the 0.06 s
    // delay.
    StepSeconds(0.02f);
    EXPECT_EQ(image->sprite, &idle);
}

// The control group hides buttons right after a tap; the delayed return to idle stops with
// the hidden visual, so the idle picture must come back however the button went away.
TEST_F(OnScreenButtons, ButtonHiddenRightAfterATapComesBackIdle) {
    // Each row is one way for the button to go away and come back. The lambdas capture nothing, so
    // they fit plain function pointers. In the last row visualLives is false: the visual is gone
    // for good and no later tap can change the picture.
    struct Case {
        const char* how;
        void (*hide)(eng::Entity& group, eng::Entity& button);
        void (*show)(eng::Entity& group, eng::Entity& button);
        bool visualLives;
    } cases[] = {
        {"visual disabled",
         [](eng::Entity&, eng::Entity& b) {
             b.GetComponent<cd::InputButtonVisual>()->SetEnabled(false);
         },
         [](eng::Entity&, eng::Entity& b) {
             b.GetComponent<cd::InputButtonVisual>()->SetEnabled(true);
         },
         true},
        {"button deactivated", [](eng::Entity&, eng::Entity& b) { b.SetActive(false); },
         [](eng::Entity&, eng::Entity& b) { b.SetActive(true); }, true},
        {"parent deactivated", [](eng::Entity& g, eng::Entity&) { g.SetActive(false); },
         [](eng::Entity& g, eng::Entity&) { g.SetActive(true); }, true},
        {"visual destroyed, button reused",
         [](eng::Entity&, eng::Entity& b) { b.GetComponent<cd::InputButtonVisual>()->Destroy(); },
         [](eng::Entity&, eng::Entity&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        eng::Entity& group = canvas->AddChild("group");
        // Fills the canvas, so the button's corner anchor means the same place inside the group as
        // directly on the canvas.
        group.AddComponent<eng::UIRect>().Stretch();
        eng::Entity& button = Button<cd::JumpButton>(Side::left, {0, 0}, {120, 120}, &group);
        auto* image = button.GetComponent<eng::UIImage>();
        Visual(button);
        Step();
        eng::Devices::PointerDown(1, Px({120, 120}));
        eng::Devices::PointerUp(1, Px({120, 120}));
        Step();
        // Without the pressed picture showing first, the idle check further down would pass for
        // nothing.
        ASSERT_EQ(image->sprite, &pressed);
        // Half of the 0.06 s delay, so the button goes away while the return to idle is still
        // pending.
        StepSeconds(0.03f);
        c.hide(group, button);
        // Long enough for the delay to run out while the button is hidden, so the return can't
        // merely be finished off after it comes back.
        StepSeconds(0.2f);
        c.show(group, button);
        Step();
        // In the last row show does nothing, so the idle picture must have been put back as the
        // visual was destroyed.
        EXPECT_EQ(image->sprite, &idle);
        if (c.visualLives) {  // and it still answers the next tap
            // A second tap shows that the interrupted delay left nothing behind: pressed again,
            // then idle after 0.1 s.
            eng::Devices::PointerDown(2, Px({120, 120}));
            eng::Devices::PointerUp(2, Px({120, 120}));
            Step();
            EXPECT_EQ(image->sprite, &pressed);
            StepSeconds(0.1f);
            EXPECT_EQ(image->sprite, &idle);
        }
        // Every row puts its button in the same spot, so the old one has to be gone before the
        // next row taps there.
        group.Destroy();
        Step();
    }
}

}  // namespace
