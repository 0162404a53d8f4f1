#pragma once
// The result screen's replay button. Enter or Space presses it too, so two people on one
// keyboard need no mouse to play again.
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class ReplayButton : public eng::Component {
public:
    static inline eng::Event<> clickEvent;

    void ON_CLICK() { clickEvent.Raise(); }

protected:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace cd
