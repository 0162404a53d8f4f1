#pragma once
// A button whose click is its own event: whoever acts on it is linked to this button where the
// screen is built, so two buttons never share one and pressing the widget is the only way to
// raise it. A pointer's click and the focus's submit keys both reach ON_CLICK.
//   class PauseEnterButton : public ClickButton {};
//   if (enterButton) Listen(enterButton->clickEvent, [this] { ... });
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class ClickButton : public eng::Component {
  public:
    eng::Event<> clickEvent;

    void ON_CLICK() { clickEvent.Raise(); }

  protected:
    void OnEnable() override;
};

}  // namespace cd
