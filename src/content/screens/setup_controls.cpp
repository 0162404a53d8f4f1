/*
 * Builds the screen on which the player arranges the touch buttons, and links it to the buttons
 * that open it. For each side and touch button, Handle makes a movable copy at its authored place
 * and ties it to that button's layout data. The reset button's event then goes to every handle,
 * and the done button's event and focus go to the screen component. LinkSetupControlsButtons runs
 * separately, once the screen and the windows with open buttons exist.
 */
#include "content/screens/setup_controls.h"

#include <vector>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/side_colour.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/touch_layouts.h"
#include "controls/control_position_button.h"
#include "controls/drag_area.h"
#include "controls/setup_controls_screen.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_rect.h"

namespace cd::content {

namespace {

const Kit::TextLook kCaption{.size = 30, .color = Palette::kOutline};

// What the button looks like in the match: a round face in the side's colour for jump and
// shoot, the HUD's slot face for the supershot buttons.
struct HandleLook {
    const eng::Sprite* face;
    eng::Color tint;
    const eng::Sprite* icon;
};

// Jump and shoot differ between the sides by colour; the supershot buttons look the same on both.
HandleLook LookOf(Side side, TouchButton button) {
    switch (button) {
        case TouchButton::jump:
            return {Art::Sprite("touch_idle"), Kit::SideColour(side), Art::Sprite("touch_jump")};
        case TouchButton::shoot:
            return {Art::Sprite("touch_idle"), Kit::SideColour(side), Art::Sprite("touch_shoot")};
        case TouchButton::supershotUse:
            return {Art::Sprite("hud_button_empty"), eng::Color::White(),
                    Art::Sprite("icon_balloon")};
        case TouchButton::supershotSwitch:
            return {Art::Sprite("hud_button_empty"), eng::Color::White(),
                    Art::Sprite("hud_switch")};
    }
    // Reached only by a value outside the cases above, and gives a look without sprites.
    return {};
}

// The handle: its body moves it, the grip at its top right corner resizes it. The grip sits
// half outside the corner, so even the smallest handle keeps a body to move it by.
ControlPositionButton& Handle(eng::Entity& content, Side side, TouchButton button) {
    // Name and place both come from side and button, so each pair gets its own entity.
    eng::Entity& e = Kit::Rect(content, ButtonName(side, button), AuthoredPlace(side, button));
    const HandleLook look = LookOf(side, button);
    Kit::Face(e, look.face, look.tint);
    eng::Entity& icon = Kit::Fill(e, "Icon");
    // Anchors at a quarter and three quarters keep the icon over the middle half of the handle, so
    // it scales along when the handle is resized.
    icon.GetComponent<eng::UIRect>()->SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
    Kit::Image(icon, look.icon);
    // The pivot puts 35% of the grip inside the corner: of its 44, about 15 lie over the handle
    // and 29 outside.
    eng::Entity& grip =
        Kit::Rect(e, "Resize", {.anchor = {1, 1}, .pivot = {0.35f, 0.35f}, .size = {44, 44}});
    Kit::Face(grip, Art::Sprite("touch_resize"), Palette::kGold);

    auto& handle = e.AddComponent<ControlPositionButton>();
    // A pointer to the shared layout data and not a copy, so the data has to outlive the handle.
    handle.dataRef = &LayoutData(side, button);
    handle.positionTrigger = &e.AddComponent<DragArea>();
    // The grip has a drag area of its own, separate from the body's, so that resizing and moving
    // can be told apart.
    handle.sizeTrigger = &grip.AddComponent<DragArea>();
    return handle;
}

// The top edge is 150 down, just below the hint, which starts at 82 and is 60 high and so ends at
// 142.
template <class B>
B& TopButton(eng::Entity& content, const char* name, float x, eng::Color colour, const char* key,
             const char* fallback) {
    return Kit::Button(
               content, name,
               {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .at = {x, -150}, .size = {240, 72}},
               colour, kCaption, key, fallback)
        .entity()
        .AddComponent<B>();
}

}  // namespace

const eng::Template& SetupControlsTemplate() {
    static eng::Template t{
        "SetupControls", [](eng::Entity& root) {
            Kit::ScreenCanvas(root, Kit::CanvasOrder::kSetupControls);
            eng::Entity& content = Kit::Fill(root, "Content");
            // The arena's sky and hills, opaque, so the menu below neither shows nor takes a
            // touch.
            Kit::Face(content, Art::Sprite("sky"));
            Kit::Image(Kit::Fill(content, "Hills"), Art::Sprite("hills"));
            Kit::LocalisedLabel(
                Kit::Rect(
                    content, "Title",
                    {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .at = {0, -16}, .size = {900, 64}}),
                {.size = 48, .color = Palette::kGold, .outline = Palette::kOutline, .outlinePx = 4},
                "controls_setup_title", "Button layout");
            Kit::LocalisedLabel(
                Kit::Rect(
                    content, "Hint",
                    {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .at = {0, -82}, .size = {1100, 60}}),
                {.size = 26, .outline = Palette::kOutline, .wrap = true}, "controls_setup_hint",
                "Drag a button to move it, or drag its corner to resize it.");

            // Collected because the reset event they need belongs to a button that is made only
            // after them.
            std::vector<ControlPositionButton*> handles;
            for (Side side : {Side::left, Side::right})
                for (TouchButton button : kTouchButtons)
                    handles.push_back(&Handle(content, side, button));
            // The buttons come after the handles, so a handle dragged under them never hides
            // the way out.
            auto& reset = TopButton<ResetControlButtons>(
                content, "Reset", -140, Palette::kLightGrey, "controls_setup_reset", "Reset");
            for (ControlPositionButton* handle : handles)
                handle->resetClickEvent = &reset.clickEvent;
            auto& done = TopButton<SetupControlsExitButton>(content, "Done", 140, Palette::kGold,
                                                            "controls_setup_done", "Done");
            // Used twice: as the default focus here, and as the screen's exit focus below.
            auto* doneFocus = done.GetComponent<eng::UIFocusable>();
            doneFocus->isDefault = true;

            auto& screen = root.AddComponent<SetupControlsScreen>();
            screen.contentTr = &content;
            screen.exitClickEvent = &done.clickEvent;
            screen.exitFocus = doneFocus;
        }};
    return t;
}

// Finds only buttons that exist at the time of the call, so build the windows first. Each call
// appends, so passing the same window twice would list its events twice. The screen must have its
// SetupControlsScreen, which is used without a test.
void LinkSetupControlsButtons(eng::Entity& screen, std::initializer_list<eng::Entity*> from) {
    auto& setup = *screen.GetComponent<SetupControlsScreen>();
    for (eng::Entity* e : from)
        for (SetupControlsButton* open : e->GetComponentsInChildren<SetupControlsButton>(true))
            setup.enterClickEvents.push_back(&open->clickEvent);
}

}  // namespace cd::content
