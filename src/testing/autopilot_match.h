#pragma once
// Headless matches with the autopilot playing the people, each in its own runtime: a vs match
// with the autopilot on both sides, or a story match of the autopilot against a level's boss.
// Used by the simulator, soak runs and tests. The caller seeds eng::Random and opens the
// settings store.
#include <functional>
#include <string>
#include <vector>

#include "core/side.h"

namespace eng {
class Runtime;
class Entity;
}  // namespace eng

namespace cd {

class IPlayerControls;

struct AutopilotMatchOptions {
    float fps = 60;          // frames per game second
    float maxSeconds = 600;  // a cap on the game seconds of the match
    bool aimingBot = false;  // the people played by the aiming autopilot, not the timer one
    // Called after every frame (measurements, tests that stop a match midway).
    std::function<void()> afterFrame;
    // Called as the match is set up, just before its scene loads (a recorder takes the
    // random state there), and once the sides are handed to code, before the first frame
    // (a recorder listens to them, a replay takes them over).
    std::function<void()> beforeLoad;
    std::function<void(eng::Runtime&)> beforeFirstFrame;
    // Each frame's step in real seconds; none: 1 / fps. A step < 0 ends the match.
    std::function<float()> frameStep;
    // Called before every frame; false ends the match there (an online match whose other
    // side left). None: every frame runs.
    std::function<bool()> beforeFrame;
    // Hands a person's side to code. None: the autopilot's CodeDrivenPlayerControls.
    std::function<IPlayerControls&(eng::Entity& player, Side side)> controls;
};

struct AutopilotMatchResult {
    bool finished = false;  // a side reached the kills to win within the cap
    Side winner = Side::left;
    int leftKills = 0, rightKills = 0;
    float duration = 0;  // game seconds
    float coins = 0;     // coins earned in the match
    long frames = 0;
    int furthestStage = 0;  // of a boss with stages; 0 for one without
};

struct BossLevelData;

AutopilotMatchResult RunAutopilotMatch(const AutopilotMatchOptions& options);
// The person plays left: the winner is left when the boss died first. Kills count the boss's
// death for the left and the person's for the right.
AutopilotMatchResult RunAutopilotStoryMatch(const BossLevelData& level,
                                            const AutopilotMatchOptions& options);
// The simulator's matches in order, `matches` for each level that `story` names: a level's
// number from 1, its boss's name, or "all" for every level in chain order. An empty `story`
// plans vs matches (nullptr entries). Empty, with `error` set, when no level matches.
std::vector<const BossLevelData*> PlanMatches(const std::string& story, int matches,
                                              std::string& error);

}  // namespace cd
