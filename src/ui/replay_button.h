#pragma once
// The result screen's replay button: its click, by pointer or by the focus's submit keys,
// becomes the global replay event.
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class ReplayButton : public eng::Component {
  public:
    static inline eng::Event<> clickEvent;

    void ON_CLICK() { clickEvent.Raise(); }

  protected:
    void OnEnable() override;
};

}  // namespace cd
