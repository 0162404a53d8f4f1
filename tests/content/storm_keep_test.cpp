// The wizard's keep as the game builds it: every piece the wizard's stages move is wired,
// and the stage-5 ledges stand solid only while they are shown.
#include "content/arenas/storm_keep.h"

#include <gtest/gtest.h>

#include "bosses/boss_wizzard.h"
#include "bosses/level_wizzard.h"
#include "bosses/level_wizzard_st5_platform.h"
#include "content/arenas/arena_list.h"
#include "content/bosses/story_levels.h"
#include "core/level_data.h"
#include "platform/physics/physics_world.h"
#include "support/harness.h"

namespace cd::content {
namespace {

// The harness supplies the scene and the stepping. The single test below runs in order on one
// arena, so later checks depend on earlier ones.
class StormKeep : public testing_support::Harness {};

TEST_F(StormKeep, IsTheWizzardsStoryOnlyArenaWithItsStageSetWired) {
    const eng::Template* keep = Arenas().TemplateNamed("StormKeep");
    ASSERT_NE(keep, nullptr);
    // Pointers are compared, not names, so the last story level has to hold this very template,
    // and no versus level may share it.
    EXPECT_EQ(Story().Levels().back()->levelInst, keep);
    for (const VsLevelData& versus : Arenas().VsLevels()) EXPECT_NE(versus.levelInst, keep);

    eng::Entity& arena = scene().Instantiate(*keep);
    const auto* level = arena.GetComponent<LevelWizzard>();
    const auto* shown = arena.GetComponent<LevelWizzardSt5Platform>();
    ASSERT_TRUE(level && shown);
    EXPECT_TRUE(level->stage3PlatformMoverLeft && level->stage3PlatformMoverRight);
    ASSERT_TRUE(shown->leftPlaftform && shown->rightPlaftform);
    EXPECT_EQ(level->stage5TopPlatformLeft, shown->leftPlaftform);
    Step();
    // The point is read once, before stage 5, and probed again after the event, so the ledge has
    // to turn solid where it already stood.
    const eng::Vec2 top = shown->leftPlaftform->Position();
    EXPECT_TRUE(eng::Physics().OverlapCircle(top, 0.1f).empty()) << "hidden before stage 5";
    BossWizzard::StartEvent(5).Raise();
    Step();
    EXPECT_FALSE(eng::Physics().OverlapCircle(top, 0.1f).empty()) << "solid in stage 5";

    // TakeUpStormKeepStage is handed the boss alone, not the arena, so the keep stays in the scene
    // while the boss picks up its three references.
    auto& wizzard = scene().CreateEntity("Wizzard").AddComponent<BossWizzard>();
    TakeUpStormKeepStage(wizzard);
    EXPECT_TRUE(wizzard.lightningAnim && wizzard.flyOutcircleAnim && wizzard.stage4WindParticles);
}

}  // namespace
}  // namespace cd::content
