// The arena camera template: Cam drives the drawing cameras, so its follow, shake and size
// are what the player sees, on every screen shape.
#include "content/arena_camera.h"

#include <cmath>

#include "arena/cam.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/render_target.h"
#include "platform/graphics/screen.h"
#include "support/harness.h"

namespace cd {
namespace {

// Builds the real arena camera template once per test on a 20:9 screen, then drives it through Cam
// and reads the results off the drawing cameras. Cam takes size, follow and shake requests, and a
// step carries them to the main camera, the shadow camera and the shadow quad, so each test steps
// before it compares. The screen size is static, so it is set before the template is built and put
// back afterwards.
class ArenaCameraTest : public testing_support::Harness {
  protected:
    ArenaCameraTest() {
        eng::Screen::width = 2400;
        eng::Screen::height = 1080;
        scene().Instantiate(content::ArenaCamera(&follow));
        cam = Cam::inst();
        view = eng::Camera::Main(scene());
    }
    ~ArenaCameraTest() override {
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
    }
    // The shadow camera is told apart by having a render target; the result is null when no camera
    // has one.
    eng::Camera* ShadowCamera() {
        for (eng::Camera* c : eng::Camera::InDrawOrder(scene()))
            if (c->target) return c;
        return nullptr;
    }

    Vector3Variable follow;
    Cam* cam = nullptr;
    eng::Camera* view = nullptr;
};

TEST_F(ArenaCameraTest, DrawnViewIsTheCamsView) {
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(view, nullptr);
    eng::Camera* shadow = ShadowCamera();
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(view->DrawsLayer(-10)) << "the shadow layer comes through the quad only";
    // A third of the screen each way: 2400 / 3 = 800 and 1080 / 3 = 360.
    EXPECT_EQ(eng::RenderTargets::Width(shadow->target), 800);
    EXPECT_EQ(eng::RenderTargets::Height(shadow->target), 360);

    cam->SetHeight(4);
    Step();
    EXPECT_EQ(view->HalfHeight(), 4);
    EXPECT_EQ(shadow->HalfHeight(), 4);
    EXPECT_NEAR(view->HalfWidth(), cam->Width(), 1e-4);
    eng::Entity* quad = cam->shadowRendQuad;
    ASSERT_NE(quad, nullptr);
    // The scale is the full extent while the cameras hold half extents, so a half height of 4
    // gives 8.
    EXPECT_NEAR(quad->localScale.x, 2 * cam->Width(), 1e-4);
    EXPECT_EQ(quad->localScale.y, 8);
}

TEST_F(ArenaCameraTest, FollowAndShakeMoveThePicture) {
    follow.value = {3, 1, 0};
    StepSeconds(1);
    EXPECT_NEAR(view->Position().x, 3, 1e-3);
    EXPECT_NEAR(view->Position().y, 1, 1e-3);
    EXPECT_NEAR(ShadowCamera()->Position().x, 3, 1e-3);

    cam->Shake(0.5f, 0.3f, {1, 0, 0});
    bool shook = false;
    for (int i = 0; i < 10; ++i) {
        Step();
        shook |= std::fabs(view->Position().x - 3) > 1e-3;
    }
    EXPECT_TRUE(shook);
    // Outlasts the 0.3 s shake, so the view must be back on the followed point.
    StepSeconds(1);
    EXPECT_NEAR(view->Position().x, 3, 1e-3);
}

}  // namespace
}  // namespace cd
