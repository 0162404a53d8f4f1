// The start of the game: the start-up scene's choice and the first story fight's set-up.
#include <gtest/gtest.h>

#include "content/match_assets.h"
#include "content/match_scenes.h"
#include "core/first_fight_setup.h"
#include "core/level.h"
#include "core/level_data.h"
#include "core/loading_screen.h"
#include "match_test_fixture.h"
#include "perks/perk_base.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace cd::testing {
namespace {

using StartupTest = MatchTest;

TEST_F(StartupTest, StartupGoesToTheVsMatchUntilTheIntroAndMenuExist) {
    content::TheMatchSetup().hadPreviousGame = true;
    ASSERT_FALSE(eng::Runtime::HasScene("IntroNarrative"));
    Load(kStartupScene);
    EXPECT_EQ(scene().name(), "VsGame");
    EXPECT_FALSE(content::TheMatchSetup().hadPreviousGame);
    EXPECT_TRUE(Level::instance) << "the authored defaults bring an arena";

    eng::Runtime::RegisterScene("IntroNarrative", [](eng::Scene&) {});
    eng::Runtime::RegisterScene("MainMenu", [](eng::Scene&) {});
    EXPECT_STREQ(LoadingScreen::NextScene(), "IntroNarrative");
    eng::Settings::Instance().SetInt("isIntroNarrativePassed", 1);
    EXPECT_STREQ(LoadingScreen::NextScene(), "MainMenu");
}

TEST_F(StartupTest, FirstFightSetsUpAStoryMatchWithoutPerks) {
    BossLevelData level;
    level.levelInst = &content::VsFirstArena();
    level.bossInst = &content::BrickFighter();
    PerkAccuracy perk;
    MatchSetup& m = content::TheMatchSetup();
    m.leftCanFight = m.rightCanFight = false;
    content::LeftSide().slot2.Perk = &perk;
    content::RightSide().slot3.Perk = &perk;
    eng::Runtime::RegisterScene("TestFirstFight", [&](eng::Scene& s) {
        s.Instantiate(
            [&](eng::Entity& e) {
                auto& f = e.AddComponent<FirstFightSetup>();
                f.matchSetup = &m;
                f.bossLevelData = &level;
                f.playerFighterRef = &content::LeftSide().fighter;
                f.playerFighterInst = &content::CrateKidFighter();
                f.bossFighterRef = &content::RightSide().fighter;
                content::SideValues& l = content::LeftSide();
                content::SideValues& r = content::RightSide();
                f.slotLeft1 = &l.slot1, f.slotLeft2 = &l.slot2, f.slotLeft3 = &l.slot3;
                f.slotRight1 = &r.slot1, f.slotRight2 = &r.slot2, f.slotRight3 = &r.slot3;
            },
            "FirstFightSetup");
    });
    Load("TestFirstFight");
    EXPECT_EQ(scene().name(), "StoryGame");
    EXPECT_EQ(m.mode, GameMode::story);
    EXPECT_EQ(m.levelData, &level);
    EXPECT_EQ(content::RightSide().fighter.value, &content::BrickFighter());
    EXPECT_TRUE(m.CanFight());
    EXPECT_EQ(content::LeftSide().slot2.Perk, nullptr);
    EXPECT_EQ(content::RightSide().slot3.Perk, nullptr);
    // The story scene builds the level's arena and has one person's side only.
    EXPECT_TRUE(Level::instance);
    EXPECT_EQ(scene().FindAll<Player>().size(), 1u);
}

TEST_F(StartupTest, StoryDeathWithoutAnAdvertLosesTheMatchAtOnce) {
    BossLevelData level;
    level.levelInst = &content::VsFirstArena();
    MatchSetup& m = content::TheMatchSetup();
    m.mode = GameMode::story;
    m.levelData = &level;
    PerkAccuracy perk;
    content::LeftSide().slot1.Perk = &perk;
    content::RightSide().slot1.Perk = &perk;
    int offers = 0;
    auto sub = Player::offerSaveMeEvent.Subscribe([&] { ++offers; });
    Load("StoryGame");
    Press(eng::Key::X);
    Kill(Side::left);
    sub.Reset();
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(m.IsPlayerWon());
    EXPECT_EQ(content::LeftSide().slot1.Perk, nullptr);
    EXPECT_EQ(content::RightSide().slot1.Perk, &perk);
    EXPECT_EQ(Played("game over"), 1);
    EXPECT_TRUE(PlayerOf(Side::left).isFinished);
}

TEST_F(StartupTest, CoopMatchHasNoArenaSoNobodySpawns) {
    content::TheMatchSetup().mode = GameMode::coop;
    Level::instance.Reset();
    Load("VsGame");
    EXPECT_FALSE(Level::instance);
    Press(eng::Key::X);
    EXPECT_FALSE(PlayerOf(Side::left).currentFighter);
}

}  // namespace
}  // namespace cd::testing
