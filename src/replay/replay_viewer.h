#pragma once
// The bar over a replay being watched: pause and resume, normal and double speed, and leave
// for the menu. The pointer presses its buttons, and so does the focus (the arrows or the
// d-pad move it, Enter, Space or the pad's south button press); Escape or the pad's east
// button leave. A notice above it says why a replay stopped early.
#include <string>

#include "platform/component.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace eng {
class UIButton;
class UILabel;
}  // namespace eng

namespace cd {
class TextLocaliserUI;
}

namespace cd::replay {

class ReplayViewer : public eng::Component, public eng::ICancelHandler {
  public:
    eng::UIButton* pauseButton = nullptr;
    eng::UIButton* speedButton = nullptr;
    eng::UIButton* leaveButton = nullptr;
    TextLocaliserUI* pauseCaption = nullptr;  // "Pause" while it plays, "Resume" while paused
    eng::UILabel* speedCaption = nullptr;
    eng::Entity* noticeTr = nullptr;  // shown once the replay stops early
    eng::UILabel* noticeText = nullptr;
    void DeclareLinks(eng::Links& links) const override;

    bool Paused() const { return paused_; }
    float Speed() const { return speed_; }
    // Shows why the replay stopped; it stays on its last picture.
    void Stop(const std::string& why);

    void OnCancel() override;

  protected:
    void OnEnable() override;
    void OnStart() override;

  private:
    void TogglePause();
    void ToggleSpeed();
    bool paused_ = false;
    float speed_ = 1;
};

// Under the scoreboard, over the arena and the HUD, and under the result screen, which takes
// the focus when it opens.
const eng::Template& ReplayViewerTemplate();

}  // namespace cd::replay
