/*
 * Builds the window for rebinding the fight controls as a table, with a row for each action and a
 * column for each device. The builder crosses two constant tables into buttons and registers each
 * one with the RebindingPanel as a slot, which ties a press to its device and action. The status
 * line and the reset button go to the same panel, while opening and closing belong to the
 * ControlsWindow on the root.
 */
#include "content/screens/controls.h"

#include <array>
#include <string>

#include "content/art/palette.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "content/screens/rebinding_panel.h"
#include "platform/graphics/ui/ui_focusable.h"

namespace cd::content {
namespace {

using Text = RebindingPanel::Text;

constexpr eng::Vec2 kPanel{1200, 660};
// Column offsets come to -207, 18, 243 and 468. Buttons are 200 wide and headers 215, so a gap of
// 225 leaves 25 between buttons and 10 between headers.
constexpr float kNameX = -455, kFirstColumnX = -207, kColumnGap = 225;
// Rows step down from 110 to 32, -46 and -124. At 70 high the last one ends at -159, just clear of
// the status line, whose top is at -175.
constexpr float kHeaderY = 185, kFirstRowY = 110, kRowGap = 78;
const Kit::TextLook kHeader{.size = 24, .color = Palette::kGold, .wrap = true};
// Two lines where a language's name of an action is long.
const Kit::TextLook kRowName{.size = 26, .align = eng::TextStyle::Align::Left, .wrap = true};
const Kit::TextLook kCap{.size = 30, .color = Palette::kOutline};

// The suffix joined to a row's action names the slot's binding: "Jump" becomes "Jump Left" for the
// left keys but stays "Jump" for a pad, where the device already tells the players apart.
struct Column {
    BindingDevice device;
    const char* suffix;  // the side in the keyboard map's action names
    Text name;
};
const std::array<Column, 4> kColumns = {{
    {BindingDevice::Keyboard, " Left", {"rebind_keys_left", "Left keys"}},
    {BindingDevice::Keyboard, " Right", {"rebind_keys_right", "Right keys"}},
    {BindingDevice::FirstPad, "", {"rebind_pad_1", "Pad 1 (left)"}},
    {BindingDevice::SecondPad, "", {"rebind_pad_2", "Pad 2 (right)"}},
}};

struct Row {
    const char* action;  // the pad map's name; the keyboard map's adds the side
    Text name;
};
// The action strings must match the input maps' names, since they go into the slots; the text
// beside each is what the player reads. A fifth row would land at -202, on top of the status line.
const std::array<Row, 4> kRows = {{
    {"Jump", {"rebind_jump", "Jump / join"}},
    {"Shoot", {"rebind_shoot", "Shoot"}},
    {"Use Supershot", {"rebind_use_supershot", "Supershot"}},
    {"Switch Supershot", {"rebind_switch_supershot", "Switch supershot"}},
}};

// Returns the label so that a caller can keep it, as the builder does with the status line.
eng::UILabel& Localised(eng::Entity& parent, std::string_view name, const Kit::Place& place,
                        const Kit::TextLook& look, const Text& text) {
    return Kit::LocalisedLabel(Kit::Rect(parent, name, place), look, text.key, text.fallback);
}

}  // namespace

const eng::Template& ControlsTemplate() {
    static eng::Template t{
        "Controls", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindowOnWindow);
            Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.6f));
            eng::Entity& panel = Kit::Rect(content, "Panel", {.size = kPanel});
            Kit::Face(panel, nullptr, Palette::kDarkBlue);
            Localised(panel, "Title",
                      {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .at = {0, -20}, .size = {900, 60}},
                      {.size = 46, .color = Palette::kGold}, {"rebind_title", "Keys and pads"});

            // On the content, so a wait ends when the window hides, however it was closed.
            auto& rebinding = content.AddComponent<RebindingPanel>();
            for (std::size_t c = 0; c < kColumns.size(); ++c) {
                const float x = kFirstColumnX + kColumnGap * static_cast<float>(c);
                Localised(panel, kColumns[c].name.fallback,
                          {.at = {x, kHeaderY}, .size = {215, 58}}, kHeader, kColumns[c].name);
            }
            for (std::size_t r = 0; r < kRows.size(); ++r) {
                const float y = kFirstRowY - kRowGap * static_cast<float>(r);
                eng::Entity& line =
                    Kit::Rect(panel, kRows[r].action, {.at = {0, y}, .size = {1160, 70}});
                Localised(line, "Name", {.at = {kNameX, 0}, .size = {250, 70}}, kRowName,
                          kRows[r].name);
                for (std::size_t c = 0; c < kColumns.size(); ++c) {
                    const Column& column = kColumns[c];
                    const float x = kFirstColumnX + kColumnGap * static_cast<float>(c);
                    eng::UIButton& button =
                        Kit::Button(line, column.name.fallback, {.at = {x, 0}, .size = {200, 62}},
                                    Palette::kLightGrey, kCap, "", "");
                    if (r == 0 && c == 0) button.GetComponent<eng::UIFocusable>()->isDefault = true;
                    // Slots are added row by row, so the four for "Jump" come first. The caption
                    // is looked up by name and used at once, which relies on Kit::Button giving
                    // its button a child called "Caption".
                    rebinding.slots.push_back(
                        {column.device, std::string(kRows[r].action) + column.suffix, column.name,
                         kRows[r].name, &button,
                         button.entity().FindChild("Caption")->GetComponent<eng::UILabel>()});
                }
            }
            rebinding.statusText =
                &Localised(panel, "Status", {.at = {0, -200}, .size = {1140, 50}},
                           {.size = 26, .color = Palette::kLightGrey, .wrap = true},
                           {"rebind_hint", "Pick a control, then press its new key or pad button"});

            const Kit::TextLook caption{.size = 32, .color = Palette::kOutline};
            rebinding.resetButton = &Kit::Button(
                panel, "Reset",
                {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .at = {-170, 28}, .size = {300, 72}},
                Palette::kLightGrey, caption, "rebind_reset", "Reset to defaults");
            auto& close =
                Kit::Button(
                    panel, "Close",
                    {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .at = {170, 28}, .size = {260, 72}},
                    Palette::kGold, caption, "common_close", "Close")
                    .entity()
                    .AddComponent<ControlsWindowCloseButton>();
            // Sits on the root rather than on the content it controls, so hiding the content does
            // not hide the component that has to show it again.
            auto& window = root.AddComponent<ControlsWindow>();
            window.contentTr = &content;
            window.closeButton = &close;
        }};
    return t;
}

}  // namespace cd::content
