/*
 * Hands a side's due commands to the match as input events. Commands wait in SideTape::due until
 * the matching phase, before the update or within it, takes them out; spawns go through the
 * controls and the rest through a fighter's input. ReplayControls and ReplayFighterInput share the
 * tape and deliver the update phase from their own OnFrame. They also keep its raw pointers true
 * by adding fighters as they are attached and removing themselves when destroyed.
 */
#include "replay/side_tape.h"

#include <algorithm>

#include "platform/entity.h"

namespace cd::replay {

namespace {

void Raise(IFighterInput& input, Command::Kind kind) {
    switch (kind) {
        case Command::jumpPress:
            input.jumpButtonDownEvent.Raise();
            return;
        case Command::jumpRelease:
            input.jumpButtonUpEvent.Raise();
            return;
        case Command::shoot:
            input.shootButtonDownEvent.Raise();
            return;
        case Command::useSupershot:
            input.useSupershotEvent.Raise();
            return;
        case Command::switchSupershot:
            input.switchSupershotEvent.Raise();
            return;
        default:  // the pause only marks where the person paused; its frames were left out
            return;
    }
}

}  // namespace

void SideTape::DeliverSpawns(bool inUpdate) {
    std::size_t n = 0;
    std::erase_if(due, [&](const Command& c) {
        const bool now = c.kind == Command::spawn && c.inUpdate == inUpdate;
        n += now;
        return now;
    });
    // Raised after the erase, so a handler does not run while due is being changed. controls is
    // tested each time round because OnDestroy may clear it in between; spawns left without
    // controls are dropped.
    for (; n > 0 && controls; --n) controls->spawnPressedEvent.Raise();
}

IFighterInput* SideTape::Recipient(const Command& c) const {
    // With fighters {A, B}, an earlier command goes to A and any other to B. With one fighter, an
    // earlier command has no recipient.
    const std::size_t back = c.earlier ? 2 : 1;
    return fighters.size() >= back ? fighters[fighters.size() - back] : nullptr;
}

void SideTape::DeliverCommands(bool inUpdate, IFighterInput* input) {
    std::vector<std::pair<IFighterInput*, Command::Kind>> now;
    std::erase_if(due, [&](const Command& c) {
        if (c.kind == Command::spawn || c.inUpdate != inUpdate) return false;
        IFighterInput* to = Recipient(c);
        // Left in due for the fighter it belongs to, whose own OnFrame will take it. Without
        // input, a command that has no recipient is dropped instead.
        if (input && to != input) return false;
        if (to) now.emplace_back(to, c.kind);
        return true;
    });
    // The recipients are settled before the first event, so a fighter added or removed by a
    // handler does not shift later commands to another.
    for (auto [to, kind] : now) Raise(*to, kind);
}

void ReplayFighterInput::OnDestroy() {
    std::erase(tape->fighters, this);
}

IFighterInput& ReplayControls::AttachFighterInput(eng::Entity& fighter, Side) {
    auto& input = fighter.AddComponent<ReplayFighterInput>();
    input.tape = tape;
    // Added at the end, because Recipient counts back from the newest.
    tape->fighters.push_back(&input);
    return input;
}

void ReplayControls::OnDestroy() {
    // Other controls may have taken over the tape by now; their link must stay.
    if (tape->controls == this) tape->controls = nullptr;
}

}  // namespace cd::replay
