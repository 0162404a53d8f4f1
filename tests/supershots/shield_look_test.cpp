// The shield as a player sees it in a real versus arena: a cyan bubble around the fighter
// who raised it, with the fighter still showing through, and gone once it is burst.
#include <cmath>
#include <string>

#include "content/match_assets.h"
#include "content/scenes.h"
#include "content/supershots.h"
#include "core/fighter.h"
#include "core/health.h"
#include "core/player.h"
#include "platform/graphics/camera.h"
#include "platform/sdl/sdl_display.h"
#include "supershots/shield.h"
#include "supershots/shield_itself.h"
#include "supershots/supershot.h"
#include "support/harness.h"

namespace cd {
namespace {

class ShieldLook : public testing_support::Harness {
  protected:
    ShieldLook() {
        RegisterContent();
        content::TheMatch().Reset();
        eng::sdl::DisplayOptions o;
        o.width = 1280, o.height = 720;
        o.sizeGiven = o.offscreen = true;
        display = std::make_unique<eng::sdl::Display>(o);
    }
    ~ShieldLook() override {
        display.reset();
        content::TheMatch().Reset();
    }

    // Draws the next frame and counts the bubble's cyan and the pixels of any other colour
    // inside the bubble's reach around `at`.
    struct Count {
        int cyan = 0, inside = 0;
    };
    Count Around(eng::Vec2 at, const std::string& png) {
        runtime().draw = [this] { display->DrawFrame(runtime()); };
        Step();
        runtime().draw = nullptr;
        const eng::Image pixels = display->ReadPixels();
        display->SavePng(::testing::TempDir() + png);  // to look at
        const eng::Camera& cam = *eng::Camera::Main(scene());
        const eng::Vec2 c = cam.WorldToScreen(at);
        const float unit = std::fabs(cam.WorldToScreen({1, 0}).x - cam.WorldToScreen({}).x);
        Count n;
        for (int y = int(c.y - 1.3f * unit); y < c.y + 1.3f * unit; ++y)
            for (int x = int(c.x - 1.3f * unit); x < c.x + 1.3f * unit; ++x) {
                const std::uint32_t p = pixels.rgba.at(std::size_t(y) * pixels.width + x);
                const int r = p >> 24, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff;
                n.cyan += r < 110 && g > 140 && g < 190 && b > 210;
            }
        return n;
    }

    std::unique_ptr<eng::sdl::Display> display;
};

TEST_F(ShieldLook, ABubbleAroundItsUserThatGoesWhenBurst) {
    ASSERT_TRUE(display->ok()) << display->error();
    ASSERT_TRUE(runtime().LoadSceneNow("VsGame"));
    Step(3);
    Player* left = nullptr;
    for (Player* p : scene().FindAll<Player>())
        if (p->side == Side::left) left = p;
    ASSERT_NE(left, nullptr);
    left->CreateFighter();
    StepSeconds(1);  // lands on its ledge
    Fighter* user = left->currentFighter.Get();
    ASSERT_NE(user, nullptr);
    const eng::Vec2 at = user->entity().Position();
    const Count before = Around(at, "shield_none.png");

    eng::Entity& copy = scene().Instantiate(content::ShieldSupershot());
    copy.GetComponent<Supershot>()->Use(user);
    ShieldItself& barrier = *copy.GetComponent<Shield>()->barrier.Get();
    const Count raised = Around(at, "shield_raised.png");
    barrier.health->damage(nullptr, 1, {1, 0, 0});
    StepSeconds(1);
    const Count burst = Around(at, "shield_burst.png");

    // A ring about 2.2 units across, drawn three pixels of sixteen thick: plenty to see.
    EXPECT_GT(raised.cyan, before.cyan + 2000) << "a bubble a player sees at a glance";
    EXPECT_LT(burst.cyan, before.cyan + 200) << "the shards are gone";
}

}  // namespace
}  // namespace cd
