// The start of the game: the start-up scene's choice and the first story fight's set-up.
#include <gtest/gtest.h>

#include "content/arenas/arena_list.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "content/match_scenes.h"
#include "core/first_fight_setup.h"
#include "core/level.h"
#include "core/level_data.h"
#include "core/loading_screen.h"
#include "core/privacy_manager.h"
#include "match_test_fixture.h"
#include "perks/perk_base.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace cd::testing {
namespace {

using StartupTest = MatchTest;

// Checks what the start of the game leaves behind by loading scenes and reading the shared match
// assets afterwards. The tests cover the start-up scene's choice of where to go, the component
// that prepares the first story fight, a story death with no advert set up, and a co-op match that
// gets no arena. State is put in place before each load, because building the scene is what reads
// it.
TEST_F(StartupTest, StartupGoesToTheIntroOnTheFirstRunAndToTheMenuLater) {
    // Set to true first, so the check after the load sees it being cleared.
    content::TheMatchSetup().hadPreviousGame = true;
    PrivacyManager::AcceptPolicy();  // given on an earlier start
    Load(kStartupScene);
    EXPECT_EQ(scene().name(), "IntroNarrative");
    EXPECT_FALSE(content::TheMatchSetup().hadPreviousGame) << "the menu opens on its title";

    // From here only the choice is asked for; no second scene is loaded.
    eng::Settings::Instance().SetInt("isIntroNarrativePassed", 1);
    EXPECT_STREQ(LoadingScreen::NextScene(), "MainMenu");
}

TEST_F(StartupTest, FirstFightSetsUpAStoryMatchWithoutPerks) {
    BossLevelData level;
    level.levelInst = content::Arenas().TemplateNamed("FirstArena");
    level.bossInst = content::Roster().TemplateNamed("Brick");
    PerkAccuracy perk;
    MatchSetup& m = content::TheMatchSetup();
    // Everything the set-up must change starts out wrong: both flags are down and each side holds
    // a perk, in different slots. A set-up that skipped a side would fail below.
    m.leftCanFight = m.rightCanFight = false;
    content::Values(Side::left).perks.slots[1].Perk = &perk;
    content::Values(Side::right).perks.slots[2].Perk = &perk;
    // The builder captures the level and the setup by reference, so the scene has to be loaded
    // while this test's locals are alive.
    eng::Runtime::RegisterScene("TestFirstFight", [&](eng::Scene& s) {
        s.Instantiate(
            [&](eng::Entity& e) {
                auto& f = e.AddComponent<FirstFightSetup>();
                f.matchSetup = &m;
                f.bossLevelData = &level;
                f.playerFighterRef = &content::Values(Side::left).fighter;
                f.playerFighterInst = content::Roster().TemplateNamed("CrateKid");
                f.bossFighterRef = &content::Values(Side::right).fighter;
                f.perkSlots = {&content::Values(Side::left).perks,
                               &content::Values(Side::right).perks};
            },
            "FirstFightSetup");
    });
    // The test scene is only a stepping stone: the steps inside Load are enough for the set-up to
    // move on to the story scene.
    Load("TestFirstFight");
    EXPECT_EQ(scene().name(), "StoryGame");
    EXPECT_EQ(m.mode, GameMode::story);
    EXPECT_EQ(m.levelData, &level);
    EXPECT_EQ(content::Values(Side::right).fighter.value, level.bossInst);
    EXPECT_TRUE(m.CanFight());
    EXPECT_EQ(content::Values(Side::left).perks.slots[1].Perk, nullptr);
    EXPECT_EQ(content::Values(Side::right).perks.slots[2].Perk, nullptr);
    // The story scene builds the level's arena and has one person's side only.
    EXPECT_TRUE(Level::instance());
    EXPECT_EQ(scene().FindAll<Player>().size(), 1u);
}

TEST_F(StartupTest, StoryDeathWithoutAnAdvertLosesTheMatchAtOnce) {
    BossLevelData level;
    level.levelInst = content::Arenas().TemplateNamed("FirstArena");
    MatchSetup& m = content::TheMatchSetup();
    m.mode = GameMode::story;
    m.levelData = &level;
    PerkAccuracy perk;
    content::Values(Side::left).perks.slots[0].Perk = &perk;
    // The boss side holds the same perk, so the checks can tell the person's loss from a wipe of
    // both sides.
    content::Values(Side::right).perks.slots[0].Perk = &perk;
    int offers = 0;
    auto sub = Player::offerSaveMeEvent().Subscribe([&] { ++offers; });
    Load("StoryGame");
    Press(eng::Key::X);
    Kill(Side::left);
    sub.Reset();
    // The match is already lost after the single step inside Kill, with no offer in between.
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(m.IsPlayerWon());
    EXPECT_EQ(content::Values(Side::left).perks.slots[0].Perk, nullptr);
    EXPECT_EQ(content::Values(Side::right).perks.slots[0].Perk, &perk);
    EXPECT_EQ(Played("game over"), 1);
    EXPECT_TRUE(PlayerOf(Side::left).isFinished);
}

TEST_F(StartupTest, CoopMatchHasNoArenaSoNobodySpawns) {
    // The versus scene is loaded by name, so the mode can disagree with it; the mode decides that
    // no arena is built.
    content::TheMatchSetup().mode = GameMode::coop;
    Load("VsGame");
    EXPECT_FALSE(Level::instance());
    // The join key is pressed as usual, but without an arena no fighter comes of it.
    Press(eng::Key::X);
    EXPECT_FALSE(PlayerOf(Side::left).currentFighter);
}

}  // namespace
}  // namespace cd::testing
