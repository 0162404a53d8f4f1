#include "core/match_setup.h"

#include "perks/perk_slot_data.h"

namespace cd {

namespace {
void CopyPerk(const PerkSlotData* from, PerkSlotData* to) {
    if (to) to->Perk = from ? from->Perk : nullptr;
}
void Empty(PerkSlotData* slot) {
    if (slot) slot->ExpireOnLoss();
}
}  // namespace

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
    CopyPerk(slotDataLeft1, cacheSlotDataLeft1);
    CopyPerk(slotDataLeft2, cacheSlotDataLeft2);
    CopyPerk(slotDataLeft3, cacheSlotDataLeft3);
    CopyPerk(slotDataRight1, cacheSlotDataRight1);
    CopyPerk(slotDataRight2, cacheSlotDataRight2);
    CopyPerk(slotDataRight3, cacheSlotDataRight3);
    if (whoWon == Side::left) {
        Empty(slotDataRight1);
        Empty(slotDataRight2);
        Empty(slotDataRight3);
    } else if (whoWon == Side::right) {
        Empty(slotDataLeft1);
        Empty(slotDataLeft2);
        Empty(slotDataLeft3);
    }
    matchFinishedEvent.Raise();
}

void MatchSetup::FinishStoryMatch(bool playerWon) {
    isPlayerWon = playerWon;
    CopyPerk(slotDataLeft1, cacheSlotDataLeft1);
    CopyPerk(slotDataLeft2, cacheSlotDataLeft2);
    CopyPerk(slotDataLeft3, cacheSlotDataLeft3);
    if (!playerWon) {
        Empty(slotDataLeft1);
        Empty(slotDataLeft2);
        Empty(slotDataLeft3);
    }
    matchFinishedEvent.Raise();
}

}  // namespace cd
