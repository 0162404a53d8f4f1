// A window's close ends with closedEvent after its animation, on real time, so windows open
// and close while the game is paused.
#include <gtest/gtest.h>

#include "content/screens/kit/layers.h"
#include "content/screens/kit/window.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/time.h"
#include "support/harness.h"
#include "ui/animated_ui_screen.h"

namespace {

// Builds one window in an empty scene and counts its closedEvent, so a test can tell a close that
// has finished from one still playing.
class AnimatedWindowTest : public testing_support::Harness {
  protected:
    AnimatedWindowTest() {
        scene().Instantiate(
            [this](eng::Entity& root) {
                // Both pointers are filled in here, and the subscription below needs screen to be
                // set already.
                content = &cd::Kit::Window(root, cd::Kit::CanvasOrder::kWindow);
                screen = root.GetComponent<cd::AnimatedUIScreen>();
            },
            "Window");
        closed = 0;
        sub = screen->closedEvent.Subscribe([this] { ++closed; });
    }
    // timeScale is static and outlives the test, so it is put back here even when the test stopped
    // it.
    ~AnimatedWindowTest() override { eng::Time::timeScale = 1; }

    float Alpha() const { return content->GetComponent<eng::UIGroup>()->alpha; }

    eng::Entity* content = nullptr;
    cd::AnimatedUIScreen* screen = nullptr;
    int closed = 0;
    eng::Subscription sub;
};

TEST_F(AnimatedWindowTest, OpensAndClosesWhileGameTimeIsStopped) {
    eng::Time::timeScale = 0;
    screen->Open();
    Step(30);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    screen->Close();
    // A single frame is too short for the fade, so an event by now would have come from Close
    // itself.
    Step();
    EXPECT_EQ(closed, 0) << "closed only once the animation has played";
    Step(30);
    EXPECT_EQ(closed, 1);
    EXPECT_LT(Alpha(), 0.1f) << "faded out";
}

TEST_F(AnimatedWindowTest, AnOpenRightAfterACloseStaysOpen) {
    screen->Open();
    Step(30);
    screen->Close();
    screen->Open();
    // Twice the 30 frames that complete a close in the test above, so a close still running
    // underneath would have fired its event by now.
    Step(60);
    EXPECT_EQ(closed, 0);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
