/*
 * Gives a side a random unlocked fighter, then derives the portrait and the can-fight flag from
 * the fighter reference each frame. A pick made elsewhere therefore shows up without an event, as
 * long as it writes the same reference.
 */
#include "ui/fighter_pick_group.h"

#include "core/match_setup.h"
#include "platform/log.h"
#include "platform/random.h"

namespace cd {

void FighterPickGroup::OnStart() {
    started_ = true;
    PickAnUnlockedFighter();
}

void FighterPickGroup::OnEnable() {
    // started_ leaves the first pick to OnStart; later enables pick again only when the held
    // fighter has no card.
    if (started_ && fighterStorage && spawnInstanceRef &&
        !CardOf(*fighterStorage, spawnInstanceRef->value))
        PickAnUnlockedFighter();
}

void FighterPickGroup::PickAnUnlockedFighter() {
    if (!fighterStorage || !spawnInstanceRef) return;
    std::vector<const eng::Template*> unlocked;
    for (const FighterCard& c : *fighterStorage)
        if (c.IsUnlocked()) unlocked.push_back(c.fighter);
    if (unlocked.empty()) {
        eng::Log::Error("fighter pick: no fighter is unlocked; the side keeps its fighter");
        return;
    }
    // The upper bound is the size itself, which counts on Range leaving it out: three unlocked
    // fighters give indices 0 to 2.
    spawnInstanceRef->value = unlocked[eng::Random::Range(0, static_cast<int>(unlocked.size()))];
}

void FighterPickGroup::OnFrame() {
    if (!fighterStorage || !spawnInstanceRef) return;
    const FighterCard* card = CardOf(*fighterStorage, spawnInstanceRef->value);
    // A fighter without a card counts as locked, so the side cannot fight with it.
    const bool unlocked = card && card->IsUnlocked();
    if (fighterPortrait) {
        fighterPortrait->sprite = card ? card->portrait : nullptr;
        fighterPortrait->color = unlocked ? eng::Color::White() : eng::Color::Black();
    }
    if (!matchSetup) return;
    (side == Side::left ? matchSetup->leftCanFight : matchSetup->rightCanFight) = unlocked;
}

}  // namespace cd
