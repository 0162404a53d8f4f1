#pragma once
// One side's commands of the frame a replay is playing, and the two components that deliver
// them where the recorded match's controls raised them: the side's spawn through its controls,
// the rest through its living fighter's input source. Each delivers in its own place in the
// frame, as the autopilot's controls and fighter input did, so the events reach the match in
// the same order.
#include <memory>
#include <vector>

#include "core/fighter_input.h"
#include "core/player_controls.h"
#include "platform/component.h"
#include "replay/replay_file.h"

namespace cd::replay {

struct SideTape {
    std::vector<Command> due;
    IPlayerControls* controls = nullptr;
    std::vector<IFighterInput*> fighters;  // the side's live fighters' inputs, newest last

    // Raises and drops the due spawns of one phase.
    void DeliverSpawns(bool inUpdate);
    // Raises and drops the due fighter commands of one phase that `input` raised in the
    // recording; none: every one, each to the fighter it was meant for.
    void DeliverCommands(bool inUpdate, IFighterInput* input = nullptr);

  private:
    IFighterInput* Recipient(const Command& c) const;
};

class ReplayFighterInput : public eng::Component, public IFighterInput {
  public:
    std::shared_ptr<SideTape> tape;

    void Initialize(Side) override {}
    void TurnOn() override {}
    void TurnOff() override {}

  protected:
    void OnFrame() override { tape->DeliverCommands(true, this); }
    void OnDestroy() override;
};

class ReplayControls : public eng::Component, public IPlayerControls {
  public:
    std::shared_ptr<SideTape> tape;

    void SetSpawnEnabled(bool on) override { spawnEnabled_ = on; }
    bool SpawnEnabled() const override { return spawnEnabled_; }
    IFighterInput& AttachFighterInput(eng::Entity& fighter, Side side) override;

  protected:
    void OnFrame() override { tape->DeliverSpawns(true); }
    void OnDestroy() override;

  private:
    bool spawnEnabled_ = false;
};

}  // namespace cd::replay
