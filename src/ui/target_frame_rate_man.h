#pragma once
// The frame rate the player chose in the settings (30, 60 or 120 frames per second), stored
// as a choice number under "customTargetFps" and handed to the main loop, and the settings
// button that steps through the choices showing the current rate.
#include "platform/component.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/runtime.h"
#include "platform/stored_keys.h"

namespace cd {

class TargetFrameRateMan : public eng::Component {
  public:
    // The most recently created one in this scene, or null.
    static TargetFrameRateMan* inst() {
        return eng::SceneService<eng::Latest<TargetFrameRateMan>>().handle.Get();
    }
    static constexpr int targFps30 = 30;
    static constexpr int targFps60 = 60;
    static constexpr int targFps120 = 120;
    static constexpr const char* targetFpsKey = stored::kTargetFps;

    // The stored choice (0 = 30, 1 = 60, 2 = 120), stored as 1 when absent.
    static int getTargetFpsType();
    // The rate of the stored choice; a number outside the three gives 30.
    static int TargetFPS();
    // Hands the stored choice to the main loop; a number outside the three leaves it alone.
    void loadTargetFps();
    // The next choice: 60, 120, 30, 60, ...
    void click();

  protected:
    void OnCreate() override;
    void OnStart() override { loadTargetFps(); }
};

class TargetFPSBtn : public eng::Component {
  public:
    eng::UILabel* fpsValueText = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("fpsValueText", fpsValueText);
    }

    void ON_CLICK();

  protected:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace cd
