/*
 * Sets the global time scale to 0 or 1; pauses are not counted, so one exit ends them. Time is
 * restored both on enabling and on disabling.
 */
#include "core/pause_handler.h"

#include "platform/time.h"

namespace cd {

void PauseHandler::TurnOnPause() {
    eng::Time::timeScale = 0;
}

void PauseHandler::TurnOffPause() {
    eng::Time::timeScale = 1;
}

void PauseHandler::OnEnable() {
    TurnOffPause();
    if (pauseEnterClickEvent) Listen(*pauseEnterClickEvent, [this] { TurnOnPause(); });
    if (pauseExitClickEvent) Listen(*pauseExitClickEvent, [this] { TurnOffPause(); });
}

void PauseHandler::OnDisable() {
    TurnOffPause();
}

}  // namespace cd
