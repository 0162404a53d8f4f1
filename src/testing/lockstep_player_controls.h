#pragma once
// A Player's side in a lockstep match. Its autopilot decides as in a one-process match, but what
// it presses is only recorded into `read`; what the side's Player and fighter receive comes from
// `played`, the frame the lockstep hands over for the side (this machine's own input some frames
// late, or the other machine's). On each machine both sides run their autopilot, so the shared
// random source draws the same on both; the other side's reading is simply not used.
#include "core/fighter_input.h"
#include "core/player_controls.h"
#include "online/input_frame.h"
#include "platform/component.h"
#include "platform/event.h"
#include "testing/code_driven_player_controls.h"

namespace cd {

// The fighter's input source: raises the played frame's presses, and switches the autopilot
// that reads for it on and off with itself.
class PlayedFighterInput : public eng::Component, public IFighterInput {
  public:
    const online::InputFrame* played = nullptr;
    IFighterInput* reader = nullptr;

    void Initialize(Side s) override { reader->Initialize(s); }
    void TurnOn() override;
    void TurnOff() override;

  protected:
    void OnFrame() override;

  private:
    bool isOn_ = false;
};

class LockstepPlayerControls : public eng::Component, public IPlayerControls {
  public:
    online::InputFrame read;  // this frame's presses of the autopilot; the caller clears
    const online::InputFrame* played = nullptr;  // this frame's presses to play
    bool aiming = false;                         // the aiming autopilot reads, not the timer one

    void SetSpawnEnabled(bool on) override { autopilot().SetSpawnEnabled(on); }
    bool SpawnEnabled() const override { return autopilot_->SpawnEnabled(); }
    IFighterInput& AttachFighterInput(eng::Entity& fighter, Side side) override;

  protected:
    void OnFrame() override;

  private:
    CodeDrivenPlayerControls& autopilot();
    void Read(eng::Event<>& event, online::InputBit bit);

    CodeDrivenPlayerControls* autopilot_ = nullptr;
    eng::Subscription spawnSub_;
    std::vector<eng::Subscription> fighterSubs_;
};

}  // namespace cd
