#pragma once
// A soft tick as the focus steps between a screen's widgets and a click as a button goes
// down, so the menus answer a key or a pad as they answer a finger. Like every effect, silent
// while the effects are muted. One per scene with menus.
#include "platform/component.h"

namespace cd {

class MenuSounds : public eng::Component {
  public:
    static constexpr const char* kMoveGroup = "menu move";
    static constexpr const char* kPressGroup = "menu press";

  protected:
    void OnEnable() override;
};

}  // namespace cd
