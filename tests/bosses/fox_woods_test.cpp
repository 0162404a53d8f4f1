// The fox's woods as authored: the bushes publish distinct spots, and at every one the fox
// arrives clear of the ledges, just above one, and low enough that its chained jumps never
// carry it off the top of the view.
#include "content/arenas/fox_woods.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "content/arenas/arena_list.h"
#include "content/bosses/boss_cast.h"
#include "core/fighter_stats.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "support/harness.h"
#include "testing/fighter_wiring.h"

namespace cd::content {
namespace {

// The match camera looks at the origin, 5 units each way up and down, and a fighter more than
// 5 units beyond the view is lost.
constexpr float kLostAbove = 10;
// The fox stands on a ledge when the ledge's top is this close under its feet.
constexpr float kStandingGap = 0.25f;

class FoxWoods : public testing_support::Harness {
  protected:
    cd::testing::FighterWiring wiring;
};

TEST_F(FoxWoods, EveryBushLetsTheFoxArriveStandingClearOfTheLedgesWithRoomToJump) {
    const eng::Template* woods = Arenas().TemplateNamed("FoxWoods");
    const eng::Template* foxTemplate = Bosses().TemplateNamed("BossFox");
    ASSERT_TRUE(woods && foxTemplate);
    const FighterStats& stats = *Bosses().StatsOf(foxTemplate);
    eng::Entity& fox = scene().Instantiate(*foxTemplate, {100, 100});
    wiring.Init(*fox.GetComponent<Fighter>(), Side::right);
    const eng::Vec2 body = fox.GetComponent<eng::BoxCollider>()->size;
    for (Vector3Variable* spot : FoxBushSpots()) spot->value = {-99, -99, 0};
    scene().Instantiate(*woods);
    Step();  // the bushes' first frame publishes their spots

    std::set<std::pair<float, float>> distinct;
    for (const Vector3Variable* spot : FoxBushSpots()) {
        const eng::Vec2 at = spot->value.xy();
        SCOPED_TRACE("bush at " + std::to_string(at.x) + ", " + std::to_string(at.y));
        distinct.insert({at.x, at.y});
        for (eng::Collider* c : eng::Physics().OverlapBox(at, body))
            EXPECT_NE(c->entity().tag, "Platform") << "inside " << c->entity().name;
        const eng::RaycastHit ground =
            eng::Physics().Raycast(at - eng::Vec2{0, body.y / 2}, {0, -1}, kStandingGap);
        EXPECT_TRUE(ground && ground.collider->entity().tag == "Platform") << "nothing under it";
        const float highest = at.y + stats.jumpsAmountData.Value * stats.maxJumpHeightData.Value;
        EXPECT_LT(highest, kLostAbove) << "its jumps carry it off the top";
    }
    EXPECT_GE(distinct.size(), 2u);
    EXPECT_EQ(distinct.size(), FoxBushSpots().size());
    EXPECT_EQ(distinct.count({-99.f, -99.f}), 0u) << "a bush published nothing";
}

}  // namespace
}  // namespace cd::content
