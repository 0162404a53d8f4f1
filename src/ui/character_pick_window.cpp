/*
 * Lets one window serve several sides: a pick button's click carries that side's fighter
 * reference, Init stores it and marks the item holding its fighter, and later picks write through
 * the same reference. The items are collected on creation, because enabling subscribes to each of
 * them. currentItem follows the marked item and is the source of the stats shown.
 */
#include "ui/character_pick_window.h"

#include "platform/graphics/ui/ui_focus.h"
#include "ui/char_pick_button.h"
#include "ui/char_select_item.h"
#include "ui/stat_info_ui.h"

namespace cd {

void CharacterPickWindow::OnCreate() {
    AnimatedWindow::OnCreate();
    charItems = entity().GetComponentsInChildren<CharSelectItem>(true);
    if (!charItems.empty()) currentItem = charItems.front();
    HideContent();
}

void CharacterPickWindow::OnEnable() {
    AnimatedWindow::OnEnable();
    for (CharSelectItem* item : charItems)
        Listen(item->selectedEvent, [this](CharSelectItem& picked) { OnCharItemSelected(picked); });
    for (CharPickButton* pick : pickButtons)
        if (pick) Listen(pick->clickEvent, [this](FighterVariable* ref) { Init(ref); });
}

void CharacterPickWindow::DeclareLinks(eng::Links& links) const {
    AnimatedWindow::DeclareLinks(links);
    links.Need("healthInfoUI", healthInfoUI);
    links.Need("damageInfoUI", damageInfoUI);
    links.Need("pickButtons", pickButtons);
}

void CharacterPickWindow::Init(FighterVariable* spawnRef) {
    fighterSpawnRef = spawnRef;
    // Clears the old mark first, since the window may last have been open for another side with a
    // different fighter.
    for (CharSelectItem* item : charItems) item->Unselect();
    for (CharSelectItem* item : charItems) {
        // With no match, as when the reference is empty, currentItem stays what it was: the first
        // item or the last one marked.
        if (spawnRef && spawnRef->value && item->card.fighter == spawnRef->value) {
            currentItem = item;
            break;
        }
    }
    if (currentItem) currentItem->Select();
    ShowStats();
    Open();
}

void CharacterPickWindow::OnCharItemSelected(CharSelectItem& item) {
    // Unselect comes before Select, so picking the marked item again leaves it marked.
    if (currentItem) currentItem->Unselect();
    currentItem = &item;
    if (fighterSpawnRef) fighterSpawnRef->value = item.card.fighter;
    item.Select();
    ShowStats();
}

void CharacterPickWindow::ShowStats() {
    if (!currentItem || !currentItem->Stats()) return;
    if (healthInfoUI) healthInfoUI->Init(currentItem->Stats()->maxHealthData.Value);
    if (damageInfoUI) damageInfoUI->Init(currentItem->card.damage);
}

void CharacterPickWindow::Open() {
    ShowContent();
    // The keyboard and the pad start on the side's own fighter.
    if (currentItem) eng::UIFocus::Set(currentItem->GetComponent<eng::UIFocusable>());
}

void CharacterPickWindow::ON_CLOSE_BTN() {
    PlayClose();
}

void CharacterPickWindow::OnCancel() {
    if (IsShown()) ON_CLOSE_BTN();
}

}  // namespace cd
