// The new supershots as a player sees them in a real versus arena, at a laptop's size and at
// a wide phone's: each drawn at its telling moment, and kept as a PNG to look at.
#include <string>

#include "content/match_assets.h"
#include "content/supershots.h"
#include "core/fighter.h"
#include "core/health.h"
#include "core/player.h"
#include "offscreen_arena.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"
#include "supershots/supershot.h"

namespace cd::testing {
namespace {

struct Size {
    int width, height;
};

class SupershotsLook : public OffscreenArena, public ::testing::WithParamInterface<Size> {
  protected:
    SupershotsLook() : OffscreenArena(GetParam().width, GetParam().height) {
        // The first match's hint about the touch buttons would cover the top of the arena.
        eng::Settings::Instance().SetInt(stored::kChangeControlsTutorialPassed, 1);
    }

    // Both fighters in, on their ledges.
    void Arena() {
        ASSERT_TRUE(display->ok()) << display->error();
        ASSERT_TRUE(runtime().LoadSceneNow("VsGame"));
        Step(3);
        for (Player* p : scene().FindAll<Player>()) p->CreateFighter();
        // Nobody dies between the pictures, so every one has both fighters in it.
        for (Fighter* f : scene().FindAll<Fighter>())
            f->GetComponent<Health>()->immunitySwitch(true);
        StepSeconds(1);
    }

    Fighter& FighterOf(Side side) {
        for (Player* p : scene().FindAll<Player>())
            if (p->side == side) return *p->currentFighter.Get();
        throw std::runtime_error("no fighter");
    }

    void Fire(const char* name, Side side) {
        eng::Entity& copy = scene().Instantiate(*content::SupershotNamed(name));
        copy.GetComponent<Supershot>()->Use(&FighterOf(side));
    }

    std::string Png(const char* moment) {
        return std::string(moment) + "_" + std::to_string(GetParam().width) + ".png";
    }
};

// The colours a player must pick out: each side's red and blue, the lava's glow and the
// storm clouds' grey.
bool Red(int r, int g, int b) {
    return r > 200 && g < 80 && b < 90;
}
bool Blue(int r, int g, int b) {
    return r < 80 && g < 110 && b > 180;
}
bool Glow(int r, int g, int b) {
    return r > 230 && g > 110 && b < 140;
}
bool Storm(int r, int g, int b) {
    return r > 130 && r < 170 && g > 160 && g < 190 && b > 180 && b < 205;
}

TEST_P(SupershotsLook, EachAtItsMoment) {
    Arena();
    const eng::Vec2 left = FighterOf(Side::left).entity().Position();
    const eng::Vec2 right = FighterOf(Side::right).entity().Position();
    Fire("BulletHellSupershot", Side::left);
    Fire("BulletHellSupershot", Side::right);
    StepSeconds(1.7f);
    // The second turrets, 1.2 above their firers, take aim: each side's lane of dashes runs
    // across the other's half.
    const eng::Image aim = DrawFrame(Png("bullet_hell_aim"));
    EXPECT_GT(CountNear(aim, {4, left.y + 1.2f}, 0.3f, Red), 200);
    EXPECT_GT(CountNear(aim, {-4, right.y + 1.2f}, 0.3f, Blue), 200);
    StepSeconds(0.3f);
    DrawFrame(Png("bullet_hell_shot"));
    StepSeconds(6);

    Fire("FireCratesSupershot", Side::left);
    StepSeconds(0.9f);
    EXPECT_GT(CountNear(DrawFrame(Png("fire_crates")), {-2, 3}, 1.5f, Glow), 500)
        << "the burning crates and their flames on their way across";
    StepSeconds(3);

    Fire("LavaCeilingSupershot", Side::right);
    StepSeconds(1);
    EXPECT_GT(CountNear(DrawFrame(Png("lava_warning")), {0, 2.5f}, 0.5f, Glow), 1000)
        << "chevrons where the edge will hang, before the lava is in view";
    StepSeconds(2.5f);
    EXPECT_GT(CountNear(DrawFrame(Png("lava_down")), {0, 2.5f}, 0.5f, Glow), 3000)
        << "the glowing edge";
    StepSeconds(7);

    // The slots on the HUD's buttons hold some of the new kinds meanwhile.
    content::Slots(Side::left).current.value = content::SupershotNamed("BulletHellSupershot");
    content::Slots(Side::left).stashed.value = content::SupershotNamed("FireCratesSupershot");
    content::Slots(Side::right).current.value = content::SupershotNamed("LavaCeilingSupershot");
    content::Slots(Side::right).stashed.value = content::SupershotNamed("CloudsSupershot");
    Fire("JetpackSupershot", Side::left);
    StepSeconds(0.8f);
    const eng::Vec2 flying = FighterOf(Side::left).entity().Position();
    EXPECT_GT(CountNear(DrawFrame(Png("jetpack")), flying + eng::Vec2{-0.4f, -1}, 0.6f, Glow), 300)
        << "the flame under its back";
    StepSeconds(2);

    Fire("CloudsSupershot", Side::left);
    StepSeconds(1.5f);
    EXPECT_GT(CountNear(DrawFrame(Png("clouds")), {5, 0.5f}, 3, Storm), 20000)
        << "storm clouds over the opponent's half";
}

INSTANTIATE_TEST_SUITE_P(Screens, SupershotsLook,
                         ::testing::Values(Size{1280, 720}, Size{2400, 1080}),
                         [](const auto& p) { return std::to_string(p.param.width); });

}  // namespace
}  // namespace cd::testing
