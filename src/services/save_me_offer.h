#pragma once
// One save-me offer at a time, from the Player's offer to its outcome: saved (coins paid or
// the advert watched) or not saved (the advert skipped or failed, the countdown ran out).
// Whoever settles it first settles it; every later outcome of the same offer is ignored, so
// two components hearing the same countdown, or a late advert, cannot end it twice.
#include <cstdint>

#include "platform/event.h"

namespace cd {

enum class SaveMeOutcome : std::uint8_t {
    savedByAdvert,
    savedByCoins,
    declined,
    timedOut,
    advertNotWatched,  // skipped or failed
};

struct SaveMeOffer {
    eng::Event<SaveMeOutcome> settledEvent;  // how it ended, just before saved or not saved
    eng::Event<> savedEvent;
    eng::Event<> notSavedEvent;
    eng::Event<> adStartedEvent;  // the save-me advert is starting
    bool open = false;
    // A watched replay settles the offer as it was settled: the window's own outcomes, and
    // its advert stopping the countdown, are the watcher's and change nothing.
    bool replayed = false;

    void Open() { open = true; }
    bool TakesPeople() const { return open && !replayed; }
    void Settle(SaveMeOutcome how) {
        if (!replayed) Decide(how);
    }
    void AdStarted() {
        if (!replayed) adStartedEvent.Raise();
    }
    // The outcome whatever settles it; the replay's way in.
    void Decide(SaveMeOutcome how) {
        if (!open) return;
        open = false;
        settledEvent.Raise(how);
        const bool saved =
            how == SaveMeOutcome::savedByAdvert || how == SaveMeOutcome::savedByCoins;
        (saved ? savedEvent : notSavedEvent).Raise();
    }

    // Process-wide, as the Player's save-me hook that points at it; put back between tests
    // with the process state.
    static SaveMeOffer& Instance();
    static void Reset();
};

}  // namespace cd
