#pragma once
// Hit points of everything that can be hurt: fighters, crates, shields, boss parts.
#include "core/match_context.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

namespace cd {

class Health : public eng::Component {
  public:
    eng::Event<> healedEvent;
    eng::Event<eng::Vec3, float> damagedEvent;  // normalised direction, amount
    eng::Event<> damagedImmunedEvent;
    eng::Event<eng::Entity*> diedEvent;  // the damager, or null

    float health = 0;
    float initialHealth = 0;
    bool isImmune = false;

    // Somebody somewhere in the match was hurt (the crate spawner answers it).
    static eng::Event<>& someoneDamagedEvent() {
        return MatchContext::Current().someoneDamagedEvent;
    }

    void Init(float maxValue);
    // True when applied; false when blocked by immunity or the owner is already dead.
    bool damage(eng::Entity* damager, float amount, eng::Vec3 dir);
    void heal(float amount);
    void heal01(float goalPercentage);
    void immunitySwitch(bool targState);

    float getHealth() const { return health; }
    float getHealth01() const;
    bool IsAlive() const { return health > 0; }
    bool IsImmune() const { return isImmune; }
    float InitialHealth() const { return initialHealth; }
    bool NeedsHealing() const { return health < initialHealth; }
};

}  // namespace cd
