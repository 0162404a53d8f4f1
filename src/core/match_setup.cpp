#include "core/match_setup.h"

#include "core/perk_slots.h"

namespace cd {

std::string MatchSetup::SceneName() const {
    switch (mode) {
        case GameMode::story:
            return "StoryGame";
        case GameMode::vs:
            return "VsGame";
        case GameMode::coop:
            return "CoopGame";
    }
    return "MainMenu";
}

void MatchSetup::FinishVsMatch(Side whoWon) {
    vsWinner = whoWon;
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
