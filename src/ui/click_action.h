#pragma once
// Binds a button's click to one operation of a screen, as an authored click binding does:
//   button.entity().AddComponent<ClickAction>().action = [&selector] { selector.ON_CLICK_NEXT(); };
#include <functional>

#include "platform/component.h"

namespace cd {

class ClickAction : public eng::Component {
  public:
    std::function<void()> action;

  protected:
    void OnEnable() override;
};

}  // namespace cd
