// The demo duel: both fighters land on the arena and hurt each other.
#include "testing/duel_scene.h"

#include "core/fighter.h"
#include "core/health.h"
#include "support/harness.h"

namespace cd {
namespace {

class DuelScene : public testing_support::Harness {};

TEST_F(DuelScene, FightersLandAndExchangeShots) {
    RegisterDuelScene();
    ASSERT_TRUE(runtime().LoadSceneNow("Duel"));
    int hits[2] = {};
    auto sub =
        Fighter::fighterDamagedEvent().Subscribe([&](Side s) { ++hits[static_cast<int>(s)]; });
    StepSeconds(1);
    auto fighters = scene().FindAll<Fighter>();
    ASSERT_EQ(fighters.size(), 2u);
    for (Fighter* f : fighters)
        EXPECT_NE(f->entity().parent(), nullptr) << "standing on a platform";
    StepSeconds(8);
    sub.Reset();
    EXPECT_GT(hits[0], 0);
    EXPECT_GT(hits[1], 0);
}

}  // namespace
}  // namespace cd
