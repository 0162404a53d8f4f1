#pragma once
// A person's side of a match: the spawn key or pad button ("Player Controls"), the side's
// respawn button and wait-for-touch area, and a PlayerFighterInput for every fighter the
// Player spawns.
#include <memory>

#include "core/player_controls.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class InputButton;
class PlayerInputActions;

class PersonControls : public eng::Component, public IPlayerControls {
  public:
    Side side = Side::left;
    InputButton* respawnButton = nullptr;
    InputButton* waitForTouchButton = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("respawnButton", respawnButton);
        links.Need("waitForTouchButton", waitForTouchButton);
    }

    PersonControls();
    ~PersonControls() override;

    void SetSpawnEnabled(bool on) override;
    bool SpawnEnabled() const override;
    IFighterInput& AttachFighterInput(eng::Entity& fighter, Side s) override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<PlayerInputActions> actions_;
    eng::Subscription spawnKeySub_;
};

}  // namespace cd
