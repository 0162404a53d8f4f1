// The balloon's fuse as a player sees it in a real versus arena: a gold clock ring around the
// bomb that burns down, turning red for the last seconds, at a desktop and a wide phone size.
#include <cmath>
#include <string>

#include "content/scenes.h"
#include "content/supershots.h"
#include "platform/graphics/camera.h"
#include "platform/sdl/sdl_display.h"
#include "supershots/balloon.h"
#include "supershots/balloon_bomb.h"
#include "supershots/supershot.h"
#include "support/harness.h"

namespace cd {
namespace {

struct Size {
    int width, height;
};

class FuseLook : public testing_support::Harness, public ::testing::WithParamInterface<Size> {
  protected:
    FuseLook() {
        RegisterContent();
        eng::sdl::DisplayOptions o;
        o.width = GetParam().width, o.height = GetParam().height;
        o.sizeGiven = o.offscreen = true;
        display = std::make_unique<eng::sdl::Display>(o);
    }
    ~FuseLook() override { display.reset(); }

    // Draws the next frame and counts its gold and red pixels within a ring's reach of the
    // bomb. Only these frames are drawn: the software renderer is slow at 2400x1080.
    struct Count {
        int gold = 0, red = 0;
    };
    Count AroundBomb(const BalloonBomb& balloon, const std::string& png) {
        runtime().draw = [this] { display->DrawFrame(runtime()); };
        Step();
        runtime().draw = nullptr;
        const eng::Image pixels = display->ReadPixels();
        display->SavePng(::testing::TempDir() + png);  // to look at
        const eng::Camera& cam = *eng::Camera::Main(scene());
        const eng::Vec2 at = cam.WorldToScreen(balloon.bomb->Position() + eng::Vec2{0, -0.2f});
        const float reach = std::fabs(cam.WorldToScreen({0.5f, 0}).x - cam.WorldToScreen({}).x);
        Count n;
        for (int y = int(at.y - reach); y < at.y + reach; ++y)
            for (int x = int(at.x - reach); x < at.x + reach; ++x) {
                const std::uint32_t p = pixels.rgba.at(std::size_t(y) * pixels.width + x);
                const int r = p >> 24, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff;
                n.gold += r > 240 && g > 190 && b > 100 && b < 140;
                n.red += r > 200 && g < 140 && b < 100;
            }
        return n;
    }

    std::unique_ptr<eng::sdl::Display> display;
};

TEST_P(FuseLook, TheRingBurnsDownAndRedsAtTheEnd) {
    ASSERT_TRUE(display->ok()) << display->error();
    ASSERT_TRUE(runtime().LoadSceneNow("VsGame"));
    Step(2);
    eng::Entity& copy = scene().Instantiate(content::BalloonSupershot());
    copy.GetComponent<Supershot>()->Use(nullptr);
    BalloonBomb& balloon = *copy.GetComponent<Balloon>()->balloonBomb.Get();
    const std::string size =
        std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);

    StepSeconds(0.5f);
    const Count full = AroundBomb(balloon, "fuse_full_" + size + ".png");
    StepSeconds(8.3f);
    const Count low = AroundBomb(balloon, "fuse_low_" + size + ".png");

    EXPECT_GT(full.gold, 100) << "a ring a player sees at a glance";
    EXPECT_LT(low.gold, full.gold / 20) << "only the bomb's own spark";
    // A tenth of the fuse left: about a tenth of the ring, in the warning colour.
    EXPECT_GT(low.red, full.gold / 20);
    EXPECT_LT(low.red, full.gold / 5);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FuseLook, ::testing::Values(Size{1280, 720}, Size{2400, 1080}),
                         [](const auto& p) {
                             return std::to_string(p.param.width) + "x" +
                                    std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace cd
