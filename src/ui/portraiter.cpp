/*
 * Sets the image once, at start, from the referenced fighter's card.
 */
#include "ui/portraiter.h"

namespace cd {

void Portraiter::OnStart() {
    if (!portraitImg || !fighterInst || !fighterStorage) return;
    const FighterCard* card = CardOf(*fighterStorage, fighterInst->value);
    // A fighter without a card clears the picture.
    portraitImg->sprite = card ? card->portrait : nullptr;
}

}  // namespace cd
