/*
 * Plays a side from recorded input frames instead of straight from a person's controls. A local
 * side also has a reader, whose events only set bits in read; OnlineMatch submits those to the
 * lockstep and later points both sides at the frame to play through played. A press therefore acts
 * when its frame is played, not when it is made. A side without a reader just plays its frames.
 */
#include "content/online/played_controls.h"

#include <utility>

#include "platform/entity.h"

namespace cd {

using online::InputBit;

// The side passed in is ignored: the reader keeps to readerSide, whose controls may belong to the
// other side of the match.
void PlayedFighterInput::Initialize(Side) {
    if (reader) reader->Initialize(readerSide);
}

void PlayedFighterInput::TurnOn() {
    isOn_ = true;
    if (reader) reader->TurnOn();
}

void PlayedFighterInput::TurnOff() {
    isOn_ = false;
    if (reader) reader->TurnOff();
}

void PlayedFighterInput::OnFrame() {
    // Each press may end the fighter's turn (a death), so each is checked against it anew.
    const online::InputFrame in = *played;
    // The events are raised in this order, so a frame holding both jump bits gives the press
    // before the release.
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

void PlayedPlayerControls::OnStart() {
    if (reader)
        readerSpawnSub_ =
            reader->spawnPressedEvent.Subscribe([this] { read.bits |= online::kSpawn; });
}

void PlayedPlayerControls::SetSpawnEnabled(bool on) {
    spawnEnabled_ = on;
    if (reader) reader->SetSpawnEnabled(on);
}

// Bits add up until OnlineMatch submits and clears them, so several presses in one frame are all
// kept.
void PlayedPlayerControls::Read(eng::Event<>& event, InputBit bit) {
    fighterSubs_.push_back(event.Subscribe([this, bit] { read.bits |= bit; }));
}

// Called for each new fighter. The fighter gets the input that plays frames, while the person's
// own input is only listened to.
IFighterInput& PlayedPlayerControls::AttachFighterInput(eng::Entity& fighter, Side) {
    auto& input = fighter.AddComponent<PlayedFighterInput>();
    input.played = played;
    input.readerSide = readerSide;
    // Drops the previous fighter's subscriptions, so its source no longer sets bits in read.
    fighterSubs_.clear();
    if (!reader) return input;
    IFighterInput& source = reader->AttachFighterInput(fighter, readerSide);
    Read(source.jumpButtonDownEvent, online::kJumpDown);
    Read(source.jumpButtonUpEvent, online::kJumpUp);
    Read(source.shootButtonDownEvent, online::kShoot);
    Read(source.useSupershotEvent, online::kUseSupershot);
    Read(source.switchSupershotEvent, online::kSwitchSupershot);
    // From here the reader follows the fighter's Initialize, TurnOn and TurnOff.
    input.reader = &source;
    return input;
}

void PlayedPlayerControls::OnFrame() {
    // The Player ignores a spawn it cannot take (one already standing), so a late one is safe.
    if (played->Has(online::kSpawn)) spawnPressedEvent.Raise();
}

}  // namespace cd
