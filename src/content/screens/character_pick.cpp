/*
 * Builds the window with a row of fighters and two rows of stats for the chosen one. AddItem makes
 * a button per roster card, StatRow makes a label with an empty holder for icons, and the template
 * wires them to CharacterPickWindow. The parts are linked by plain pointers within one tree, so
 * they live and go together. Choosing a fighter and filling the stats is left to the components.
 */
#include "content/screens/character_pick.h"

#include <algorithm>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/fighters/fighter_cards.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "platform/graphics/ui/layout_group.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_rect.h"
#include "ui/animated_ui_screen.h"
#include "ui/char_select_item.h"
#include "ui/character_pick_window.h"
#include "ui/click_action.h"
#include "ui/stat_info_ui.h"

namespace cd::content {
namespace {

// Item size and gap also decide the panel's width below, so change them together with that layout
// in mind.
constexpr eng::Vec2 kItemSize{130, 160};
constexpr float kItemGap = 14;

// The single icon that a stat row repeats. It has no sprite here, as the row holds the full and
// half icons.
const eng::Template& StatIcon() {
    static eng::Template t{"StatIcon", [](eng::Entity& e) {
                               e.AddComponent<eng::UIRect>().sizeDelta = {40, 40};
                               Kit::Image(e, nullptr);
                           }};
    return t;
}

// Builds one fighter's button. Its entity takes the fighter's name, and the marker and portrait
// are handed to CharSelectItem, which has the card to show.
void AddItem(eng::Entity& row, const FighterCard& card) {
    eng::Entity& e = row.AddChild(card.fighter->name);
    e.AddComponent<eng::UIRect>().sizeDelta = kItemSize;
    Kit::Face(e, nullptr, Palette::kSlate);
    e.AddComponent<eng::UIButton>();
    // The chosen fighter stands on gold; the focus draws its frame round the item.
    eng::Entity& marker = Kit::Fill(e, "Selected", {6, 6}, {6, 6});
    Kit::Image(marker, nullptr, Palette::kGold);
    Kit::FocusFrame(e);
    auto& item = e.AddComponent<CharSelectItem>();
    item.card = card;
    item.selectorTr = &marker;
    item.portraitRend = &Kit::Image(Kit::Fill(e, "Portrait", {22, 14}, {22, 14}), nullptr);
    // Checked as the item is built: a fighter unlocked later has its lock until the window is
    // built anew.
    if (!card.IsUnlocked())
        Kit::Image(Kit::Rect(e, "Lock", {.size = {48, 48}}), Art::Sprite("icon_lock"));
}

// A row 640 wide: the name takes the first 240, and the icons start at 250 and take the other 390.
// The caller gets the StatInfoUI to hand to the window.
StatInfoUI& StatRow(eng::Entity& panel, const char* name, float y, const char* key,
                    const char* fallback, const char* full, const char* half) {
    eng::Entity& row = Kit::Rect(panel, name, {.at = {0, y}, .size = {640, 48}});
    Kit::LocalisedLabel(
        Kit::Rect(row, "Name", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {240, 44}}),
        {.size = 28, .align = eng::TextStyle::Align::Left}, key, fallback);
    eng::Entity& icons = Kit::Rect(
        row, "Icons", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .at = {250, 0}, .size = {390, 40}});
    // Icons added later line up from the left, 40 wide with 6 between, so eight take 362 of the
    // 390.
    auto& layout = icons.AddComponent<eng::HorizontalLayoutGroup>();
    layout.spacing = 6;
    layout.childAlignment = {0, 0.5f};
    auto& stat = row.AddComponent<StatInfoUI>();
    stat.iconInst = &StatIcon();
    stat.fullIcon = Art::Sprite(full);
    stat.halfIcon = Art::Sprite(half);
    stat.amountHolderTr = &icons;
    return stat;
}

}  // namespace

const eng::Template& CharacterPickTemplate() {
    static eng::Template t{
        "CharacterPick", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow);
            Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.6f));
            // The panel grows with the roster, so every fighter fits in one row.
            const FighterCards& cards = RosterCards();
            // There is one gap fewer than there are fighters: six take 6 * 144 - 14 = 850, which
            // makes the panel 910 wide. Up to five fighters leave it at its least width of 820.
            const float width =
                static_cast<float>(cards.size()) * (kItemSize.x + kItemGap) - kItemGap;
            eng::Entity& panel =
                Kit::Rect(content, "Panel", {.size = {std::max(820.0f, width + 60), 600}});
            Kit::Face(panel, nullptr, Palette::kDarkBlue);
            Kit::LocalisedLabel(Kit::Rect(panel, "Title", {.at = {0, 250}, .size = {780, 60}}),
                                {.size = 42, .color = Palette::kGold}, "char_pick_title",
                                "Choose your fighter");
            eng::Entity& row =
                Kit::Rect(panel, "Fighters", {.at = {0, 95}, .size = {width, kItemSize.y}});
            auto& layout = row.AddComponent<eng::HorizontalLayoutGroup>();
            layout.spacing = kItemGap;
            for (const FighterCard& card : cards) AddItem(row, card);

            auto& window = root.AddComponent<CharacterPickWindow>();
            window.contentTr = &content;
            // Looked up and not added here, so it must already be on the root: Kit::Window has to
            // come first.
            window.animationScreen = root.GetComponent<AnimatedUIScreen>();
            // The two rows are 60 apart and 48 high, which leaves 12 between them.
            window.healthInfoUI =
                &StatRow(panel, "Health", -45, "char_pick_health", "Health", "heart", "heart_half");
            window.damageInfoUI = &StatRow(panel, "Damage", -105, "char_pick_damage", "Damage",
                                           "stat_bolt", "stat_bolt_half");
            Kit::LocalisedLabel(Kit::Rect(panel, "Hint", {.at = {0, -160}, .size = {780, 34}}),
                                {.size = 22, .color = Palette::kLightGrey},
                                "char_pick_unlock_hint");
            eng::UIButton& close =
                Kit::Button(panel, "Close", {.at = {0, -240}, .size = {260, 72}}, Palette::kGold,
                            {.size = 32, .color = Palette::kOutline}, "common_close", "Close");
            // The window is captured by reference; it sits on the root above this button, so it
            // lasts as long as the button does.
            close.entity().AddComponent<ClickAction>().action = [&window] {
                window.ON_CLOSE_BTN();
            };
        }};
    return t;
}

}  // namespace cd::content
