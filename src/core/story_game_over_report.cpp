/*
 * Extends the shared match parameters with the story's own and sends them as a standard game-over
 * event.
 */
#include "core/story_game_over_report.h"

#include <string>

#include "core/analytics.h"
#include "core/level_data.h"
#include "core/match_report.h"
#include "core/match_setup.h"

namespace cd {

void ReportStoryGameOver(const MatchSetup& setup, bool playerWon) {
    AnalyticsParams params = MatchReportParams(setup);
    // Without level data the boss name goes out as an empty string.
    params.emplace("story_boss", setup.levelData ? setup.levelData->bossName : std::string());
    params.emplace("player_won", playerWon);
    Analytics::Standard(StandardEvent::GameOver, params);
}

}  // namespace cd
