/*
 * Slows the game clock when the match finishes, then brings it back and raises the done event.
 * Disabling midway restores the clock without raising it.
 */
#include "content/match_finale.h"

#include <algorithm>

#include "platform/time.h"

namespace cd::content {

void MatchFinale::OnEnable() {
    if (matchSetup) Listen(matchSetup->matchFinishedEvent, [this] { StartRoutine(Play()); });
}

void MatchFinale::OnDisable() {
    // The routine stops with the component; the clock must not stay slowed behind it.
    if (playing_) eng::Time::timeScale = 1;
    playing_ = false;
}

eng::Routine MatchFinale::Play() {
    playing_ = true;
    eng::Time::timeScale = 0;
    co_await eng::WaitRealSeconds{freezeSeconds};
    eng::Time::timeScale = slowScale;
    co_await eng::WaitRealSeconds{slowSeconds};
    const float easeStart = eng::Time::unscaledTime;
    // With easeSeconds at 0 the loop is skipped, so nothing divides by zero.
    while (eng::Time::unscaledTime - easeStart < easeSeconds) {
        const float t = (eng::Time::unscaledTime - easeStart) / easeSeconds;
        // Halfway through, t is 0.5 and the default scale is 0.25 + 0.75 * 0.5 = 0.625.
        eng::Time::timeScale = slowScale + (1 - slowScale) * std::clamp(t, 0.0f, 1.0f);
        co_await eng::NextFrame{};
    }
    eng::Time::timeScale = 1;
    playing_ = false;
    doneEvent().Raise();
}

}  // namespace cd::content
