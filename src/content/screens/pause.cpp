/*
 * Builds the pause button and the pause window as one template. The window's buttons each get the
 * component for their job, and PauseScreen, added last, receives pointers to them, to the content
 * and to the shared match setup. Nothing acts here: the code only lays widgets out and wires them
 * together, and the screen and its button components do the rest.
 */
#include "content/screens/pause.h"

#include "content/art/palette.h"
#include "content/match_assets.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "ui/animated_ui_screen.h"
#include "ui/menu_buttons.h"
#include "ui/pause_screen.h"

namespace cd::content {
namespace {

const Kit::TextLook kCaption{.size = 32, .color = Palette::kOutline};

// The button that pauses: a finger's, not the focus's, so the pad's south button keeps jumping.
// It stands beside the HUD's scoreboard plate, clear of the coin balance and of the window.
PauseEnterButton& PauseButton(eng::Entity& root) {
    // The anchor is the middle of the top edge and the pivot the button's upper left corner, so it
    // spans x from 173 to 233 right of the centre and starts 8 units below the top.
    eng::Entity& e =
        Kit::Rect(root, "PauseButton",
                  {.anchor = {0.5f, 1}, .pivot = {0, 1}, .at = {173, -8}, .size = {60, 60}});
    Kit::Face(e, nullptr, Palette::kOutline.WithAlpha(0.7f));
    e.AddComponent<eng::UIButton>();
    auto& enter = e.AddComponent<PauseEnterButton>();
    // Two bars 10 wide at -9 and 9 leave a gap of 8 between them: the pause sign.
    for (float x : {-9.0f, 9.0f})
        Kit::Image(Kit::Rect(e, "Bar", {.at = {x, 0}, .size = {10, 30}}), nullptr, Palette::kWhite);
    return enter;
}

}  // namespace

const eng::Template& PauseTemplate() {
    static eng::Template t{
        "PauseScreen", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow);
            // A child of the root, not of the content, so hiding the content leaves the button in
            // place.
            PauseEnterButton& enter = PauseButton(root);
            Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.6f));
            eng::Entity& panel = Kit::Rect(content, "Panel", {.size = {460, 460}});
            Kit::Face(panel, nullptr, Palette::kDarkBlue);
            Kit::LocalisedLabel(Kit::Rect(panel, "Title", {.at = {0, 170}, .size = {420, 60}}),
                                {.size = 48, .color = Palette::kGold}, "pause_title", "Paused");
            eng::UIButton& resume = Kit::Button(panel, "Resume", {.at = {0, 60}, .size = {340, 80}},
                                                Palette::kGold, kCaption, "pause_resume", "Resume");
            auto& exit = resume.entity().AddComponent<PauseExitButton>();
            auto& replay = Kit::Button(panel, "Restart", {.at = {0, -40}, .size = {340, 80}},
                                       Palette::kLightGrey, kCaption, "pause_restart", "Restart")
                               .entity()
                               .AddComponent<QuickReplayBtn>();
            auto& quit = Kit::Button(panel, "Quit", {.at = {0, -140}, .size = {340, 80}},
                                     Palette::kLightGrey, kCaption, "pause_quit", "Quit to menu")
                             .entity()
                             .AddComponent<PauseQuitToMainMenuButton>();

            auto& screen = root.AddComponent<PauseScreen>();
            screen.contentTr = &content;
            screen.matchSetup = &TheMatchSetup();
            screen.animationScreen = root.GetComponent<AnimatedUIScreen>();
            // The focus starts on Resume, the choice that leaves the match as it is.
            screen.firstFocus = resume.GetComponent<eng::UIFocusable>();
            screen.enterButton = &enter;
            screen.exitButton = &exit;
            screen.quickReplayButton = &replay;
            screen.quitButton = &quit;
        }};
    return t;
}

}  // namespace cd::content
