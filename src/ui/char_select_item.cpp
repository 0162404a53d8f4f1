/*
 * Tints one fighter's portrait by its unlocked state and turns its button's click into an event;
 * the listening window does the marking through Select and Unselect.
 */
#include "ui/char_select_item.h"

#include "platform/graphics/ui/ui_button.h"

namespace cd {

void CharSelectItem::OnCreate() {
    if (!portraitRend) return;
    portraitRend->color = card.IsUnlocked() ? eng::Color::White() : eng::Color::Black();
    portraitRend->sprite = card.portrait;
}

void CharSelectItem::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

void CharSelectItem::ON_CLICK() {
    // A locked item raises nothing, so the current pick stays.
    if (card.IsUnlocked()) selectedEvent.Raise(*this);
}

void CharSelectItem::Select() {
    if (selectorTr) selectorTr->SetActive(true);
}

void CharSelectItem::Unselect() {
    if (selectorTr) selectorTr->SetActive(false);
}

}  // namespace cd
