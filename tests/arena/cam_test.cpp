// The camera's view extents, follow and shake, and the colour overlay.
#include "arena/cam.h"

#include <algorithm>

#include "arena/color_screen.h"
#include "platform/accessibility.h"
#include "platform/graphics/screen.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "support/harness.h"
#include "testing/wired_cam.h"

namespace cd {
namespace {

// Checks the camera's arithmetic and motion, then the full-screen colour overlay. Cam keeps two
// positions: its own Position() is the view the match uses and only follows, while its entity's
// position is the picture and also shakes. Tests publish a point through `follow`, step, and
// compare one or both. Screen size, time scale and the reduced motion setting are static, so
// whatever a test changes has to be put back before the next one runs.
class CamTest : public testing_support::Harness {
  protected:
    ~CamTest() override {
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
    }
    // `camPos` points at the fixture's variable, so writing `follow.value` is enough to steer the
    // camera. A test that wants the camera to rest at `at` has to publish the same point, or the
    // first steps pull it away.
    Cam& MakeCam(eng::Vec2 at = {}) {
        eng::Entity& e = scene().CreateEntity("Camera");
        e.SetPosition(at);
        Cam& cam = testing::AddWiredCam(e);
        cam.camPos = &follow;
        return cam;
    }
    Vector3Variable follow;
};

struct AspectCase {
    int w, h;
    // Half the width of the picture in world units, which is 5 * w / h: for 1920x1080, 5 * 1.7778
    // = 8.8889.
    float width;
};

class ViewExtents : public CamTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(ViewExtents, ThePictureFollowsTheAspectTheMatchKeepsItsView) {
    eng::Screen::width = GetParam().w;
    eng::Screen::height = GetParam().h;
    Cam& cam = MakeCam({0, 1});
    EXPECT_NEAR(cam.ScreenWidth(), GetParam().width, 1e-3);
    EXPECT_EQ(cam.ScreenHeight(), 5);
    // What leaves the arena is decided by the same view on every screen from 16:9 up; a
    // narrower one keeps its own, so nothing appears or leaves inside its picture.
    EXPECT_NEAR(cam.Width(), std::min(GetParam().width, 5 * 16 / 9.0f), 1e-3);
    EXPECT_EQ(cam.Height(), 5);
    // The vertical edges include the camera's own height: 1 + 5 = 6 and 1 - 5 = -4.
    EXPECT_EQ(cam.TopPos(), 6);
    EXPECT_EQ(cam.BottomPos(), -4);
}

// 2400x1080 is the case where the two widths part: the picture reaches 11.1111 but the match stays
// at 8.8889. On the two narrower screens both widths are the same.
INSTANTIATE_TEST_SUITE_P(
    Screens, ViewExtents,
    ::testing::Values(AspectCase{1920, 1080, 8.8889f}, AspectCase{2400, 1080, 11.1111f},
                      AspectCase{1080, 2340, 2.3077f}, AspectCase{1024, 768, 6.6667f}),
    [](const auto& c) { return std::to_string(c.param.w) + "x" + std::to_string(c.param.h); });

TEST_F(CamTest, ShadowLayerIsAThirdOfTheScreenRoundedDown) {
    // 1081 / 3 and 2341 / 3 leave remainders, so the second pair shows that the size is cut down
    // to 360x780 and not rounded up.
    for (auto [w, h] : {std::pair{1080, 2340}, std::pair{1081, 2341}}) {
        eng::Screen::width = w;
        eng::Screen::height = h;
        Cam& cam = MakeCam();
        EXPECT_EQ(cam.shadowTextureWidth, 360);
        EXPECT_EQ(cam.shadowTextureHeight, 780);
        // The camera of the first pass still exists on the second, so this also shows that the
        // newest one becomes the instance.
        EXPECT_EQ(Cam::inst(), &cam);
    }
}

TEST_F(CamTest, ShadowQuadCoversTheView) {
    eng::Screen::width = 1920;
    eng::Screen::height = 1080;
    eng::Entity& quad = scene().CreateEntity("quad");
    eng::Entity& e = scene().CreateEntity("Camera");
    Cam& cam = testing::AddWiredCam(e);
    // This comes too late to be seen while the camera is being created, which is when the quad is
    // sized.
    cam.shadowRendQuad = &quad;
    // Authored fields arrive before creation in templates; mimic that by waking it again.
    scene().Instantiate(
        [&](eng::Entity& root) {
            Cam& c = testing::AddWiredCam(root);
            c.shadowRendQuad = &quad;
        },
        "Camera2");
    // Full extents, twice the half view: 17.7778 by 10.
    EXPECT_NEAR(quad.localScale.x, 2 * 8.8889f, 1e-3);
    EXPECT_EQ(quad.localScale.y, 10);
}

TEST_F(CamTest, FollowsThePublishedPositionSmoothly) {
    Cam& cam = MakeCam();
    follow.value = {4, 2, 0};
    Step();
    // After one step the camera must be on its way but not there; a snap to the target would give
    // 4.
    float x1 = cam.Position().x;
    EXPECT_GT(x1, 0);
    EXPECT_LT(x1, 4);
    StepSeconds(1);
    EXPECT_NEAR(cam.Position().x, 4, 1e-3);
    EXPECT_NEAR(cam.Position().y, 2, 1e-3);
    // Turning off horizontal following freezes x alone: x stays at 4 while y still comes down to
    // 0.
    cam.horzFollow = false;
    follow.value = {-4, 0, 0};
    StepSeconds(1);
    EXPECT_NEAR(cam.Position().x, 4, 1e-3);
    EXPECT_NEAR(cam.Position().y, 0, 1e-3);
    // With the camera not movable y is held too, so a published height of 3 has no effect.
    cam.isMovable = false;
    follow.value = {0, 3, 0};
    StepSeconds(1);
    EXPECT_NEAR(cam.Position().y, 0, 1e-3);
}

// Reads the camera right after its shake routine ended, before the follow moves it on.
class ShakeProbe : public eng::Component {
  public:
    // Call it straight after Shake with the same duration. Both waits then end in the same frame,
    // and the probe, started second, reads after the shake has finished.
    void Watch(Cam& cam, float duration) { StartRoutine(Read(cam, duration)); }
    eng::Vec2 seen;
    // Starts as true so that a probe which did not get to run fails the test.
    bool wasShaking = true;

  private:
    eng::Routine Read(Cam& cam, float duration) {
        co_await eng::WaitSeconds{duration};
        seen = cam.entity().Position();
        wasShaking = cam.shaking;
    }
};

TEST_F(CamTest, ShakeIsNotInterruptedAndSnapsBackToWhereItBegan) {
    Cam& cam = MakeCam({1, 1});
    follow.value = {1, 1, 0};
    auto& probe = scene().CreateEntity("probe").AddComponent<ShakeProbe>();
    Step();
    cam.Shake(0.5f, 0.2f, {1, 0, 0});
    probe.Watch(cam, 0.2f);
    cam.Shake(2, 1, {});  // dropped even though stronger
    EXPECT_EQ(cam.shakeForce, 0.5f);
    // Moving the target during the shake pulls the two positions apart, so returning to the start
    // of the shake can be told from returning to the followed point.
    follow.value = {3, 1, 0};  // the followed position moves on meanwhile
    float maxOffsetY = 0;
    bool moved = false;
    bool matchViewSmooth = true;  // the match's view follows and never shakes
    float lastMatchX = cam.Position().x;
    // The condition doubles as the sampler: it records the picture and the match view each time it
    // is asked, and ends the loop once the shake is over.
    StepUntil([&] {
        const eng::Vec2 picture = cam.entity().Position();
        maxOffsetY = std::max(maxOffsetY, std::fabs(picture.y - 1));
        moved |= picture.x != 1;
        // The target lies to the right at the same height, so x may not step back and y must stay
        // exactly 1; any shake leaking into the match view would break one of the two.
        matchViewSmooth &= cam.Position().x >= lastMatchX && cam.Position().y == 1;
        lastMatchX = cam.Position().x;
        return !cam.shaking;
    });
    EXPECT_TRUE(moved);
    EXPECT_TRUE(matchViewSmooth);
    EXPECT_LT(maxOffsetY, 1e-4);  // along the given axis only
    EXPECT_FALSE(probe.wasShaking);
    // The picture is put back at (1, 1) although the match view has moved on; the follow then
    // brings it to 3.
    EXPECT_EQ(probe.seen, (eng::Vec2{1, 1}));
    StepSeconds(1);
    EXPECT_NEAR(cam.Position().x, 3, 1e-3);
}

TEST_F(CamTest, ZeroForceShakeIsIgnored) {
    Cam& cam = MakeCam();
    // If this counted as a shake it would block real ones for a second, since a running shake is
    // not interrupted.
    cam.Shake(0, 1, {});
    EXPECT_FALSE(cam.shaking);
}

TEST_F(CamTest, ReducedMotionNeverShakes) {
    Cam& cam = MakeCam({1, 1});
    follow.value = {1, 1, 0};
    Step();
    eng::Accessibility::SetReduceMotion(true);
    for (float force : {0.2f, 0.5f, 2.0f}) {
        cam.Shake(force, 0.3f, {1, 1, 0});
        EXPECT_FALSE(cam.shaking) << force;
        for (int i = 0; i < 10; ++i) {
            Step();
            EXPECT_EQ(cam.Position(), (eng::Vec2{1, 1})) << force;
        }
    }
    // Also clears the static setting for later tests, besides showing that shakes work again.
    eng::Accessibility::SetReduceMotion(false);
    cam.Shake(0.5f, 0.3f, {1, 0, 0});
    EXPECT_TRUE(cam.shaking) << "full motion again";
}

TEST_F(CamTest, AShakeLeavesTheMatchsRandomSourceAlone) {
    // With reduced motion on one machine and off on the other, an online match (or a replay
    // watched with the other setting) must go on drawing the same numbers.
    Cam& cam = MakeCam({1, 1});
    Step();
    // Comparing whole states reveals even one extra draw, and taking the state does not use up a
    // number.
    const eng::Random::State before = eng::Random::GetState();
    cam.Shake(0.5f, 0.3f, {});
    StepUntil([&] { return !cam.shaking; });
    EXPECT_EQ(eng::Random::GetState(), before);
}

TEST_F(CamTest, WorldPointOfTheScreenCorners) {
    eng::Screen::width = 1920;
    eng::Screen::height = 1080;
    Cam& cam = MakeCam({2, 0});
    // Screen points count pixels from the top left with y going down, while world y goes up. So
    // (0, 0) becomes (2 - 8.8889, 0 + 5), and the middle pixel is the camera's own position.
    eng::Vec2 topLeft = cam.getWorldPoint({0, 0});
    EXPECT_NEAR(topLeft.x, 2 - 8.8889f, 1e-3);
    EXPECT_NEAR(topLeft.y, 5, 1e-3);
    eng::Vec2 mid = cam.getWorldPoint({960, 540});
    EXPECT_NEAR(mid.x, 2, 1e-3);
    EXPECT_NEAR(mid.y, 0, 1e-3);
}

class ColorScreenTest : public testing_support::Harness {
  protected:
    ColorScreen& Make() { return scene().CreateEntity("ColorScreen").AddComponent<ColorScreen>(); }
};

TEST_F(ColorScreenTest, AbruptColourHoldsForItsGameTimeAndWhilePaused) {
    ColorScreen& cs = Make();
    Step();
    cs.MakeColor(eng::Color::White(), 0.1f, false);
    EXPECT_EQ(cs.CurrentColor(), eng::Color::White());
    // The 30 paused steps must not use up any of the 0.1 s. After the pause the colour outlasts
    // five steps and is gone after seven.
    eng::Time::timeScale = 0;
    Step(30);
    EXPECT_EQ(cs.CurrentColor(), eng::Color::White());
    eng::Time::timeScale = 1;
    Step(5);
    EXPECT_EQ(cs.CurrentColor(), eng::Color::White());
    Step(2);
    EXPECT_EQ(cs.CurrentColor(), eng::Color::Clear());
    eng::DrawList list;
    // A clear overlay adds no draw command at all, not a transparent one.
    cs.Collect(list);
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(ColorScreenTest, SmoothColourFollowsTheCurve) {
    ColorScreen& cs = Make();
    Step();
    cs.MakeColor(eng::Color(1, 0, 0, 1), 0.5f, true);
    EXPECT_FLOAT_EQ(cs.CurrentColor().a, 1);
    // Half of the 0.5 s has passed, so alpha should be near one half; the tolerance leaves room
    // for the curve and the frame length.
    StepSeconds(0.25f);
    EXPECT_NEAR(cs.CurrentColor().a, 0.5f, 0.05f);
    eng::DrawList list;
    cs.Collect(list);
    ASSERT_EQ(list.commands().size(), 1u);
    // Drawn in screen space, so the camera's position and size do not affect it.
    EXPECT_EQ(list.commands()[0].space, eng::Space::Screen);
    StepSeconds(0.3f);
    EXPECT_EQ(cs.CurrentColor(), eng::Color::Clear());
}

TEST_F(ColorScreenTest, FlashBlinksInRealTimeWhilePaused) {
    ColorScreen& cs = Make();
    Step();
    // FlashForTime takes only a duration; the colour comes from this field.
    cs.screenColor = eng::Color::White();
    eng::Time::timeScale = 0;
    cs.FlashForTime(0.1f);
    // The first sample is taken before any step, so `lit[i]` is the state after i steps: on, off,
    // on, and dark at the end. Time scale is zero throughout, so only real time can drive the
    // blinking.
    std::vector<bool> lit{cs.CurrentColor().a > 0};
    for (int i = 0; i < 8; ++i) {
        Step();
        lit.push_back(cs.CurrentColor().a > 0);
    }
    eng::Time::timeScale = 1;
    EXPECT_TRUE(lit[0]);
    EXPECT_FALSE(lit[1]);
    EXPECT_TRUE(lit[2]);
    EXPECT_FALSE(lit.back());
}

TEST_F(ColorScreenTest, ReducedMotionFlashesNothing) {
    ColorScreen& cs = Make();
    Step();
    eng::Accessibility::SetReduceMotion(true);
    cs.MakeColor(eng::Color::White(), 0.2f, false);
    cs.MakeColor(eng::Color::White(), 0.2f, true);
    cs.FlashForTime(0.2f);
    // The first check comes before any step, so a colour shown for even one frame would be caught.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(cs.CurrentColor(), eng::Color::Clear());
        EXPECT_FALSE(cs.HasStyle());
        Step();
    }
    eng::Accessibility::SetReduceMotion(false);
    cs.FlashForTime(0.2f);
    EXPECT_TRUE(cs.HasStyle()) << "full motion again";
}

TEST_F(ColorScreenTest, OnePerGameAcrossSceneLoads) {
    eng::Runtime::RegisterScene("ColorScreenA", [](eng::Scene& s) {
        s.CreateEntity("ColorScreen").AddComponent<ColorScreen>();
    });
    ASSERT_TRUE(runtime().LoadSceneNow("ColorScreenA"));
    ColorScreen* first = ColorScreen::inst();
    ASSERT_NE(first, nullptr);
    // The second load builds another ColorScreen. The one from the first load has to survive the
    // change of scene and remain the instance, with the newcomer gone after a step.
    ASSERT_TRUE(runtime().LoadSceneNow("ColorScreenA"));
    Step();
    EXPECT_EQ(ColorScreen::inst(), first);
    EXPECT_EQ(scene().FindAll<ColorScreen>().size(), 1u);
    // The survivor must still work, not merely exist.
    first->MakeColor(eng::Color::Black(), 0.1f, false);
    EXPECT_EQ(first->CurrentColor(), eng::Color::Black());
}

}  // namespace
}  // namespace cd
