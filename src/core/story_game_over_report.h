#pragma once
// The game-over report of a story match, sent by whoever ends it: the director when the boss
// falls, the person's Player when the match is lost.
namespace cd {

struct MatchSetup;

void ReportStoryGameOver(const MatchSetup& setup, bool playerWon);

}  // namespace cd
