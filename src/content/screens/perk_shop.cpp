/*
 * Builds the shop where perks are bought and equipped, the small window for too few coins, and the
 * button on a set-up screen that opens the shop for a side. PerkShopTemplate makes one card for
 * each entry of PerkList and sizes the panel to fit them, then adds three slot buttons and the
 * advert. The code only lays out widgets and fills in the pointers of the components that act on
 * them: each card points back to the UpgradeWindow, and a side's button points to that side's
 * stored slots.
 */
#include "content/screens/perk_shop.h"

#include <string>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/match_assets.h"
#include "content/perks/perk_list.h"
#include "content/screens/advert_button.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/side_colour.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "core/coins_bank.h"
#include "perks/perk_slot.h"
#include "platform/graphics/ui/layout_group.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "services/coins_rewarded_ad.h"
#include "ui/animated_ui_screen.h"
#include "ui/click_action.h"
#include "ui/not_enough_coins_window.h"
#include "ui/perk_select_button.h"
#include "ui/upgrade_buttons.h"
#include "ui/upgrade_window.h"

namespace cd::content {
namespace {

// The panel's width is worked out from these two, so the row and its cards stay in step.
constexpr eng::Vec2 kCardSize{180, 250};
constexpr float kCardGap = 16;

const Kit::TextLook kCaption{.size = 26, .color = Palette::kOutline};

// A perk's card: icon, name, stock, and the equip or buy button in the same place.
void PerkCard(eng::Entity& row, const PerkDefinition& def, UpgradeWindow& window) {
    // Only a size is set, since the row's layout group places the card.
    eng::Entity& card = row.AddChild(def.perk->key);
    card.AddComponent<eng::UIRect>().sizeDelta = kCardSize;
    Kit::Image(card, nullptr, Palette::kSlate);
    auto& perk = card.AddComponent<PerkSelectButton>();
    perk.data = def.perk;
    // The card holds the window's address, so the window must live as long as its cards; both
    // belong to the same root.
    perk.window = &window;
    perk.iconImg = &Kit::Image(Kit::Rect(card, "Icon", {.at = {0, 70}, .size = {88, 88}}), nullptr);
    Kit::LocalisedLabel(Kit::Rect(card, "Name", {.at = {0, 8}, .size = {172, 30}}),
                        {.size = 20, .outline = Palette::kOutline}, def.nameKey,
                        def.perk->perkName);
    perk.amountText = &Kit::Label(Kit::Rect(card, "Amount", {.at = {0, -26}, .size = {172, 30}}),
                                  {.size = 22, .color = Palette::kGold});

    eng::UIButton& select = Kit::Button(card, "Select", {.at = {0, -86}, .size = {160, 60}},
                                        Palette::kGold, kCaption, "shop_equip", "Equip");
    // Equip, Buy and the marker below fill the same rectangle, so each is handed over as an entity
    // that can be switched on and off by itself.
    perk.selectTr = &select.entity();
    perk.selectButton = &select;
    eng::UIButton& buy = Kit::Button(card, "Buy", {.at = {0, -86}, .size = {160, 60}},
                                     Palette::kLime, kCaption, "shop_buy", "Buy");
    perk.buyTr = &buy.entity();
    perk.buyButton = &buy;
    // The price under the caption.
    buy.entity()
        .GetComponentInChildren<eng::UILabel>(true)
        ->GetComponent<eng::UIRect>()
        ->anchoredPosition = {0, 10};
    // Added after the caption was looked up and raised to y = 10, so that search could not pick
    // this label instead. The two lines lie 24 units apart.
    perk.priceText =
        &Kit::Label(Kit::Rect(buy.entity(), "Price", {.at = {0, -14}, .size = {150, 26}}),
                    {.size = 20, .color = Palette::kOutline});
    eng::Entity& marker = Kit::Rect(card, "Equipped", {.at = {0, -86}, .size = {160, 60}});
    Kit::Image(marker, nullptr, Palette::kOutline.WithAlpha(0.6f));
    // The heading over the slots uses the same key, so a changed translation shows in both places.
    Kit::LocalisedLabel(Kit::Fill(marker, "Text"), {.size = 22, .color = Palette::kGold},
                        "shop_slots", "Equipped");
    perk.isSelectedTr = &marker;
}

// Slots are numbered from 0 but named from 1: index 2 becomes Slot3 at x = (2 - 1) * 120 = 120,
// and index 1 stands in the middle.
PerkSlot& SlotButton(eng::Entity& parent, int index) {
    eng::UIButton& button =
        Kit::IconButton(parent, "Slot" + std::to_string(index + 1),
                        {.at = {(static_cast<float>(index) - 1) * 120, 0}, .size = {100, 100}},
                        nullptr, Palette::kSlate);
    auto& slot = button.entity().AddComponent<PerkSlot>();
    // The icon starts without a sprite; noneIcon is the picture kept for a slot with no perk.
    slot.icon = &Kit::Image(Kit::Rect(button.entity(), "Icon", {.size = {80, 80}}), nullptr);
    slot.noneIcon = Art::Sprite("perk_slot_empty");
    return slot;
}

// The free-coins advert: pays a fixed gift once per visit of the menu.
void FreeCoins(eng::Entity& panel) {
    AdvertButton ad = AddAdvertButton(panel, "FreeCoins", {.at = {330, -262}, .size = {260, 64}},
                                      "ad_free_coins", "Free coins", "perk_shop_coins");
    // The reward sits on the advert's holder, not on its button, and the gift's label hangs under
    // the same holder.
    auto& reward = ad.holder->AddComponent<PerkShopCoinsRewardedAd>();
    reward.adButton = ad.button;
    reward.amountText =
        &Kit::Label(Kit::Rect(*ad.holder, "Gift", {.at = {0, -44}, .size = {260, 26}}),
                    {.size = 22, .color = Palette::kGold, .outline = Palette::kOutline});
}

}  // namespace

const eng::Template& PerkShopTemplate() {
    static eng::Template t{
        "PerkShop", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow);
            Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.6f));
            const auto& perks = PerkList();
            // Five perks would give 5 * 196 - 16 = 964, as the last card needs no gap after it,
            // and a panel of 1024.
            const float width =
                static_cast<float>(perks.size()) * (kCardSize.x + kCardGap) - kCardGap;
            eng::Entity& panel = Kit::Rect(content, "Panel", {.size = {width + 60, 640}});
            Kit::Face(panel, nullptr, Palette::kDarkBlue);
            Kit::LocalisedLabel(Kit::Rect(panel, "Title", {.at = {0, 285}, .size = {600, 56}}),
                                {.size = 40, .color = Palette::kGold}, "shop_title", "Upgrades");
            // The left edge falls 20 units inside the panel's, however many perks there are.
            eng::Entity& coins =
                Kit::Rect(panel, "Coins", {.at = {-(width / 2) + 90, 285}, .size = {200, 44}});
            // Added before the row is filled, because each card needs its address.
            auto& window = root.AddComponent<UpgradeWindow>();
            window.coinsText = &Kit::Label(
                coins, {.size = 30, .color = Palette::kGold, .outline = Palette::kOutline});
            window.contentTr = &content;
            window.animationScreen = root.GetComponent<AnimatedUIScreen>();

            eng::Entity& row =
                Kit::Rect(panel, "Perks", {.at = {0, 95}, .size = {width, kCardSize.y}});
            auto& layout = row.AddComponent<eng::HorizontalLayoutGroup>();
            layout.spacing = kCardGap;
            for (const PerkDefinition& def : perks) PerkCard(row, def, window);

            Kit::LocalisedLabel(Kit::Rect(panel, "SlotsTitle", {.at = {0, -60}, .size = {600, 34}}),
                                {.size = 26}, "shop_slots", "Equipped");
            eng::Entity& slots = Kit::Rect(panel, "Slots", {.at = {0, -140}, .size = {360, 100}});
            window.slot1 = &SlotButton(slots, 0);
            window.slot2 = &SlotButton(slots, 1);
            window.slot3 = &SlotButton(slots, 2);
            Kit::LocalisedLabel(
                Kit::Rect(panel, "LostHint", {.at = {0, -205}, .size = {width, 30}}),
                {.size = 20, .color = Palette::kLightGrey}, "shop_lost_on_defeat");

            eng::UIButton& close = Kit::Button(panel, "Close", {.at = {0, -270}, .size = {240, 64}},
                                               Palette::kGold, kCaption, "common_close", "Close");
            window.closeButton = &close.entity().AddComponent<UpgradeWindowCloseBtn>();
            FreeCoins(panel);
        }};
    return t;
}

const eng::Template& NotEnoughCoinsTemplate() {
    static eng::Template t{
        "NotEnoughCoins", [](eng::Entity& root) {
            // One step above the shop's own order, so this window appears over an open shop.
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow + 1);
            Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.5f));
            eng::Entity& panel = Kit::Rect(content, "Panel", {.size = {560, 280}});
            Kit::Face(panel, nullptr, Palette::kDarkBlue);
            Kit::LocalisedLabel(Kit::Rect(panel, "Title", {.at = {0, 90}, .size = {520, 50}}),
                                {.size = 36, .color = Palette::kGold},
                                "shop_not_enough_coins_title", "Not enough coins");
            Kit::LocalisedLabel(Kit::Rect(panel, "Text", {.at = {0, 20}, .size = {520, 60}}),
                                {.size = 22, .wrap = true}, "shop_not_enough_coins_text");
            eng::UIButton& ok = Kit::Button(panel, "Ok", {.at = {0, -85}, .size = {200, 64}},
                                            Palette::kGold, kCaption, "common_ok", "OK");
            auto& window = root.AddComponent<NotEnoughtCoinsWindow>();
            window.contentTr = &content;
            window.animationScreen = root.GetComponent<AnimatedUIScreen>();
            // The window takes the button's focusable, while the click is wired separately below.
            window.okButton = ok.GetComponent<eng::UIFocusable>();
            // The reference stays good for as long as the button does, since the component sits on
            // the root above it.
            ok.entity().AddComponent<ClickAction>().action = [&window] { window.Close(); };
        }};
    return t;
}

UpgradeButton& UpgradeOpenButton(eng::Entity& parent, Side side, eng::Vec2 at) {
    eng::UIButton& button =
        Kit::Button(parent, side == Side::left ? "LeftUpgrades" : "RightUpgrades",
                    {.at = at, .size = {220, 60}}, Kit::SideColour(side), {.size = 24},
                    "mode_setup_perks", "Upgrades");
    auto& upgrade = button.entity().AddComponent<UpgradeButton>();
    // A reference, not a copy: the button gets the addresses of the side's own slots, so it sees
    // later changes to them. The slots must outlive the button.
    SidePerkSlots& slots = Values(side).perks;
    upgrade.slotData1 = &slots.slots[0];
    upgrade.slotData2 = &slots.slots[1];
    upgrade.slotData3 = &slots.slots[2];
    return upgrade;
}

}  // namespace cd::content
