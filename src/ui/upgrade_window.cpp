/*
 * Runs the perk shop: an upgrade button's click loads its side's data into the three slots, shows
 * the content and places the focus, and perk clicks then fill the empty slots. OnCreate must
 * collect the perk buttons before OnEnable listens to them. What is equipped is not stored here
 * but asked of the slots each time.
 */
#include "ui/upgrade_window.h"

#include "core/coins_bank.h"
#include "perks/perk_slot.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_label.h"
#include "ui/perk_select_button.h"
#include "ui/plain_number.h"
#include "ui/upgrade_buttons.h"

namespace cd {

void UpgradeWindow::DeclareLinks(eng::Links& links) const {
    AnimatedWindow::DeclareLinks(links);
    links.Need("slot1", slot1);
    links.Need("slot2", slot2);
    links.Need("slot3", slot3);
    links.Need("upgradeButtons", upgradeButtons);
    links.Need("closeButton", closeButton);
}

void UpgradeWindow::OnCreate() {
    AnimatedWindow::OnCreate();
    perkButtons = entity().GetComponentsInChildren<PerkSelectButton>(true);
    makeOff();
}

void UpgradeWindow::OnEnable() {
    AnimatedWindow::OnEnable();
    for (UpgradeButton* button : upgradeButtons)
        if (button)
            Listen(button->clickEvent, [this](PerkSlotData* a, PerkSlotData* b, PerkSlotData* c) {
                onUpgradeButtonClick(a, b, c);
            });
    if (closeButton) Listen(closeButton->clickEvent, [this] { onUpgradeWindowClose(); });
    for (PerkSelectButton* perk : perkButtons)
        Listen(perk->perkSelectedEvent, [this](const PerkBase* pb) { onPerkSelected(pb); });
}

void UpgradeWindow::OnFrame() {
    // DeclareLinks does not ask for coinsText, so the window has to work without it.
    if (coinsText)
        coinsText->text = PlainNumber(static_cast<float>(CoinsBank::StoredAmount())) + "<sprite=1>";
}

void UpgradeWindow::Setup(PerkSlotData* sd1, PerkSlotData* sd2, PerkSlotData* sd3) {
    if (slot1) slot1->Init(sd1);
    if (slot2) slot2->Init(sd2);
    if (slot3) slot3->Init(sd3);
}

void UpgradeWindow::makeOn() {
    ShowContent();
    // The buttons are brought up to date with the newly loaded slots before ReachablePart is
    // asked; otherwise they would refresh only on their next frame.
    for (PerkSelectButton* perk : perkButtons) perk->Refresh();
    // The keyboard and the pad start on the first perk, or on the slots when none can be had.
    for (PerkSelectButton* perk : perkButtons)
        if (eng::UIFocusable* part = perk->ReachablePart()) {
            eng::UIFocus::Set(part);
            return;
        }
    if (slot1) eng::UIFocus::Set(slot1->GetComponent<eng::UIFocusable>());
}

void UpgradeWindow::onUpgradeButtonClick(PerkSlotData* sd1, PerkSlotData* sd2, PerkSlotData* sd3) {
    // The slots must hold this side's data before makeOn refreshes the perk buttons.
    Setup(sd1, sd2, sd3);
    makeOn();
}

bool UpgradeWindow::HasPerkSelected(const PerkBase* pb) const {
    for (PerkSlot* slot : Slots())
        if (slot && slot->ComparePerk(pb)) return true;
    return false;
}

// Slot order decides: with slot1 filled and the other two empty, slot2 is returned.
PerkSlot* UpgradeWindow::getEmptySlot() const {
    for (PerkSlot* slot : Slots())
        if (slot && slot->IsEmpty()) return slot;
    return nullptr;
}

void UpgradeWindow::onPerkSelected(const PerkBase* pb) {
    PerkSlot* slot = getEmptySlot();
    // Use comes last because it takes a unit from stock: with no empty slot or no perk it is not
    // called, and when it fails the slot stays empty.
    if (!slot || !pb || !pb->Use()) return;
    slot->setPerk(pb);
    // The focus stays where the perk went: pressing the slot again puts it back.
    eng::UIFocus::Set(slot->GetComponent<eng::UIFocusable>());
}

}  // namespace cd
