/*
 * Maps the mode to its scene and closes a match: the result is written first, then perks are
 * cached and a loser's expired, and matchFinishedEvent comes last so that listeners see the final
 * state.
 */
#include "core/match_setup.h"

#include "core/perk_slots.h"
#include "core/scene_names.h"

namespace cd {

std::string MatchSetup::SceneName() const {
    switch (mode) {
        case GameMode::story:
            return scenes::kStoryGame;
        case GameMode::vs:
            return scenes::kVsGame;
        case GameMode::coop:
            return scenes::kCoopGame;
    }
    return scenes::kMainMenu;
}

void MatchSetup::FinishVsMatch(Side whoWon) {
    vsWinner = whoWon;
    // Caching must precede ExpireOnLoss, which would leave nothing of the loser's to copy.
    for (IPerkSlots* slots : perkSlots)
        if (slots) slots->CacheEquipped();
    if (IPerkSlots* loser = PerkSlotsOf(Opposite(whoWon))) loser->ExpireOnLoss();
    matchFinishedEvent.Raise();
}

void MatchSetup::FinishStoryMatch(bool playerWon) {
    isPlayerWon = playerWon;
    if (IPerkSlots* person = PerkSlotsOf(Side::left)) {
        person->CacheEquipped();
        if (!playerWon) person->ExpireOnLoss();
    }
    matchFinishedEvent.Raise();
}

}  // namespace cd
