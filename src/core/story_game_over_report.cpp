#include "core/story_game_over_report.h"

#include <string>

#include "core/analytics.h"
#include "core/level_data.h"
#include "core/match_setup.h"

namespace cd {

namespace {
std::string NameOf(const FighterVariable* fighter) {
    return fighter && fighter->value ? fighter->value->name : std::string();
}
}  // namespace

void ReportStoryGameOver(const MatchSetup& setup, bool playerWon) {
    Analytics::Standard(
        StandardEvent::GameOver,
        {{"mode", std::string(ToString(setup.mode))},
         {"left_char", NameOf(setup.leftFighterRef)},
         {"right_char", NameOf(setup.rightFighterRef)},
         {"story_boss", setup.levelData ? setup.levelData->bossName : std::string()},
         {"player_won", playerWon}});
}

}  // namespace cd
