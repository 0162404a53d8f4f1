/*
 * Keeps a choice number in the settings, maps it to a frame rate and hands that to the engine.
 * OnCreate sets 60 as the starting rate and OnStart applies the stored choice over it; a click
 * stores the next number and applies it the same way. The button finds the manager through the
 * scene service, while its label reads the rate from the settings every frame.
 */
#include "ui/target_frame_rate_man.h"

#include <string>

#include "platform/graphics/ui/ui_button.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace cd {
namespace {
constexpr int kChoices = 3;

// The rate of a choice number, or 0 for a number outside the three.
int RateOf(int choice) {
    switch (choice) {
        case 0:
            return TargetFrameRateMan::targFps30;
        case 1:
            return TargetFrameRateMan::targFps60;
        case 2:
            return TargetFrameRateMan::targFps120;
        default:
            // Zero means no such choice, and each caller handles it in its own way: TargetFPS
            // falls back to 30, loadTargetFps changes nothing.
            return 0;
    }
}
}  // namespace

void TargetFrameRateMan::OnCreate() {
    eng::SceneService<eng::Latest<TargetFrameRateMan>>().handle = this;
    eng::SetTargetFrameRate(targFps60);
}

int TargetFrameRateMan::getTargetFpsType() {
    eng::Settings& settings = eng::Settings::Instance();
    if (!settings.HasKey(targetFpsKey)) settings.SetInt(targetFpsKey, 1);
    return settings.GetInt(targetFpsKey, 1);
}

int TargetFrameRateMan::TargetFPS() {
    const int rate = RateOf(getTargetFpsType());
    return rate ? rate : targFps30;
}

void TargetFrameRateMan::loadTargetFps() {
    const int choice = getTargetFpsType();
    eng::Log::Info("target frame rate is " + std::to_string(choice));
    if (const int rate = RateOf(choice)) eng::SetTargetFrameRate(rate);
}

void TargetFrameRateMan::click() {
    // The remainder wraps the last choice to the first: (2 + 1) % 3 = 0.
    eng::Settings::Instance().SetInt(targetFpsKey, (getTargetFpsType() + 1) % kChoices);
    loadTargetFps();
}

void TargetFPSBtn::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

void TargetFPSBtn::ON_CLICK() {
    if (TargetFrameRateMan* man = TargetFrameRateMan::inst()) man->click();
}

void TargetFPSBtn::OnFrame() {
    if (fpsValueText) fpsValueText->text = std::to_string(TargetFrameRateMan::TargetFPS());
}

}  // namespace cd
