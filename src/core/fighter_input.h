#pragma once
// The input source of a fighter: a person's devices or a computer brain. The fighter never
// reads devices itself; it listens to these events.
#include "core/side.h"
#include "platform/event.h"

namespace cd {

class IFighterInput {
  public:
    virtual ~IFighterInput() = default;

    eng::Event<> jumpButtonDownEvent;
    eng::Event<> jumpButtonUpEvent;
    eng::Event<> shootButtonDownEvent;
    eng::Event<> useSupershotEvent;
    eng::Event<> switchSupershotEvent;

    // Binds the source to a side; called once by Fighter::Init before it subscribes.
    virtual void Initialize(Side s) = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
};

}  // namespace cd
