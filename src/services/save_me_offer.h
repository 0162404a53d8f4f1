#pragma once
// One save-me offer at a time, from the Player's offer to its outcome: saved (coins paid or
// the advert watched) or not saved (the advert skipped or failed, the countdown ran out).
// Whoever settles it first settles it; every later outcome of the same offer is ignored, so
// two components hearing the same countdown, or a late advert, cannot end it twice.
#include "platform/event.h"

namespace cd {

struct SaveMeOffer {
    eng::Event<> savedEvent;
    eng::Event<> notSavedEvent;
    eng::Event<> adStartedEvent;  // the save-me advert is starting
    bool open = false;

    void Open() { open = true; }
    void Settle(bool saved) {
        if (!open) return;
        open = false;
        (saved ? savedEvent : notSavedEvent).Raise();
    }

    // Process-wide, as the Player's save-me hook that points at it; put back between tests
    // with the process state.
    static SaveMeOffer& Instance();
    static void Reset();
};

}  // namespace cd
