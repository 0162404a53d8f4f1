// The shield as a player sees it in a real versus arena: a cyan bubble around the fighter
// who raised it, gone once it is burst.
#include "content/supershots.h"
#include "core/fighter.h"
#include "core/health.h"
#include "core/player.h"
#include "offscreen_arena.h"
#include "supershots/shield.h"
#include "supershots/shield_itself.h"
#include "supershots/supershot.h"

namespace cd::testing {
namespace {

class ShieldLook : public OffscreenArena {
  protected:
    ShieldLook() : OffscreenArena(1280, 720) {}

    // The bubble's rim colour, within the bubble's reach of `at`.
    int CyanAround(eng::Vec2 at, const std::string& png) {
        return CountNear(DrawFrame(png), at, 1.3f, [](int r, int g, int b) {
            return r < 110 && g > 140 && g < 190 && b > 210;
        });
    }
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
    const int before = CyanAround(at, "shield_none.png");

    eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("ShieldSupershot"));
    copy.GetComponent<Supershot>()->Use(user);
    ShieldItself& barrier = *copy.GetComponent<Shield>()->barrier.Get();
    StepSeconds(0.5f);  // its pop has settled
    const int raised = CyanAround(at, "shield_raised.png");
    barrier.health->damage(nullptr, 1, {1, 0, 0});
    StepSeconds(1);
    const int burst = CyanAround(at, "shield_burst.png");

    // A ring about 2.2 units across, drawn three pixels of sixteen thick: plenty to see.
    EXPECT_GT(raised, before + 2000) << "a bubble a player sees at a glance";
    EXPECT_LT(burst, before + 200) << "the shards are gone";
}

}  // namespace
}  // namespace cd::testing
