#pragma once
// One headless vs match with the autopilot on both sides, in its own runtime. Used by the
// simulator, soak runs and tests. The caller seeds eng::Random and opens the settings store.
#include <functional>

#include "core/side.h"

namespace cd {

struct AutopilotMatchOptions {
    float fps = 60;          // frames per game second
    float maxSeconds = 600;  // a cap on the game seconds of the match
    // Called after every frame (measurements, tests that stop a match midway).
    std::function<void()> afterFrame;
};

struct AutopilotMatchResult {
    bool finished = false;  // a side reached the kills to win within the cap
    Side winner = Side::left;
    int leftKills = 0, rightKills = 0;
    float duration = 0;  // game seconds
    float coins = 0;     // coins earned in the match
    long frames = 0;
};

AutopilotMatchResult RunAutopilotMatch(const AutopilotMatchOptions& options);

}  // namespace cd
