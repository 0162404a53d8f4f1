/*
 * Builds the menu scene's backdrop, the title screen and the two set-up screens, versus and story.
 * The title and the set-ups begin with Kit::Window, which supplies the canvas, the animation and
 * the content entity that the helpers here fill. Widgets are not handed each other's choices: they
 * get pointers to the shared TheMatchSetup() and Values(side).fighter, which the pick, the arena
 * selector and the Fight button work from. Within a screen the window comes first, then the
 * widgets, then the focus links between them, as each step uses what the one before it made.
 */
#include "content/screens/main_menu.h"

#include "content/arenas/arena_list.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/story_levels.h"
#include "content/fighters/fighter_cards.h"
#include "content/match_assets.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/side_colour.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "content/screens/perk_shop.h"
#include "content/screens/setup_controls.h"
#include "content/screens/story_map.h"
#include "core/scene_names.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "ui/animated_ui_screen.h"
#include "ui/char_pick_button.h"
#include "ui/click_action.h"
#include "ui/fight_button.h"
#include "ui/fighter_pick_group.h"
#include "ui/level_selector.h"
#include "ui/main_menu_logo.h"
#include "ui/main_menu_screen.h"
#include "ui/menu_buttons.h"
#include "ui/mode_select_button.h"
#include "ui/mode_setup_menu_screen.h"
#include "ui/quit_window.h"
#include "ui/upgrade_buttons.h"

namespace cd::content {
namespace {

// Dark text, for the light grey and gold button faces.
const Kit::TextLook kButtonText{.size = 34, .color = Palette::kOutline};
const Kit::TextLook kTitleText{
    .size = 56, .color = Palette::kGold, .outline = Palette::kOutline, .outlinePx = 4};

// The boss whose defeat finishes the story: the last level's.
const FighterStats* LastStoryBoss() {
    // Null when the story has no levels, which also keeps back() from being called on an empty
    // list.
    const StoryChain& story = Story();
    return story.Count() > 0 ? Bosses().StatsOf(story.Levels().back()->bossInst) : nullptr;
}

// Returns the menu component rather than the button, because SetupScreen stores it as the screen's
// `backButton`.
MainMenuButton& BackButton(eng::Entity& content) {
    eng::UIButton& back = Kit::Button(
        content, "Back", {.anchor = {0, 0}, .pivot = {0, 0}, .at = {32, 32}, .size = {220, 72}},
        Palette::kLightGrey, kButtonText, "common_back", "Back");
    return back.entity().AddComponent<MainMenuButton>();
}

// Versus is two people on one screen: the way to arrange their buttons, across from Back.
void SetupControlsOpener(eng::Entity& content) {
    Kit::Button(content, "ButtonLayout",
                {.anchor = {1, 0}, .pivot = {1, 0}, .at = {-32, 32}, .size = {300, 72}},
                Palette::kLightGrey, kButtonText, "controls_setup_title", "Button layout")
        .entity()
        .AddComponent<SetupControlsButton>();
}

// The set-up screen's Fight button, loading the mode's match scene.
eng::UIButton& Fight(eng::Entity& content, const char* matchScene) {
    // Placed the same in both set-ups; they differ in the scene name passed in. The returned
    // button lets the caller fetch its UIFocusable and link it to its neighbours.
    eng::UIButton& fight =
        Kit::Button(content, "Fight", {.at = {0, -230}, .size = {360, 100}}, Palette::kGold,
                    {.size = 48, .color = Palette::kOutline}, "mode_setup_fight", "Fight!");
    auto& button = fight.entity().AddComponent<FightButton>();
    button.targetSceneName = matchScene;
    button.matchSetup = &TheMatchSetup();
    return fight;
}

// The title's mode button and its return from a match are linked where the menu scene puts the
// screens together.
ModeSetupMenuScreen& SetupScreen(eng::Entity& root, eng::Entity& content, GameMode mode,
                                 MainMenuButton& back) {
    // The part both set-ups share. The content must come from Kit::Window on the same root, since
    // the AnimatedUIScreen looked up below is the one Window put there.
    auto& screen = root.AddComponent<ModeSetupMenuScreen>();
    screen.targetMode = mode;
    screen.backButton = &back;
    screen.contentTr = &content;
    screen.matchSetup = &TheMatchSetup();
    screen.animationScreen = root.GetComponent<AnimatedUIScreen>();
    // Filled in for versus as well as for story; null if the story has no levels.
    screen.wizzardBoss = LastStoryBoss();
    return screen;
}

// A side's fighter: who plays it, the portrait, and the button that opens the pick (returned).
eng::UIFocusable* SidePick(eng::Entity& content, Side side) {
    // Mirrored about the centre: the left group sits at x = -400 and the right at x = 400. Names,
    // colour, caption and shared values follow from the side, so the story screen can use the left
    // half alone.
    const bool left = side == Side::left;
    eng::Entity& group = Kit::Rect(content, left ? "LeftPick" : "RightPick",
                                   {.at = {left ? -400.0f : 400.0f, 10}, .size = {300, 420}});
    Kit::LocalisedLabel(Kit::Rect(group, "Player", {.at = {0, 180}, .size = {300, 50}}),
                        {.size = 36, .color = Kit::SideColour(side), .outline = Palette::kOutline},
                        left ? "mode_setup_player_1" : "mode_setup_player_2",
                        left ? "Player 1" : "Player 2");
    eng::Entity& frame = Kit::Rect(group, "Frame", {.at = {0, 30}, .size = {240, 240}});
    Kit::Image(frame, nullptr, Palette::kOutline.WithAlpha(0.85f));
    eng::Entity& portrait = Kit::Rect(frame, "Portrait", {.size = {170, 210}});
    auto& pick = group.AddComponent<FighterPickGroup>();
    pick.fighterStorage = &RosterCards();
    // The same shared fighter value is given to the change button below, so the portrait group and
    // the pick it opens refer to one choice.
    pick.spawnInstanceRef = &Values(side).fighter;
    // No sprite yet: the pick group gets the image to fill in. Until then it is a plain white
    // block, the default colour of Image.
    pick.fighterPortrait = &Kit::Image(portrait, nullptr);
    pick.matchSetup = &TheMatchSetup();
    pick.side = side;
    eng::UIButton& change = Kit::Button(
        group, "ChangeFighter", {.at = {0, -150}, .size = {320, 72}}, Kit::SideColour(side),
        {.size = 26}, "mode_setup_change_fighter", "Change fighter");
    change.entity().AddComponent<CharPickButton>().fighterSpawnRef = &Values(side).fighter;
    // Kit::Button put this component on the entity through FocusFrame, so it is there to be
    // returned. The caller needs it for the links to Fight and to the upgrades.
    return change.GetComponent<eng::UIFocusable>();
}

void ArenaPicker(eng::Entity& content) {
    eng::Entity& box = Kit::Rect(content, "Arena", {.at = {0, 40}, .size = {420, 320}});
    Kit::LocalisedLabel(Kit::Rect(box, "Title", {.at = {0, 130}, .size = {400, 44}}),
                        {.size = 30, .outline = Palette::kOutline}, "level_select_title",
                        "Choose an arena");
    eng::Entity& frame = Kit::Rect(box, "Frame", {.at = {0, 10}, .size = {280, 190}});
    Kit::Image(frame, nullptr, Palette::kOutline);
    // The selector is given the widgets it shows its state in, the icon and the position text,
    // along with the versus arenas to step through. Both arrows call into this one component, so
    // the current arena is kept in a single place.
    auto& selector = box.AddComponent<LevelSelector>();
    selector.matchSetup = &TheMatchSetup();
    selector.levelIconImg = &Kit::Image(Kit::Rect(frame, "Icon", {.size = {260, 169}}), nullptr);
    selector.positionText =
        &Kit::Label(Kit::Rect(box, "Position", {.at = {0, -110}, .size = {200, 36}}), {.size = 26});
    selector.levels = Arenas().VsLevels();
    const eng::Sprite* arrow = Art::Sprite("icon_arrow");
    eng::UIButton& prev =
        Kit::IconButton(box, "Previous", {.at = {-185, 10}, .size = {72, 72}}, arrow);
    // The arrow picture is shared by both buttons; a negative x scale mirrors this one.
    prev.entity().localScale = {-1, 1};  // the arrow points left
    eng::UIButton& next = Kit::IconButton(box, "Next", {.at = {185, 10}, .size = {72, 72}}, arrow);
    // The lambdas hold the selector by reference. It lives on the box, the parent of both arrows,
    // so the arrows must not be moved to an entity that outlasts the box.
    prev.entity().AddComponent<ClickAction>().action = [&selector] {
        selector.ON_CLICK_PREVIOUS();
    };
    next.entity().AddComponent<ClickAction>().action = [&selector] { selector.ON_CLICK_NEXT(); };
}

// The title's way to the settings and the credits windows, side by side along its foot, and
// out of the game where the platform lets a game close itself.
void WindowButtons(eng::Entity& content) {
    // Asked once, so the spacing and the presence of the Quit button agree. With Quit the three
    // buttons stand at x = -320, 0 and 320; without it the two stand at -160 and 160. Either way,
    // 300-unit buttons 320 apart leave a gap of 20.
    const bool quits = CanQuitGame();
    const float step = quits ? 320.0f : 160.0f;
    Kit::Button(content, "SettingsButton", {.at = {-step, -300}, .size = {300, 72}},
                Palette::kLightGrey, kButtonText, "main_menu_settings", "Settings")
        .entity()
        .AddComponent<SettingsWindowOpenButton>();
    Kit::Button(content, "CreditsButton", {.at = {quits ? 0 : step, -300}, .size = {300, 72}},
                Palette::kLightGrey, kButtonText, "main_menu_credits", "Credits")
        .entity()
        .AddComponent<CreditsWindowOpenButton>();
    if (quits)
        Kit::Button(content, "QuitButton", {.at = {step, -300}, .size = {300, 72}},
                    Palette::kLightGrey, kButtonText, "main_menu_quit", "Quit")
            .entity()
            .AddComponent<QuitButton>();
}

}  // namespace

// Canvas order 0 puts it behind the menu screens, which draw at CanvasOrder::kMenu (10). Both
// pictures are Images, so they take no pointer hits.
const eng::Template& MenuBackdropTemplate() {
    static eng::Template t{"MenuBackdrop", [](eng::Entity& root) {
                               Kit::ScreenCanvas(root, 0);
                               Kit::Image(root, Art::Sprite("sky"));
                               eng::Entity& hills = Kit::Fill(root, "Hills", {0, 0}, {0, 0});
                               Kit::Image(hills, Art::Sprite("hills"));
                           }};
    return t;
}

const eng::Template& TitleScreenTemplate() {
    static eng::Template t{
        "TitleScreen", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kMenu);
            eng::Entity& logo = Kit::Rect(content, "Logo", {.at = {0, 215}, .size = {352, 176}});
            // The logo component gets both versions of the picture and the last story boss's stats
            // to choose by. The image itself starts without a sprite.
            auto& mark = logo.AddComponent<MainMenuLogo>();
            mark.logoImg = &Kit::Image(logo, nullptr);
            mark.regularSprite = Art::Sprite("logo");
            mark.finishedSprite = Art::Sprite("logo_finished");
            mark.wizzardBossStats = LastStoryBoss();
            eng::Entity& sparkles = Kit::Rect(logo, "Sparkles", {.at = {0, 70}, .size = {48, 48}});
            Kit::Image(sparkles, Art::Sprite("icon_star"));
            // The star is handed over as an entity, so the logo component has hold of the whole
            // object and not just its picture.
            mark.particles = &sparkles;
            // A plain label: the title has no localisation key and reads the same in each
            // language.
            Kit::Label(
                Kit::Rect(content, "Title", {.at = {0, 90}, .size = {800, 80}}),
                {.size = 72, .color = Palette::kGold, .outline = Palette::kOutline, .outlinePx = 5},
                "Crate Duel");
            // No fallback is passed, so the tagline is empty until its key is found.
            Kit::LocalisedLabel(Kit::Rect(content, "Tagline", {.at = {0, 35}, .size = {900, 40}}),
                                {.size = 28, .outline = Palette::kOutline}, "main_menu_tagline");

            // The component on each mode button carries the GameMode it stands for; the screen
            // below gets both of them in a list. A further mode needs its button added to that
            // list too.
            eng::UIButton& vs =
                Kit::Button(content, "Versus", {.at = {0, -60}, .size = {380, 88}}, Palette::kGold,
                            {.size = 40, .color = Palette::kOutline}, "main_menu_versus", "Versus");
            auto& vsMode = vs.entity().AddComponent<ModeSelectButton>();
            vsMode.mode = GameMode::vs;
            auto* vsFocus = vs.GetComponent<eng::UIFocusable>();
            // Versus is marked as the default focus here and is also given to the screen as
            // `firstFocus`; change both together.
            vsFocus->isDefault = true;
            eng::UIButton& story =
                Kit::Button(content, "Story", {.at = {0, -165}, .size = {380, 88}}, Palette::kGold,
                            {.size = 40, .color = Palette::kOutline}, "main_menu_story", "Story");
            auto& storyMode = story.entity().AddComponent<ModeSelectButton>();
            storyMode.mode = GameMode::story;

            WindowButtons(content);

            // The set-up screens' back buttons are linked where the menu scene puts the
            // screens together.
            auto& screen = root.AddComponent<MainMenuScreen>();
            // Set last because it points at the content and at the mode buttons built above.
            screen.contentTr = &content;
            screen.matchSetup = &TheMatchSetup();
            screen.modeButtons = {&vsMode, &storyMode};
            screen.firstFocus = vsFocus;
        }};
    return t;
}

const eng::Template& VsSetupTemplate() {
    static eng::Template t{
        "VsSetup", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kMenu);
            Kit::LocalisedLabel(Kit::Rect(content, "Title", {.at = {0, 300}, .size = {800, 70}}),
                                kTitleText, "mode_setup_versus_title", "Versus");
            // Both picks come before Fight, as their focusables are the targets of its left and
            // right links.
            eng::UIFocusable* leftPick = SidePick(content, Side::left);
            eng::UIFocusable* rightPick = SidePick(content, Side::right);
            ArenaPicker(content);
            eng::UIButton& fight = Fight(content, scenes::kVsGame);
            // Fight sits below the pickers' line: left and right reach each
            // side's pick.
            auto* fightFocus = fight.GetComponent<eng::UIFocusable>();
            fightFocus->isDefault = true;
            fightFocus->left = leftPick;
            fightFocus->right = rightPick;
            // Down from either pick leads to Fight. Links are one-way, so each direction that
            // should work is set by hand.
            leftPick->down = rightPick->down = fightFocus;
            // Below Fight, one each side: down from Fight, then across.
            auto* leftUpgrades = UpgradeOpenButton(content, Side::left, {-400, -215})
                                     .GetComponent<eng::UIFocusable>();
            auto* rightUpgrades = UpgradeOpenButton(content, Side::right, {400, -215})
                                      .GetComponent<eng::UIFocusable>();
            // Fight has one link down, and it goes to the left upgrades; the right ones are
            // reached from there with right. Up from an upgrades button goes to the pick above it
            // on its own side, not back to Fight.
            fightFocus->down = leftUpgrades;
            leftUpgrades->right = rightUpgrades;
            rightUpgrades->left = leftUpgrades;
            leftUpgrades->up = leftPick;
            rightUpgrades->up = rightPick;
            // The back button is made while the arguments are evaluated, so it exists before the
            // screen component that points to it.
            SetupScreen(root, content, GameMode::vs, BackButton(content));
            SetupControlsOpener(content);
            // Versus with another machine: the online window (screens/online.h) opens on it.
            Kit::Button(content, "Online",
                        {.anchor = {1, 1}, .pivot = {1, 1}, .at = {-32, -32}, .size = {220, 72}},
                        Palette::kLightGrey, kButtonText, "online_title", "Online");
        }};
    return t;
}

const eng::Template& StorySetupTemplate() {
    static eng::Template t{
        "StorySetup", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kMenu);
            Kit::LocalisedLabel(Kit::Rect(content, "Title", {.at = {0, 300}, .size = {800, 70}}),
                                kTitleText, "mode_setup_story_title", "Story mode");
            // The map returns the entity that the set-up screen takes as `yourehereTr`, so it is
            // kept until the screen exists.
            eng::Entity& here = StoryMap(content);
            eng::UIFocusable* pick = SidePick(content, Side::left);
            // The boss card takes the place of a right-hand pick. Its previous and next switches
            // are kept for the screen below.
            const BossCard boss = StoryBossCard(content);
            Kit::Label(Kit::Rect(content, "Versus", {.at = {0, 40}, .size = {200, 90}}), kTitleText,
                       "VS");
            // The same focus pattern as in versus with one side: Fight links left to the pick and
            // down to the upgrades. No right link is set from here.
            auto* fight = Fight(content, scenes::kStoryGame).GetComponent<eng::UIFocusable>();
            fight->isDefault = true;
            fight->left = pick;
            pick->down = fight;
            auto* upgrades = UpgradeOpenButton(content, Side::left, {-400, -215})
                                 .GetComponent<eng::UIFocusable>();
            fight->down = upgrades;
            // Up from the upgrades goes to the pick, so the three form a loop: pick, Fight and
            // upgrades by pressing down, then up to the pick again.
            upgrades->up = pick;
            // SetupScreen fills in what both modes share; the story then adds the map marker and
            // the boss switches, which the versus screen leaves unset.
            auto& screen = SetupScreen(root, content, GameMode::story, BackButton(content));
            screen.yourehereTr = &here;
            screen.switchPrevTr = boss.previous;
            screen.switchNextTr = boss.next;
        }};
    return t;
}

}  // namespace cd::content
