// What the menus do with broken content: no versus arena, a scene name nobody registered, a
// fighter without a portrait. Each logs a clear error line and the game stays playable. And
// the scenes as built have no such line for a lost wire between a screen and its buttons.
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "content/arenas/arena_list.h"
#include "content/fighters/fighter_cards.h"
#include "content/fighters/roster.h"
#include "core/match_setup.h"
#include "menu_fixture.h"
#include "platform/log.h"
#include "support/expect_errors.h"
#include "ui/fight_button.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class MenuFaultsTest : public MenuTest {
  protected:
    MenuFaultsTest() {
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~MenuFaultsTest() override { eng::Log::SetSink({}); }

    std::vector<std::string> errors;
};

TEST_F(MenuFaultsTest, EveryMenuAndMatchSceneLoadsWithNoMissingLink) {
    for (const char* name : {"MainMenu", "VsGame", "StoryGame"}) {
        SCOPED_TRACE(name);
        errors.clear();
        Load(name);
        EXPECT_THAT(errors, Not(Contains(HasSubstr("missing link"))));
    }
}

TEST_F(MenuFaultsTest, NoArenaLogsAndTheVersusRoadStillPlays) {
    testing_support::ExpectErrors noPicker("arena list is empty");
    testing_support::ExpectErrors noVersus("no versus arena");
    testing_support::ExpectErrors noStory("no arena named");
    struct EmptyArenas {
        cd::content::ArenaList kept = std::exchange(cd::content::Arenas(), {});
        ~EmptyArenas() { cd::content::Arenas() = std::move(kept); }
    } empty;
    cd::content::TheMatch().Reset();
    EXPECT_THAT(errors, Contains(HasSubstr("no versus arena is registered")));
    LoadVsSetup();
    EXPECT_THAT(errors, Contains(HasSubstr("the arena list is empty")));

    scene().FindFirst<cd::FightButton>(true)->ON_CLICK();
    Step(120);
    ASSERT_EQ(scene().name(), "VsGame");
    Tap(eng::Key::Escape);
    Click("PauseScreen", "Quit");
    Step(29);
    EXPECT_EQ(scene().name(), "MainMenu");
    EXPECT_TRUE(Shown("VsSetup"));
}

TEST_F(MenuFaultsTest, AnUnregisteredMatchSceneLogsAndTheMenuStaysUsable) {
    testing_support::ExpectErrors expect("cannot load scene");
    LoadVsSetup();
    auto* fight = scene().FindFirst<cd::FightButton>(true);
    fight->targetSceneName = "NoSuchArena";
    fight->ON_CLICK();
    Step();
    EXPECT_EQ(scene().name(), "MainMenu");
    EXPECT_THAT(errors, Contains(HasSubstr("cannot load scene \"NoSuchArena\"")));
    Tap(eng::Key::Escape);
    EXPECT_TRUE(Shown("TitleScreen")) << "the menu still answers";
}

TEST_F(MenuFaultsTest, AFighterWithoutAPortraitLogsAndShowsAPlainTile) {
    testing_support::ExpectErrors expect("has no portrait");
    cd::content::FighterRoster roster;
    cd::content::FighterDefinition kid = *cd::content::Roster().Find("CrateKid");
    kid.portrait = "no_such_picture";
    roster.Add(kid);

    const cd::FighterCards cards = cd::content::CardsOf(roster);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].portrait, nullptr);
    EXPECT_TRUE(cards[0].IsUnlocked()) << "still a fighter the player may pick";
    EXPECT_THAT(errors, Contains(HasSubstr("fighter \"CrateKid\" has no portrait")));
}

}  // namespace
