// The menu's screens: the title on the first visit, the mode's set-up screen on a return, each
// mode's own buttons, the Fight button, the pick window, the stat icons and the arena picker.
#include <gtest/gtest.h>

#include "content/arenas/arena_list.h"
#include "content/fighters/fighter_cards.h"
#include "core/match_setup.h"
#include "menu_fixture.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_image.h"
#include "ui/char_select_item.h"
#include "ui/character_pick_window.h"
#include "ui/fight_button.h"
#include "ui/fighter_pick_group.h"
#include "ui/level_selector.h"
#include "ui/stat_info_ui.h"

namespace {

using cd::Side;
using cd::content::TheMatchSetup;
using cd::content::Values;

using MainMenuTest = MenuTest;

// The first load offers the title, and choosing Versus records the mode in the match setup. That
// record outlives the scene, so the second load opens the mode's set-up screen directly.
TEST_F(MainMenuTest, FirstVisitShowsTheTitleAndAReturnReopensTheModePlayed) {
    Load("MainMenu");
    EXPECT_TRUE(Shown("TitleScreen"));
    EXPECT_FALSE(Shown("VsSetup"));
    EXPECT_EQ(Focused(), "Versus") << "focused from the first frame";
    Tap(eng::Key::Enter);
    EXPECT_FALSE(Shown("TitleScreen")) << "hidden once its close has played";
    EXPECT_TRUE(Shown("VsSetup"));
    EXPECT_EQ(TheMatchSetup().mode, cd::GameMode::vs);
    EXPECT_TRUE(TheMatchSetup().hadPreviousGame);

    Load("MainMenu");
    EXPECT_FALSE(Shown("TitleScreen"));
    EXPECT_TRUE(Shown("VsSetup"));
    Tap(eng::Key::Escape);
    EXPECT_TRUE(Shown("TitleScreen")) << "Escape on a set-up screen goes back";
    EXPECT_FALSE(Shown("VsSetup"));
}

TEST_F(MainMenuTest, EachModeOpensItsOwnSetUpWhosePickAndBackButtonsWork) {
    // Each case names the title button, the screen it must open and the screen it must leave
    // hidden.
    struct Case {
        const char* modeButton;
        const char* setup;
        const char* other;
    };
    for (const Case& c :
         {Case{"Versus", "VsSetup", "StorySetup"}, Case{"Story", "StorySetup", "VsSetup"}}) {
        SCOPED_TRACE(c.setup);
        // Without the reset, the second round would find the mode played in the first and open its
        // set-up screen, not the title whose button is clicked next.
        cd::content::TheMatch().Reset();
        Load("MainMenu");
        Click("TitleScreen", c.modeButton);
        Step(20);
        EXPECT_TRUE(Shown(c.setup));
        EXPECT_FALSE(Shown(c.other)) << "another mode's button opens another screen";
        EXPECT_FALSE(Shown("TitleScreen"));

        Click(c.setup, "ChangeFighter");
        Step(20);
        EXPECT_TRUE(Shown("CharacterPick"));
        // The pick window has to be closed before the set-up screen's own Back button is used.
        Tap(eng::Key::Escape);
        EXPECT_FALSE(Shown("CharacterPick"));

        Click(c.setup, "Back");
        Step(20);
        EXPECT_TRUE(Shown("TitleScreen")) << "every set-up screen's back button reopens the title";
        EXPECT_FALSE(Shown(c.setup));
    }
}

TEST_F(MainMenuTest, FightStaysDisabledWhileASideHasALockedFighter) {
    // The stats carry a name of their own, so that they match no unlocked roster fighter.
    cd::FighterStats lockedStats;
    lockedStats.name = "TestLocked";
    eng::Template lockedFighter{"TestLocked", [](eng::Entity&) {}};
    LoadVsSetup();
    auto* fight = scene().FindFirst<cd::FightButton>(true);
    Step();
    EXPECT_TRUE(fight->myButton->interactable) << "both sides start on unlocked fighters";

    // The right side shows a fighter the roster does not unlock.
    auto* right = scene().FindAll<cd::FighterPickGroup>(true).back();
    // The locked card is added to a local copy, which leaves the shared roster cards unchanged.
    // The group gets the address of this copy, so it must stay alive while the group is stepped.
    cd::FighterCards cards = cd::content::RosterCards();
    cards.push_back({&lockedFighter, &lockedStats, nullptr, 1});
    right->fighterStorage = &cards;
    Values(Side::right).fighter.value = &lockedFighter;
    Step();
    // The side's flag and the button both follow the changed fighter within one step.
    EXPECT_FALSE(TheMatchSetup().rightCanFight);
    EXPECT_FALSE(fight->myButton->interactable);
    // The handler is called directly, past the disabled button, so it must refuse by itself: no
    // scene is loaded and no report is sent.
    fight->ON_CLICK();
    Step();
    EXPECT_EQ(scene().name(), "MainMenu");
    EXPECT_TRUE(analytics.reports().empty());
}

TEST_F(MainMenuTest, ASideLeftHoldingABossGetsARosterFighterWhenTheSetupShowsAgain) {
    LoadVsSetup();
    cd::FighterPickGroup* right = nullptr;
    // The group is picked by its side, so the test does not depend on the order in which the scene
    // lists the groups.
    for (auto* group : scene().FindAll<cd::FighterPickGroup>(true))
        if (group->side == Side::right) right = group;
    ASSERT_NE(right, nullptr);
    eng::Template boss{"TestBoss", [](eng::Entity&) {}};
    // The fighter is changed while the group is inactive, because the case under test is a group
    // that is shown again and finds a boss in its reference.
    right->entity().SetActive(false);
    Values(Side::right).fighter.value = &boss;  // what the story set-up leaves on the right
    right->entity().SetActive(true);
    Step();
    // The template made here has no roster card, so a card being found means the boss was
    // replaced. Which roster fighter takes its place is left open.
    EXPECT_NE(cd::CardOf(cd::content::RosterCards(), Values(Side::right).fighter.value), nullptr);
    EXPECT_TRUE(TheMatchSetup().rightCanFight);
}

TEST_F(MainMenuTest, FightReportsTheGameStartAndLoadsTheMatch) {
    LoadVsSetup();
    scene().FindFirst<cd::FightButton>(true)->ON_CLICK();
    Step();
    EXPECT_EQ(scene().name(), "VsGame");
    auto starts = analytics.Named("game_start");
    ASSERT_EQ(starts.size(), 1u);
    // The whole parameter set is compared, so an extra or a missing entry fails as well as a wrong
    // value. The expected names come from the shared match state, which still holds the choices
    // after the scene change.
    const cd::AnalyticsParams expected{{"mode", std::string("vs")},
                                       {"left_char", Values(Side::left).fighter.value->name},
                                       {"right_char", Values(Side::right).fighter.value->name},
                                       {"vs_level", TheMatchSetup().vsLevelInst->name}};
    EXPECT_EQ(starts[0].params, expected);
}

TEST_F(MainMenuTest, GameStartParametersFollowTheMode) {
    cd::MatchSetup setup;
    // The parameters are computed from a setup passed in, so a local one is enough and no scene is
    // loaded.
    cd::BossLevelData level;
    level.bossName = "Fox";
    setup.levelData = &level;
    setup.mode = cd::GameMode::story;
    EXPECT_EQ(cd::FightButton::GameStartParams(setup).at("story_boss"),
              cd::AnalyticsValue(std::string("Fox")));
    EXPECT_FALSE(cd::FightButton::GameStartParams(setup).contains("vs_level"));
    // The boss level stays set from the story case, so its absence from a co-op start must come
    // from the mode and not from a missing level.
    setup.mode = cd::GameMode::coop;
    EXPECT_EQ(cd::FightButton::GameStartParams(setup).size(), 3u)
        << "a co-op start carries the mode and the two fighters only";
}

TEST_F(MainMenuTest, ThePickWindowLeavesOneItemSelected) {
    LoadVsSetup();
    const auto& fighters = cd::content::RosterCards();
    // The sides get different fighters, so opening the window for the right and then for the left
    // has to move the selection. An item left selected from the first opening would make the count
    // 2.
    Values(Side::left).fighter.value = fighters[0].fighter;
    Values(Side::right).fighter.value = fighters[1].fighter;
    auto* window = scene().FindFirst<cd::CharacterPickWindow>(true);
    Click("RightPick", "ChangeFighter");
    Step(19);
    Tap(eng::Key::Escape);  // the window covers the other side's button
    Click("LeftPick", "ChangeFighter");
    Step(19);
    int selected = 0;
    for (cd::CharSelectItem* item : window->charItems) selected += item->IsSelected();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(window->currentItem->card.fighter, fighters[0].fighter);

    // Picking the other fighter writes the left side's reference, and the window stays open.
    window->charItems[1]->ON_CLICK();
    Step();
    // The right side already holds this fighter, so the pick also shows that both sides may choose
    // the same one.
    EXPECT_EQ(Values(Side::left).fighter.value, fighters[1].fighter);
    EXPECT_TRUE(window->IsShown());
    // The count is taken again because the pick must deselect the earlier item as well as select
    // the new one.
    selected = 0;
    for (cd::CharSelectItem* item : window->charItems) selected += item->IsSelected();
    EXPECT_EQ(selected, 1);
}

TEST_F(MainMenuTest, ALockedItemChangesNothing) {
    cd::FighterStats lockedStats;
    lockedStats.name = "TestLocked";
    LoadVsSetup();
    auto* window = scene().FindFirst<cd::CharacterPickWindow>(true);
    Click("LeftPick", "ChangeFighter");
    Step(19);
    const eng::Template* before = Values(Side::left).fighter.value;
    cd::CharSelectItem* item = window->charItems.back();
    // The item is made locked by pointing its card at local stats. The saved card is put back
    // straight after the click, so the item does not keep a pointer to an object that ends with
    // the test.
    const cd::FighterCard card = item->card;
    item->card.stats = &lockedStats;
    item->ON_CLICK();
    item->card = card;
    EXPECT_EQ(Values(Side::left).fighter.value, before);
}

// The amount given to Init, with the numbers of full and half icons expected from it.
struct StatCase {
    float amount;
    int full, half;
};

class StatIcons : public MenuTest, public testing::WithParamInterface<StatCase> {};

TEST_P(StatIcons, WholeUnitsAreFullIconsAndAFractionIsAHalf) {
    Load("MainMenu");
    auto* stat = scene().FindFirst<cd::StatInfoUI>(true);
    // If the first call's icons stayed, the case 2.5 would count 9 full icons instead of 2.
    stat->Init(7);  // replaced, not added to
    stat->Init(GetParam().amount);
    Step();
    int full = 0, half = 0;
    // Icons are told apart by their sprite, and each match adds 1. An icon with any other sprite
    // enters neither count.
    for (eng::Entity* icon : stat->amountHolderTr->children()) {
        const eng::Sprite* s = icon->GetComponent<eng::UIImage>()->sprite;
        full += s == stat->fullIcon;
        half += s == stat->halfIcon;
    }
    EXPECT_EQ(full, GetParam().full);
    EXPECT_EQ(half, GetParam().half);
}

// The case 2.1 shows that the fraction is not rounded to the nearest half: a tenth already gives a
// half icon, just as 0.5 does. Whole amounts give none, and zero gives no icons of either kind.
INSTANTIATE_TEST_SUITE_P(Amounts, StatIcons,
                         testing::Values(StatCase{2.5f, 2, 1}, StatCase{2.1f, 2, 1},
                                         StatCase{3, 3, 0}, StatCase{0, 0, 0}));

TEST_F(MainMenuTest, TheArenaPickerWrapsAtBothEnds) {
    Load("MainMenu");
    auto* picker = scene().FindFirst<cd::LevelSelector>(true);
    const auto levels = cd::content::Arenas().VsLevels();
    // With two arenas, previous and next would lead to the same one, and the test could not tell
    // the directions apart. With three, previous from index 0 must give index 2, and next from
    // there index 0.
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ(TheMatchSetup().vsLevelInst, levels.front().levelInst);
    picker->ON_CLICK_PREVIOUS();
    EXPECT_EQ(TheMatchSetup().vsLevelInst, levels.back().levelInst);
    EXPECT_EQ(picker->levelIconImg->sprite, levels.back().icon);
    picker->ON_CLICK_NEXT();
    EXPECT_EQ(TheMatchSetup().vsLevelInst, levels.front().levelInst);
}

TEST_F(MainMenuTest, AnEmptyArenaListLogsAndKeepsTheMatchsArena) {
    Load("MainMenu");
    auto* picker = scene().FindFirst<cd::LevelSelector>(true);
    const eng::Template* arena = TheMatchSetup().vsLevelInst;
    // Only the picker's own list is emptied. With no entries there is no index to wrap to, so the
    // click must leave the chosen arena as it was.
    picker->levels.clear();
    picker->ON_CLICK_NEXT();
    EXPECT_EQ(TheMatchSetup().vsLevelInst, arena);
}

}  // namespace

namespace {

// Where the platform lets the game close itself, the title has Quit and Escape asks first.
TEST_F(MenuTest, EscapeOnTheTitleAsksBeforeQuitting) {
    int quits = 0;
    // The handler is set before the menu loads, because the title has its Quit button only where a
    // way to quit exists. It counts the calls in place of closing anything.
    runtime().quit = [&quits] { ++quits; };
    Load("MainMenu");
    ASSERT_NE(scene().FindEntity("TitleScreen")->FindChild("QuitButton"), nullptr);
    Tap(eng::Key::Escape);
    ASSERT_TRUE(Shown("Quit"));
    EXPECT_EQ(Focused(), "Close") << "keep playing has the focus";
    Tap(eng::Key::Escape);
    EXPECT_FALSE(Shown("Quit"));
    EXPECT_TRUE(Shown("TitleScreen"));
    // Escape opens the question again and Enter presses the focused Close, so the count stays 0.
    // In the next round, Right first moves the focus to the button that quits.
    Tap(eng::Key::Escape);
    Tap(eng::Key::Enter);
    EXPECT_EQ(quits, 0) << "Escape then Enter keeps playing";
    EXPECT_FALSE(Shown("Quit"));
    Tap(eng::Key::Escape);
    Tap(eng::Key::Right);
    Tap(eng::Key::Enter);
    EXPECT_EQ(quits, 1);
    // The handler refers to the local counter, so it is removed before that counter goes out of
    // scope.
    runtime().quit = nullptr;
}

// No quit handler is installed here, so the title has no Quit button and Escape has nothing to
// ask.
TEST_F(MenuTest, NoWayOutWhereTheGameCannotCloseItself) {
    Load("MainMenu");
    EXPECT_EQ(scene().FindEntity("TitleScreen")->FindChild("QuitButton"), nullptr);
    Tap(eng::Key::Escape);
    EXPECT_FALSE(Shown("Quit"));
    EXPECT_TRUE(Shown("TitleScreen"));
}

}  // namespace
