/*
 * Presses take two separate paths here. The autopilot's events set bits in `read`, which the
 * caller collects and clears, while the bits in `played` are raised as events for the Player and
 * the fighter. The two meet only in TurnOn and TurnOff, which switch the autopilot's reader along
 * with the fighter's input.
 */
#include "testing/lockstep_player_controls.h"

#include "platform/entity.h"

namespace cd {

using online::InputBit;

void PlayedFighterInput::TurnOn() {
    isOn_ = true;
    reader->TurnOn();
}

void PlayedFighterInput::TurnOff() {
    isOn_ = false;
    reader->TurnOff();
}

void PlayedFighterInput::OnFrame() {
    // Each press may end the fighter's turn (a death), so each is checked against it anew.
    const online::InputFrame in = *played;
    // The order matters when a frame holds both jump bits: down is raised before up, so the
    // fighter gets a press and then its release.
    const std::pair<InputBit, eng::Event<>*> presses[] = {
        {online::kJumpDown, &jumpButtonDownEvent},
        {online::kJumpUp, &jumpButtonUpEvent},
        {online::kShoot, &shootButtonDownEvent},
        {online::kUseSupershot, &useSupershotEvent},
        {online::kSwitchSupershot, &switchSupershotEvent},
    };
    for (auto [bit, event] : presses)
        if (isOn_ && in.Has(bit)) event->Raise();
}

CodeDrivenPlayerControls& LockstepPlayerControls::autopilot() {
    // Made on first use, which is when `aiming` is copied, so set `aiming` before that.
    // SpawnEnabled does not come through here and needs an earlier SetSpawnEnabled or
    // AttachFighterInput.
    if (!autopilot_) {
        autopilot_ = &entity().AddComponent<CodeDrivenPlayerControls>();
        autopilot_->aiming = aiming;
        spawnSub_ =
            autopilot_->spawnPressedEvent.Subscribe([this] { read.bits |= online::kSpawn; });
    }
    return *autopilot_;
}

void LockstepPlayerControls::Read(eng::Event<>& event, InputBit bit) {
    fighterSubs_.push_back(event.Subscribe([this, bit] { read.bits |= bit; }));
}

IFighterInput& LockstepPlayerControls::AttachFighterInput(eng::Entity& fighter, Side side) {
    IFighterInput& reader = autopilot().AttachFighterInput(fighter, side);
    // Only the newest fighter's reader is kept subscribed, so respawns do not pile up entries.
    fighterSubs_.clear();
    Read(reader.jumpButtonDownEvent, online::kJumpDown);
    Read(reader.jumpButtonUpEvent, online::kJumpUp);
    Read(reader.shootButtonDownEvent, online::kShoot);
    Read(reader.useSupershotEvent, online::kUseSupershot);
    Read(reader.switchSupershotEvent, online::kSwitchSupershot);
    auto& input = fighter.AddComponent<PlayedFighterInput>();
    // The pointer is copied, so `played` must be set before a fighter is attached.
    input.played = played;
    input.reader = &reader;
    return input;
}

void LockstepPlayerControls::OnFrame() {
    // The Player ignores a spawn it cannot take (one already standing), so a late one is safe.
    if (played->Has(online::kSpawn)) spawnPressedEvent.Raise();
}

}  // namespace cd
