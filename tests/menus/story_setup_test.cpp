// The story set-up screen: the boss picker opens on the level the player is up to, with the
// map's pointer on that level's dot; its arrows wrap at both ends; a locked level is a black
// silhouette named "????" that cannot be fought; the arrows show only once the story is beaten.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/story_chain.h"
#include "content/bosses/story_levels.h"
#include "core/match_setup.h"
#include "menu_fixture.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/settings.h"
#include "ui/boss_group.h"
#include "ui/fight_button.h"

namespace {

using cd::content::Story;
using cd::content::TheMatchSetup;

class StorySetupTest : public MenuTest {
  protected:
    // The stored flags of the story level at `index` (from 0), as the director writes them.
    static void Set(int index, const char* flag) {
        const std::string boss = Story().Levels().at(index)->bossInst->name;
        eng::Settings::Instance().SetInt(boss + flag, 1);
    }
    static void Beat(int index) {
        Set(index, "_isUnlocked");
        Set(index, "_isDefeated");
    }
    void LoadStorySetup() {
        TheMatchSetup().mode = cd::GameMode::story;
        TheMatchSetup().hadPreviousGame = true;
        Load("MainMenu");
        group = scene().FindFirst<cd::BossGroup>(true);
        ASSERT_NE(group, nullptr);
    }
    eng::Vec2 At(const char* name) {
        return scene().FindEntity(name)->GetComponent<eng::UIRect>()->anchoredPosition;
    }

    cd::BossGroup* group = nullptr;
};

struct Progress {
    const char* name;
    std::vector<int> beaten;
    int unlockedNext;  // -1: none
    int opensOn;
};

class StoryProgress : public StorySetupTest, public testing::WithParamInterface<Progress> {};

TEST_P(StoryProgress, OpensOnTheFirstUnbeatenLevelWithThePointerOnItsDot) {
    for (int i : GetParam().beaten) Beat(i);
    if (GetParam().unlockedNext >= 0) Set(GetParam().unlockedNext, "_isUnlocked");
    LoadStorySetup();
    const int at = GetParam().opensOn;
    EXPECT_EQ(group->currentBossIndex, at);
    EXPECT_EQ(TheMatchSetup().levelData, Story().Levels()[at]);
    EXPECT_EQ(cd::content::Values(cd::Side::right).fighter.value, Story().Levels()[at]->bossInst);
    EXPECT_EQ(group->bossName->text, Story().Levels()[at]->bossName);
    EXPECT_TRUE(TheMatchSetup().CanFight());
    const std::string dot = "Dot" + std::to_string(at + 1);
    if (GetParam().beaten.size() < std::size_t(Story().Count())) {
        EXPECT_EQ(At("YoureHere").x, At(dot.c_str()).x);
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, StoryProgress,
                         testing::Values(Progress{"fresh", {}, -1, 0},
                                         Progress{"twoBeaten", {0, 1}, 2, 2},
                                         Progress{"allBeaten", {0, 1, 2, 3, 4, 5, 6, 7, 8}, -1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StorySetupTest, TheArrowsWrapAtBothEnds) {
    LoadStorySetup();
    const int last = Story().Count() - 1;
    group->SwitchBoss(-1);
    EXPECT_EQ(group->currentBossIndex, last);
    EXPECT_EQ(TheMatchSetup().levelData, Story().Levels()[last]);
    group->SwitchBoss(+1);
    EXPECT_EQ(group->currentBossIndex, 0);
    group->SwitchBoss(+1);
    EXPECT_EQ(group->currentBossIndex, 1);
}

TEST_F(StorySetupTest, ALockedLevelIsASecretThatCannotBeFought) {
    LoadStorySetup();
    auto* fight =
        scene().FindEntity("StorySetup")->GetComponentsInChildren<cd::FightButton>(true).front();
    const eng::Sprite* backdrop = group->backgroundImage->sprite;
    ASSERT_EQ(backdrop, Story().Levels()[0]->backgroundSprite);
    group->SwitchBoss(+1);
    Step();
    EXPECT_EQ(group->bossName->text, "????");
    EXPECT_EQ(group->fighterPortrait->color, eng::Color::Black());
    EXPECT_NE(group->fighterPortrait->sprite, nullptr) << "a silhouette, not an empty frame";
    EXPECT_EQ(group->backgroundImage->sprite, backdrop) << "the backdrop before it stays";
    EXPECT_FALSE(TheMatchSetup().rightCanFight);
    EXPECT_FALSE(fight->myButton->interactable);
    fight->ON_CLICK();
    Step();
    EXPECT_EQ(scene().name(), "MainMenu");

    group->SwitchBoss(-1);
    Step();
    EXPECT_EQ(group->fighterPortrait->color, eng::Color::White());
    EXPECT_TRUE(fight->myButton->interactable);
}

TEST_F(StorySetupTest, TheLevelSwitchesShowOnlyOnceTheStoryIsBeaten) {
    for (bool beaten : {false, true}) {
        SCOPED_TRACE(beaten ? "beaten" : "not beaten");
        if (beaten) Beat(Story().Count() - 1);
        LoadStorySetup();
        EXPECT_EQ(scene().FindEntity("NextBoss")->activeSelf(), beaten);
        EXPECT_EQ(scene().FindEntity("PreviousBoss")->activeSelf(), beaten);
        EXPECT_EQ(scene().FindEntity("YoureHere")->activeSelf(), !beaten);
    }
}

TEST_F(StorySetupTest, TheStoryButtonOpensTheStorySetup) {
    Load("MainMenu");
    Tap(eng::Key::Down);
    ASSERT_EQ(Focused(), "Story");
    Tap(eng::Key::Enter);
    EXPECT_TRUE(Shown("StorySetup"));
    EXPECT_EQ(TheMatchSetup().mode, cd::GameMode::story);
    EXPECT_EQ(Focused(), "Fight");
}

}  // namespace
