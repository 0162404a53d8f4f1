// Camera extents and conversions, render-target sizes and layer filters: headless.
#include "platform/graphics/camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/graphics/render_target.h"
#include "platform/graphics/screen.h"
#include "platform/scene.h"
#include "support/harness.h"

namespace {
using eng::Camera;
using eng::Screen;
using eng::Vec2;

// Checks camera and render-target arithmetic by writing window sizes straight into Screen, whose
// values are read anew at each question. They are static and outlive a test, so the fixture saves
// them when built and restores them when destroyed. MakeCamera() puts each camera on an entity of
// its own in the harness's scene. Half the height comes from orthographicSize, and the width
// follows the aspect of the window or, once a camera has one, of its target.
class CameraTest : public testing_support::Harness {
  protected:
    CameraTest() : saved_{Screen::width, Screen::height} {}
    ~CameraTest() override { Screen::width = saved_[0], Screen::height = saved_[1]; }
    Camera& MakeCamera(Vec2 at = {}, float size = 5) {
        eng::Entity& e = scene().CreateEntity("cam");
        e.localPosition = at;
        Camera& c = e.AddComponent<Camera>();
        c.orthographicSize = size;
        return c;
    }
    int saved_[2];
};

TEST_F(CameraTest, HalfWidthFollowsTheAspectAndHeightStaysAuthored) {
    // Half width is 5 x width / height: 5 x 1920 / 1080 = 8.889, and the upright 5 x 1080 / 2340 =
    // 2.308.
    struct Case {
        int w, h;
        float halfWidth;
    } cases[] = {{1920, 1080, 8.8888889f}, {2400, 1080, 11.111111f}, {1080, 2340, 2.3076923f}};
    Camera& cam = MakeCamera();
    for (const Case& c : cases) {
        Screen::width = c.w, Screen::height = c.h;
        EXPECT_NEAR(cam.HalfWidth(), c.halfWidth, 1e-4f) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(cam.HalfHeight(), 5);
    }
}

TEST_F(CameraTest, WorldAndScreenPointsConvertBothWays) {
    Screen::width = 1280, Screen::height = 720;
    Camera& cam = MakeCamera({2, 1});
    // The camera's own position is the middle of the window; y grows downwards on screen.
    auto near = [](Vec2 a, Vec2 b) { return Vec2::Distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(cam.WorldToScreen({2, 1}), {640, 360}));
    // The view's upper left corner, half a width to the left and 5 units up, is pixel (0, 0).
    EXPECT_TRUE(near(cam.WorldToScreen({2 - cam.HalfWidth(), 1 + 5}), {0, 0}));
    EXPECT_TRUE(near(cam.WorldToScreen({2 + cam.HalfWidth(), 1 - 5}), {1280, 720}));
    Vec2 back = cam.ScreenToWorld(cam.WorldToScreen({-3.25f, 4.5f}));
    EXPECT_NEAR(back.x, -3.25f, 1e-4f);
    EXPECT_NEAR(back.y, 4.5f, 1e-4f);
    eng::Rect view = cam.ViewRect();
    // The rectangle starts at the left edge, 2 - 8.889 = -6.889, and its height is the full 10
    // units, not the half.
    EXPECT_NEAR(view.x, 2 - 5 * 16.0f / 9, 1e-4f);
    EXPECT_NEAR(view.h, 10, 1e-4f);
}

TEST_F(CameraTest, ADegenerateWindowOrSizeStillGivesFiniteNumbers) {
    // A size of 0 and a window of 0 x 0 each put a zero where a plain scale or aspect formula
    // would divide.
    Camera& cam = MakeCamera({0, 0}, 0);
    for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {5000, 1}, {1, 5000}}) {
        Screen::width = w, Screen::height = h;
        Vec2 p = cam.ScreenToWorld({10, 10});
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << w << "x" << h;
        EXPECT_TRUE(std::isfinite(cam.HalfWidth()));
    }
}

TEST_F(CameraTest, RenderTargetsAreAThirdOfTheWindowAndConvertInTheirOwnPixels) {
    eng::TextureId t = eng::RenderTargets::Acquire("camera-test", 3);
    EXPECT_EQ(eng::RenderTargets::Acquire("camera-test", 3), t) << "one target per name";
    // Fractions are dropped: 1081 / 3 = 360.33 gives the same 360 as 1080 / 3.
    for (auto [w, h] : {std::pair{1080, 2340}, {1081, 2341}}) {
        Screen::width = w, Screen::height = h;
        EXPECT_EQ(eng::RenderTargets::Width(t), 360);
        EXPECT_EQ(eng::RenderTargets::Height(t), 780);
    }
    // 2 / 3 would be cut to 0, so the size is raised to 1.
    Screen::width = Screen::height = 2;
    EXPECT_EQ(eng::RenderTargets::Width(t), 1) << "never zero pixels";

    Screen::width = 1280, Screen::height = 720;
    Camera& cam = MakeCamera();
    cam.target = t;
    // The target is 426 x 240, as 1280 / 3 = 426.67 is cut, and its middle is (213, 120). The
    // aspect is the target's too: 5 x 426 / 240 = 8.875, where the window would give 8.889.
    EXPECT_EQ(cam.WorldToScreen({0, 0}), Vec2(213, 120));
    EXPECT_NEAR(cam.HalfWidth(), 5 * 426.0f / 240, 1e-4f);
    const eng::Sprite* s = eng::RenderTargets::AsSprite(t);
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->Size().y, 1, 1e-6f);
    EXPECT_EQ(s->width, 426);
}

TEST_F(CameraTest, LayerFiltersAndDrawingOrder) {
    Camera& main = MakeCamera();
    main.excludedLayers = {-10};
    Camera& shadow = MakeCamera();
    shadow.onlyLayers = {-10};
    shadow.target = eng::RenderTargets::Acquire("camera-test-order", 3);
    shadow.depth = 5;
    EXPECT_TRUE(main.DrawsLayer(0));
    EXPECT_FALSE(main.DrawsLayer(-10));
    EXPECT_TRUE(shadow.DrawsLayer(-10));
    EXPECT_FALSE(shadow.DrawsLayer(0));

    auto order = Camera::InDrawOrder(scene());
    ASSERT_EQ(order.size(), 2u);
    // Having a target puts the shadow camera first, in spite of its raised depth and its later
    // creation.
    EXPECT_EQ(order[0], &shadow) << "targets are drawn before they are shown";
    EXPECT_EQ(Camera::Main(scene()), &main);
    main.SetEnabled(false);
    // The shadow camera is still enabled, but one that draws into a target does not stand in as
    // the main one.
    EXPECT_EQ(Camera::Main(scene()), nullptr);

    // Only this scene's cameras count, and a camera being destroyed is gone at once.
    eng::Scene other("other");
    Camera& elsewhere = other.CreateEntity("elsewhere").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene()), nullptr);
    EXPECT_EQ(Camera::Main(other), &elsewhere);
    // Enabled again first, so that only Destroy() can explain the missing main camera below.
    main.SetEnabled(true);
    main.Destroy();
    EXPECT_EQ(Camera::Main(scene()), nullptr);
    EXPECT_THAT(Camera::InDrawOrder(scene()), ::testing::ElementsAre(&shadow));
}

}  // namespace
