// The balloon's fuse as a player sees it in a real versus arena: a gold clock ring around the
// bomb that burns down, turning red for the last seconds, at a desktop and a wide phone size.
#include <string>

#include "content/supershots.h"
#include "offscreen_arena.h"
#include "supershots/balloon.h"
#include "supershots/balloon_bomb.h"
#include "supershots/supershot.h"

namespace cd::testing {
namespace {

struct Size {
    int width, height;
};

class FuseLook : public OffscreenArena, public ::testing::WithParamInterface<Size> {
  protected:
    FuseLook() : OffscreenArena(GetParam().width, GetParam().height) {}

    // Draws the next frame and counts its gold and red pixels within a ring's reach of the bomb.
    struct Count {
        int gold = 0, red = 0;
    };
    Count AroundBomb(const BalloonBomb& balloon, const std::string& png) {
        const eng::Image frame = DrawFrame(png);
        const eng::Vec2 at = balloon.bomb->Position() + eng::Vec2{0, -0.2f};
        return {
            CountNear(frame, at, 0.5f,
                      [](int r, int g, int b) { return r > 240 && g > 190 && b > 100 && b < 140; }),
            CountNear(frame, at, 0.5f,
                      [](int r, int g, int b) { return r > 200 && g < 140 && b < 100; })};
    }
};

TEST_P(FuseLook, TheRingBurnsDownAndRedsAtTheEnd) {
    ASSERT_TRUE(display->ok()) << display->error();
    ASSERT_TRUE(runtime().LoadSceneNow("VsGame"));
    Step(2);
    eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("BalloonSupershot"));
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
}  // namespace cd::testing
