#pragma once
// What a Player needs of whoever drives its side: a spawn command, a switch for it, and the
// input source each spawned fighter is given. A person's devices provide one (the input
// layer); tools and tests provide code-driven ones.
#include "core/side.h"
#include "platform/event.h"

namespace eng {
class Entity;
}

namespace cd {

class IFighterInput;

class IPlayerControls {
  public:
    virtual ~IPlayerControls() = default;

    eng::Event<> spawnPressedEvent;

    virtual void SetSpawnEnabled(bool on) = 0;
    virtual bool SpawnEnabled() const = 0;
    // Adds the fighter's input source to its entity; the fighter binds it in Init.
    virtual IFighterInput& AttachFighterInput(eng::Entity& fighter, Side side) = 0;
};

}  // namespace cd
