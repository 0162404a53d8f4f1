// After the final kill nobody can spawn, so no side offers a respawn or a join: not the
// loser of a versus match, not the person after a story loss, not the boss after a story win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/arenas/arena_list.h"
#include "content/match_assets.h"
#include "controls/control_group.h"
#include "core/level_data.h"
#include "match_test_fixture.h"
#include "platform/graphics/screen.h"
#include "ui/player_info.h"

namespace cd::testing {
namespace {

class MatchEnd : public MatchTest {
  protected:
    void SetUp() override {
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
    }

    void LoadStory() {
        level.levelInst = content::Arenas().TemplateNamed("FirstArena");
        content::TheMatchSetup().mode = GameMode::story;
        content::TheMatchSetup().levelData = &level;
        Load("StoryGame");
    }

    // The respawn prompts and buttons on show, by the entity that holds them.
    std::vector<std::string> RespawnOffers() {
        std::vector<std::string> out;
        for (PlayerInfo* p : scene().FindAll<PlayerInfo>())
            if (p->respawnTr->ActiveInHierarchy()) out.push_back(p->entity().name);
        for (ControlGroup* g : scene().FindAll<ControlGroup>())
            if (g->respawnTr->ActiveInHierarchy()) out.push_back(g->entity().name);
        return out;
    }

    BossLevelData level;
};

TEST_F(MatchEnd, VersusLoserIsOfferedNothing) {
    content::TheMatchSetup().killsToWin = 2;
    Load("VsGame");
    Press(eng::Key::X);
    Press(eng::Key::N);
    Kill(Side::right);
    ASSERT_FALSE(RespawnOffers().empty()) << "a death before the end offers the respawn";
    Press(eng::Key::N);
    Kill(Side::right);
    ASSERT_TRUE(PlayerOf(Side::right).isFinished);
    StepSeconds(2);
    EXPECT_EQ(RespawnOffers(), std::vector<std::string>{});
}

TEST_F(MatchEnd, StoryLoserIsOfferedNothing) {
    LoadStory();
    Press(eng::Key::X);
    Kill(Side::left);
    ASSERT_TRUE(PlayerOf(Side::left).isFinished);
    StepSeconds(2);
    EXPECT_EQ(RespawnOffers(), std::vector<std::string>{});
}

TEST_F(MatchEnd, BeatenBossIsOfferedNothing) {
    LoadStory();
    Press(eng::Key::X);
    StepSeconds(3);
    std::vector<Fighter*> boss = FightersOf(Side::right);
    ASSERT_EQ(boss.size(), 1u);
    boss[0]->GetComponent<Health>()->damage(nullptr, 1e6f, {1, 0, 0});
    StepSeconds(2);
    ASSERT_TRUE(content::TheMatchSetup().IsPlayerWon());
    EXPECT_EQ(RespawnOffers(), std::vector<std::string>{});
}

}  // namespace
}  // namespace cd::testing
