#pragma once
// A Player's side in a lockstep match: what its Player and fighter receive is `played`, the
// frame the lockstep hands over for the side (this machine's own presses some frames late, or
// the other machine's). Whoever reads this machine's presses (a person's controls, or none on
// the other machine's side) only records them into `read`.
#include <vector>

#include "core/fighter_input.h"
#include "core/player_controls.h"
#include "online/input_frame.h"
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

// The fighter's input source: raises the played frame's presses while the fighter is on, and
// switches the reader's source for it on and off with itself.
class PlayedFighterInput : public eng::Component, public IFighterInput {
  public:
    const online::InputFrame* played = nullptr;
    IFighterInput* reader = nullptr;  // none on the other machine's side
    Side readerSide = Side::left;

    void Initialize(Side s) override;
    void TurnOn() override;
    void TurnOff() override;

  protected:
    void OnFrame() override;

  private:
    bool isOn_ = false;
};

class PlayedPlayerControls : public eng::Component, public IPlayerControls {
  public:
    const online::InputFrame* played = nullptr;  // this frame's presses to play
    // This machine's person, read for the side; none: the side is played from elsewhere. Its
    // presses are read as `readerSide`'s (a guest plays right with the left keys and first pad).
    IPlayerControls* reader = nullptr;
    Side readerSide = Side::left;
    online::InputFrame read;  // the reader's presses since the caller last cleared it

    void SetSpawnEnabled(bool on) override;
    bool SpawnEnabled() const override { return spawnEnabled_; }
    IFighterInput& AttachFighterInput(eng::Entity& fighter, Side side) override;

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    void Read(eng::Event<>& event, online::InputBit bit);

    bool spawnEnabled_ = false;
    eng::Subscription readerSpawnSub_;
    std::vector<eng::Subscription> fighterSubs_;
};

}  // namespace cd
