/*
 * Builds the result screens that end a match, one for versus and one for story. Both go through
 * Result, which lays out the shared window and fills in the fields common to the two screen
 * components; each template then adds its own title, portraits and lost perks. The builders mostly
 * hand the component pointers to its widgets and to the match's values, for it to use once the
 * match is over. Result has to run first, because the later steps use the panel and the content it
 * sets up.
 */
#include "content/screens/game_over.h"

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/bosses/boss_cast.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "content/match_finale.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/side_colour.h"
#include "content/screens/kit/side_marker.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "content/screens/lost_perks.h"
#include "content/screens/unlocked_panel.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "ui/game_over_screen.h"
#include "ui/game_over_screen_story.h"
#include "ui/menu_buttons.h"

namespace cd::content {
namespace {

// Serves versus twice, as the first colour of the backing images and as the screen's
// backingColour, so the two stay equal.
const eng::Color kPortraitBacking = Palette::kLightGrey.WithAlpha(0.12f);

// What both result screens share: the dimmed arena, an opaque panel with the title line and
// the coins, and the two buttons below it.
struct ResultLayout {
    eng::Entity* panel;
    eng::Entity* title;
    eng::UIButton* replay;
    eng::UIButton* mainMenu;
    eng::UIButton* watchAgain;
};

// Takes the base class so that it can serve both screens. The title comes back as a bare rect
// because versus puts a localised label on it and story a plain one. The pointers returned are to
// parts of root's tree and last no longer than it does.
ResultLayout Result(eng::Entity& root, GameOverScreen& screen) {
    eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kResult);
    // Dims the arena and keeps touches off the game's buttons underneath.
    Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.55f));
    // Opaque, so the result never competes with the arena behind.
    eng::Entity& panel = Kit::Rect(content, "Panel", {.size = {560, 380}});
    Kit::Face(panel, nullptr, Palette::kOutline);
    eng::Entity& title = Kit::Rect(panel, "Title", {.at = {0, 150}, .size = {540, 50}});
    eng::Entity& coins = Kit::Rect(panel, "Coins", {.at = {0, -125}, .size = {300, 40}});

    const Kit::TextLook caption{.size = 30, .color = Palette::kOutline};
    // The buttons sit at -265, 0 and 265, and at 240 wide that leaves 25 between them. Their top
    // edge is at -209, 19 below the panel's lower edge at -190.
    eng::UIButton& replay = Kit::Button(content, "Replay", {.at = {0, -245}, .size = {240, 72}},
                                        Palette::kGold, caption, "game_over_replay", "Play again");
    screen.replayBtn = &replay.entity().AddComponent<ReplayButton>();
    // It goes back to the mode's set-up screen, so it says so.
    eng::UIButton& mainMenu =
        Kit::Button(content, "MainMenu", {.at = {-265, -245}, .size = {240, 72}},
                    Palette::kLightGrey, caption, "common_back", "Back");
    screen.mainMenuBtn = &mainMenu.entity().AddComponent<MainMenuButton>();
    eng::UIButton& watchAgain =
        Kit::Button(content, "WatchAgain", {.at = {265, -245}, .size = {240, 72}},
                    Palette::kLightGrey, caption, "game_over_watch_again", "Watch again");
    screen.watchAgainBtn = &watchAgain.entity().AddComponent<WatchAgainButton>();

    screen.firstFocus = replay.GetComponent<eng::UIFocusable>();
    screen.contentTr = &content;
    screen.coinsIncText = &Kit::Label(coins, {.size = 32, .color = Palette::kGold});
    // Addresses, not copies: the screen sees the coins and the set-up as they stand when it reads
    // them, not as they were when it was built.
    screen.matchCoinsAmountRef = &MatchCoinsAmount();
    screen.matchSetup = &TheMatchSetup();
    screen.showAfterEvent = &MatchFinale::doneEvent();
    AddDoubleCoins(content, {0, -322});
    return {&panel, &title, &replay, &mainMenu, &watchAgain};
}

}  // namespace

const eng::Template& VsGameOverTemplate() {
    static eng::Template t{
        "GameOverScreen", [](eng::Entity& root) {
            auto& screen = root.AddComponent<GameOverScreenPvp>();
            const ResultLayout result = Result(root, screen);
            eng::Entity& panel = *result.panel;
            Kit::LocalisedLabel(*result.title, {.size = 40, .color = Palette::kGold},
                                "game_over_score", "Score");
            // The localiser comes with the localised label made just above, so this cannot move
            // ahead of it.
            screen.winnerText = result.title->GetComponent<TextLocaliserUI>();
            for (Side side : {Side::left, Side::right}) {
                const bool left = side == Side::left;
                // At 170 wide, the backings run from 65 to 235 on either side of the centre,
                // inside the panel's half width of 280.
                const float x = left ? -150.0f : 150.0f;
                eng::Entity& backing = Kit::Rect(panel, left ? "LeftBacking" : "RightBacking",
                                                 {.at = {x, 40}, .size = {170, 170}});
                (left ? screen.leftBacking : screen.rightBacking) =
                    &Kit::Image(backing, nullptr, kPortraitBacking);
                // A child of the backing, 120 by 150 inside 170 by 170, so the side's colour shows
                // round it: 25 at the sides, 10 above and below.
                eng::Entity& portrait = Kit::Rect(backing, left ? "LeftPortrait" : "RightPortrait",
                                                  {.size = {120, 150}});
                eng::Entity& score = Kit::Rect(panel, left ? "LeftScore" : "RightScore",
                                               {.at = {x, -70}, .size = {160, 70}});
                (left ? screen.leftPortrait : screen.rightPortrait) =
                    &Kit::Image(portrait, nullptr);
                (left ? screen.leftScoreText : screen.rightScoreText) =
                    &Kit::Label(score, {.size = 64, .color = Kit::SideColour(side)});
                // Under the portrait's outer corner: which side is which, past the colour.
                const eng::Vec2 outer{left ? 0.0f : 1.0f, 1};
                Kit::SideMarkerImage(portrait, side,
                                     {.anchor = outer, .at = {0, 0}, .size = {40, 40}});
            }
            Kit::Label(Kit::Rect(panel, "Dash", {.at = {0, -70}, .size = {60, 70}}), {.size = 64},
                       "-");
            // Passed by address as well, so points scored after the screen was built still count
            // in what it shows.
            screen.leftFighterRef = &Values(Side::left).fighter;
            screen.rightFighterRef = &Values(Side::right).fighter;
            screen.leftScoreRef = &Values(Side::left).score;
            screen.rightScoreRef = &Values(Side::right).score;
            screen.portraitOf = &PortraitOf;
            // Half strength, so a fighter dressed in its side's colour still stands out.
            screen.leftColour = Kit::SideColour(Side::left).WithAlpha(0.45f);
            screen.rightColour = Kit::SideColour(Side::right).WithAlpha(0.45f);
            screen.backingColour = kPortraitBacking;
            // At 455 from the centre the perks stand outside the panel. This needs contentTr,
            // which Result has set by now.
            for (Side side : {Side::left, Side::right})
                AddLostPerks(*screen.contentTr, side, {side == Side::left ? -455.0f : 455.0f, 40},
                             screen.openedEvent);
        }};
    return t;
}

const eng::Template& StoryGameOverTemplate() {
    static eng::Template t{
        "GameOverScreen", [](eng::Entity& root) {
            auto& screen = root.AddComponent<GameOverScreenStory>();
            const ResultLayout result = Result(root, screen);
            screen.titleText = &Kit::Label(*result.title, {.size = 48,
                                                           .color = Palette::kGold,
                                                           .outline = Palette::kOutline,
                                                           .outlinePx = 4});
            // The boss just fought, in its arena's light.
            eng::Entity& boss =
                Kit::Rect(*result.panel, "Boss", {.at = {0, 10}, .size = {200, 200}});
            // The sprite is picked once, while the screen is being built, so the right side's
            // fighter must already be the boss by then. Versus differs: it keeps a pointer to the
            // fighter and a function to find the portrait later.
            Kit::Image(boss, nullptr).sprite =
                Bosses().PortraitOf(Values(Side::right).fighter.value);
            screen.replayButton = result.replay->GetComponent<eng::UIRect>();
            screen.mainMenuButton = result.mainMenu->GetComponent<eng::UIRect>();
            screen.watchAgainButton = result.watchAgain->GetComponent<eng::UIRect>();
            const UnlockedPanel panel = AddUnlockedPanel(root);
            // Only the left side gets lost perks here, since the right side is the boss.
            AddLostPerks(*screen.contentTr, Side::left, {-455, 40}, screen.openedEvent);
            screen.unlockedAnim = panel.anim;
            screen.unlockedPortrait = panel.portrait;
            // Finds the fighter in the roster by the name in its stats. A name the roster does not
            // hold gives a null sprite instead of reading a definition that is not there.
            screen.portraitOf = [](const FighterStats& stats) -> const eng::Sprite* {
                const FighterDefinition* fighter = Roster().Find(stats.name);
                return fighter ? Art::Sprite(fighter->portrait) : nullptr;
            };
        }};
    return t;
}

}  // namespace cd::content
