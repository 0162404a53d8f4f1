#pragma once
// One side's supershots: two slots, `current` (fired next) and `stashed` (the reserve). A
// completed crate pack puts a random supershot into `current`, pushing the old one into
// `stashed`; the fighter's input fires `current` or swaps the two; death empties both.
// Invariant: `stashed` is only full while `current` is.
#include <vector>

#include "core/match_context.h"
#include "core/side.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "supershots/supershot_storage.h"
#include "supershots/supershot_variable.h"

namespace cd {

class Fighter;

class SupershotMan : public eng::Component {
  public:
    Side side = Side::left;
    SupershotVariable* current = nullptr;
    SupershotVariable* stashed = nullptr;
    const SupershotStorage* supershotStorage = nullptr;
    eng::Handle<Fighter> fighter;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("current", current);
        links.Need("stashed", stashed);
        links.Need("supershotStorage", supershotStorage);
    }

    // Raised after a supershot has been placed into a side's slots.
    static eng::Event<Side>& receivedSupershotEvent() {
        return MatchContext::Current().receivedSupershotEvent;
    }

    void ClearSlots();
    void UseSupershot();
    void SwitchSlots();

    void onFighterCreated(Side s, Fighter* f);
    void onFighterDied(Side s);
    void onFighterCollectedCrates(Side s);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    // The fighters' own events; they end with the fighters, but this manager may go first.
    std::vector<eng::Subscription> fighterSubs_;
};

}  // namespace cd
