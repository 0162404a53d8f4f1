#pragma once
// The contract of a supershot's effect component: it reports, once, that the effect is over,
// and the supershot copy then removes itself.
#include "platform/event.h"

namespace cd {

class ISupershotDoneable {
  public:
    virtual ~ISupershotDoneable() = default;

    // Each effect instance has its own list.
    eng::Event<> doneEvent;

    void Done() { doneEvent.Raise(); }
};

}  // namespace cd
