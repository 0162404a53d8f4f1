/*
 * Builds two hints that share one panel: a short text with a button to close it. HintPanel makes
 * the panel and adds the hint component named by its template argument, then each template sets
 * what is special to its hint. When a hint shows or goes is left to the component.
 */
#include "content/screens/control_hints.h"

#include "content/art/palette.h"
#include "content/match_assets.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "controls/control_tutorials.h"
#include "platform/graphics/ui/ui_focusable.h"

namespace cd::content {

namespace {

// A panel with the hint's text and a "Got it" button, at `at` from the top centre.
template <class Hint>
Hint& HintPanel(eng::Entity& root, int order, float y, const char* key, const char* fallback) {
    Kit::ScreenCanvas(root, order);
    // Hung from the top edge, so a negative y moves it down: -104 puts the panel from 104 to 200
    // below the top.
    eng::Entity& content =
        Kit::Rect(root, "Content",
                  {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .at = {0, y}, .size = {640, 96}});
    Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.9f));
    Kit::LocalisedLabel(
        Kit::Rect(content, "Text",
                  {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .at = {20, 0}, .size = {420, 88}}),
        {.size = 24, .align = eng::TextStyle::Align::Left, .wrap = true}, key, fallback);
    // The button's left edge is at 640 - 16 - 160 = 464, and the text ends at 440, so they stay 24
    // apart.
    eng::UIButton& close = Kit::Button(
        content, "Close",
        {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .at = {-16, 0}, .size = {160, 64}},
        Palette::kGold, {.size = 26, .color = Palette::kOutline}, "tutorial_got_it", "Got it");
    // Any type used as Hint needs contentTr and closeClickEvent. The component is on the root,
    // outside the content it is given, so hiding the content leaves it active.
    auto& hint = root.AddComponent<Hint>();
    hint.contentTr = &content;
    hint.closeClickEvent = &close.clickEvent;
    return hint;
}

}  // namespace

const eng::Template& ChangeControlsHintTemplate() {
    static eng::Template t{"ChangeControlsHint", [](eng::Entity& root) {
                               // Under the scoreboard, over the arena's sky.
                               HintPanel<ChangeControlsTutorial>(
                                   root, Kit::CanvasOrder::kHud, -104, "tutorial_change_controls",
                                   "Buttons in the way? Move and resize them in Settings.")
                                   .matchSetup = &TheMatchSetup();
                           }};
    return t;
}

const eng::Template& GamepadHintTemplate() {
    static eng::Template t{
        "GamepadHint", [](eng::Entity& root) {
            auto& hint =
                HintPanel<GamepadTutorial>(root, Kit::CanvasOrder::kWindow, -24, "tutorial_gamepad",
                                           "Gamepad connected! It controls the left fighter.");
            // The button is found by the name HintPanel gives it, so the two must change together.
            // It takes the default focus, so the gamepad just connected can close the hint.
            hint.contentTr->FindChild("Close")->GetComponent<eng::UIFocusable>()->isDefault = true;
        }};
    return t;
}

}  // namespace cd::content
