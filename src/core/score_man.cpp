#include "core/score_man.h"

#include "core/fighter.h"
#include "core/match_setup.h"
#include "core/sfx.h"

namespace cd {

void ScoreMan::OnCreate() {
    isFinished = false;
    if (leftScoreRef) leftScoreRef->value = 0;
    if (rightScoreRef) rightScoreRef->value = 0;
}

void ScoreMan::OnEnable() {
    Listen(Fighter::fighterDiedEvent(), [this](Side s) { onFighterDied(s); });
}

void ScoreMan::onFighterDied(Side s) {
    // A fighter that falls out of the arena after the final kill scores nothing.
    if (isFinished || !leftScoreRef || !rightScoreRef || !matchSetup) return;
    if (s == Side::left)
        ++rightScoreRef->value;
    else if (s == Side::right)
        ++leftScoreRef->value;
    const int toWin = matchSetup->killsToWin;
    const bool leftWon = leftScoreRef->value == toWin;
    if (!leftWon && rightScoreRef->value != toWin) return;
    // Set before finishing: the deaths that the finish itself may cause must not score.
    isFinished = true;
    matchSetup->FinishVsMatch(leftWon ? Side::left : Side::right);
    Sfx::Play("win");
}

}  // namespace cd
