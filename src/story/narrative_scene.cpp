/*
 * Two timers started with the scene and the player's presses all lead to Pass, which acts once. A
 * press sets skipAsked_ and the short timer sets canSkip_; whichever comes second ends the scene,
 * while the long timer ends it regardless.
 */
#include "story/narrative_scene.h"

#include <string>

#include "core/analytics.h"
#include "platform/input/devices.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace cd {

bool NarrativeScene::IsFlagSet(const char* key) {
    // A key that was never stored reads as 0, so it counts as unset without a warning.
    const int stored = eng::Settings::Instance().GetInt(key, 0);
    if (stored != 0 && stored != 1)
        eng::Log::Warning("stored \"" + std::string(key) + "\" is " + std::to_string(stored) +
                          ", not 0 or 1: taken as not passed");
    return stored == 1;
}

void NarrativeScene::OnEnable() {
    Listen(eng::Devices::keyEvent, [this](eng::Key, bool down) {
        if (down) OnPress();
    });
    Listen(eng::Devices::padButtonEvent, [this](int, eng::GamepadButton button, bool down) {
        if (down && button == eng::GamepadButton::South) OnPress();
    });
    Listen(eng::Devices::pointerEvent, [this](const eng::PointerEvent& e) {
        if (e.phase == eng::PointerPhase::Down) OnPress();
    });
}

void NarrativeScene::OnStart() {
    Analytics::Standard(StandardEvent::CutsceneStart, {{"name", std::string(script_.cutscene)}});
    Invoke([this] { Pass(); }, script_.seconds);
    Invoke(
        [this] {
            canSkip_ = true;
            if (skipAsked_) Pass();
        },
        kSkippableAfter, true);
}

void NarrativeScene::OnPress() {
    // Recorded even when too early: a press at 0.4 s is acted on by the timer at 1 s.
    skipAsked_ = true;
    if (canSkip_) Pass();
}

void NarrativeScene::Pass() {
    // A skip leaves the length timer pending, and more presses can follow, so repeats stop here.
    if (passed_) return;
    passed_ = true;
    eng::Settings::Instance().SetInt(script_.isPassedKey, 1);
    eng::Runtime::Current().LoadScene(script_.nextScene);
}

}  // namespace cd
