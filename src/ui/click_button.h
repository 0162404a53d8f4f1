#pragma once
// A button whose click becomes one global event of its class, so whichever screens care can
// listen without a link to the button: a pointer's click or the focus's submit keys.
//   class PauseEnterButton : public ClickButton<PauseEnterButton> {};
//   Listen(PauseEnterButton::clickEvent, [this] { ... });
#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/ui/ui_button.h"

namespace cd {

template <class Self>
class ClickButton : public eng::Component {
  public:
    static inline eng::Event<> clickEvent;  // one list per button class

    void ON_CLICK() { clickEvent.Raise(); }

  protected:
    void OnEnable() override {
        if (auto* button = GetComponent<eng::UIButton>())
            Listen(button->clickEvent, [this] { ON_CLICK(); });
    }
};

}  // namespace cd
