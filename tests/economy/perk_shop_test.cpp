// The perk shop in the real menu: opened from each side's set-up, equipping into the first
// empty slot, returning from a slot, buying, and all of it by keyboard.
#include <gtest/gtest.h>

#include <string>

#include "content/perks/perk_list.h"
#include "menus/menu_fixture.h"
#include "perks/perk_slot.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/settings.h"
#include "ui/perk_select_button.h"
#include "ui/upgrade_window.h"

namespace cd {
namespace {

// SetUp fills the stock and then loads the menu, so the shop opens on known amounts. Open goes in
// through a side's own button, and the tests call the card and slot handlers directly, then
// compare the widgets with the side's stored slots. Window, Card and Slots look their object up
// afresh on each call.
class PerkShop : public MenuTest {
  protected:
    void SetUp() override {
        // One unit of each perk: equipping it once empties its stock, and returning it brings the
        // amount back to 1.
        for (const PerkBase* perk : content::AllPerks()) perk->SetAmount(1);
        LoadVsSetup();
    }
    // Both lookups are dereferenced unchecked, so a scene with an entity named PerkShop must be
    // loaded first.
    UpgradeWindow& Window() {
        return *scene().FindEntity("PerkShop")->GetComponent<UpgradeWindow>();
    }
    // at() throws on an index past the cards instead of reading beyond them.
    PerkSelectButton& Card(int i) { return *Window().perkButtons.at(static_cast<std::size_t>(i)); }
    SidePerkSlots& Slots(Side side) { return content::Values(side).perks; }
    void Open(const char* button) {
        Click("VsSetup", button);
        // The steps give the window time to open before a test reads it.
        Step(20);
    }
};

TEST_F(PerkShop, SelectingFillsTheFirstEmptySlotAndAFullRowTakesNothing) {
    Open("LeftUpgrades");
    ASSERT_TRUE(Shown("PerkShop"));
    // Four selections meet three slots: cards 0, 1 and 2 fill slots 0, 1 and 2, and card 3 finds
    // no room.
    for (int i = 0; i < 4; ++i) Card(i).ON_CLICK_SELECT_BUTTON();
    const auto perks = content::AllPerks();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Slots(Side::left).slots[i].Perk, perks[i]);
    EXPECT_EQ(perks[3]->Amount(), 1) << "a fourth perk with three slots full stays in stock";

    // The widgets count from 1 and the array from 0, so slot2 is slots[1]. Emptying the middle one
    // shows that the next perk goes into the gap and not to the end of the row.
    Window().slot2->ON_CLICK_SLOT();
    EXPECT_EQ(perks[1]->Amount(), 1) << "returned";
    Card(3).ON_CLICK_SELECT_BUTTON();
    EXPECT_EQ(Slots(Side::left).slots[1].Perk, perks[3]);
    EXPECT_EQ(perks[3]->Amount(), 0);
}

TEST_F(PerkShop, EachSideEditsItsOwnSlots) {
    Open("LeftUpgrades");
    Card(0).ON_CLICK_SELECT_BUTTON();
    // The window has to be closed before the other side's button on VsSetup is clicked.
    Tap(eng::Key::Escape);
    EXPECT_FALSE(Shown("PerkShop"));
    Open("RightUpgrades");
    EXPECT_TRUE(Window().slot1->IsEmpty()) << "the right side's slots";
    EXPECT_EQ(Slots(Side::left).slots[0].Perk, content::AllPerks()[0])
        << "the left keeps its choice";
}

TEST_F(PerkShop, AnOutOfStockPerkOffersItsPriceAndBuysWhenAffordable) {
    const PerkBase& perk = *content::AllPerks()[0];
    // Set before the shop opens, over the 1 from SetUp, so the card comes up offering to buy.
    perk.SetAmount(0);
    // Exactly one price: the purchase leaves 0 coins, which is why the buy button must then be off
    // although the card can be selected.
    eng::Settings::Instance().SetDouble(stored::kCoinsAmount, perk.price);
    Open("LeftUpgrades");
    PerkSelectButton& card = Card(0);
    EXPECT_TRUE(card.buyTr->activeSelf());
    EXPECT_FALSE(card.selectTr->activeSelf());
    EXPECT_EQ(card.priceText->text, std::to_string(perk.price) + "<sprite=1>");
    card.ON_CLICK_BUY_BUTTON();
    Step();
    EXPECT_EQ(perk.Amount(), 1);
    EXPECT_TRUE(card.selectTr->activeSelf());
    EXPECT_FALSE(card.buyButton->interactable) << "no coins left for another";
}

// The keyboard or the pad alone: down from Fight to the side's button, into the shop, equip,
// take it back, and out again.
class PerkShopByFocus : public PerkShop, public ::testing::WithParamInterface<const char*> {
  protected:
    void Press(eng::Key key, eng::GamepadButton pad) {
        // The parameter is a const char*, and comparing it directly would compare pointers, so it
        // is made a string first.
        if (std::string(GetParam()) == "keyboard")
            Tap(key);
        else
            Pad(pad);
    }
};

TEST_P(PerkShopByFocus, OpensEquipsReturnsAndCloses) {
    using eng::GamepadButton;
    using eng::Key;
    // Connected in the keyboard run too, so both runs start from the same devices.
    eng::Devices::PadConnected(1);
    Press(Key::Down, GamepadButton::DpadDown);  // the first press shows where the focus is
    ASSERT_EQ(Focused(), "Fight");
    Press(Key::Down, GamepadButton::DpadDown);
    ASSERT_EQ(Focused(), "LeftUpgrades");
    Press(Key::Enter, GamepadButton::South);
    ASSERT_TRUE(Shown("PerkShop"));
    EXPECT_EQ(Focused(), "Select") << "the first perk's equip";
    // The press lands on whatever has the focus: here on Select, which equips, and after the focus
    // has moved to Slot1 the same press returns the perk.
    Press(Key::Enter, GamepadButton::South);
    EXPECT_EQ(Slots(Side::left).slots[0].Perk, content::AllPerks()[0]);
    EXPECT_EQ(Focused(), "Slot1") << "the focus follows the perk";
    Press(Key::Enter, GamepadButton::South);
    EXPECT_TRUE(Window().slot1->IsEmpty()) << "pressed again, it goes back";
    Press(Key::Escape, GamepadButton::East);
    EXPECT_FALSE(Shown("PerkShop"));
    EXPECT_EQ(Focused(), "LeftUpgrades");
}

INSTANTIATE_TEST_SUITE_P(Devices, PerkShopByFocus, ::testing::Values("keyboard", "pad"));

}  // namespace
}  // namespace cd
