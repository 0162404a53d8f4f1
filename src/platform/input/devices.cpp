/*
 * Queues raw device events and later applies them in one go, keeping the current state of keys,
 * pads and fingers. The queueing calls only append; Deliver takes the queue, merges moves and
 * hands each entry to its Apply function, which drops what changes nothing, updates the state and
 * then raises the matching event. The Keyboard, Gamepads and Pointers queries read that same
 * state, so they show a queued event only once Deliver has reached it. All of it sits in one State
 * object, which Reset and ResetState replace as a whole.
 */
#include "platform/input/devices.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <variant>

#include "platform/time.h"

namespace eng {
namespace {

struct KeyChange {
    Key key;
    bool down;
};
struct PadChange {
    int deviceId;
    enum class What : std::uint8_t { Connected, Disconnected, Button } what;
    // The button and its direction matter only for What::Button; the connection changes leave them
    // at their defaults.
    GamepadButton button = GamepadButton::South;
    bool down = false;
};
struct PointerChange {
    FingerId finger;
    PointerPhase phase;
    Vec2 position;
};
struct ReleaseEverything {};
using Queued = std::variant<KeyChange, PadChange, PointerChange, ReleaseEverything>;

// Frame stamps say "pressed this frame" without clearing anything between frames.
struct ButtonState {
    bool held = false;
    // -1 stands for "not yet"; WasPressed and WasReleased compare these stamps with the current
    // frame.
    long pressedFrame = -1;
    long releasedFrame = -1;
};

struct Pad {
    int deviceId;
    std::array<ButtonState, kGamepadButtonCount> buttons{};
};

struct Finger {
    FingerId id;
    Vec2 position;
    bool down = false;
};

struct State {
    std::vector<Queued> queue;
    std::array<ButtonState, kKeyCount> keys{};
    std::vector<Pad> pads;        // connection order
    std::vector<Finger> fingers;  // touch order; up fingers are removed
    // Entries outlive the finger's Up, so Position still answers for a lifted finger, and a
    // hovering mouse has one without ever being down.
    std::map<FingerId, Vec2> lastPositions;
};

State& S() {
    static State state;
    return state;
}

long Frame() {
    return Time::frameCount;
}

Pad* FindPad(int deviceId) {
    for (Pad& p : S().pads)
        if (p.deviceId == deviceId) return &p;
    return nullptr;
}

int PadIndex(int deviceId) {
    auto& pads = S().pads;
    for (std::size_t i = 0; i < pads.size(); ++i)
        if (pads[i].deviceId == deviceId) return static_cast<int>(i);
    return -1;
}

Finger* FindFinger(FingerId id) {
    for (Finger& f : S().fingers)
        if (f.id == id) return &f;
    return nullptr;
}

// The state is written before the event is raised, so a handler that asks Keyboard::IsHeld sees
// the new value. Down, down, up raises two events: the second down finds held already true and
// stops.
void ApplyKey(Key key, bool down) {
    if (key == Key::Unknown || key >= Key::Count) return;
    ButtonState& b = S().keys[static_cast<std::size_t>(key)];
    if (b.held == down) return;
    b.held = down;
    (down ? b.pressedFrame : b.releasedFrame) = Frame();
    Devices::keyEvent.Raise(key, down);
}

void ApplyPadButton(int deviceId, GamepadButton button, bool down) {
    if (button >= GamepadButton::Count) return;
    Pad* pad = FindPad(deviceId);
    if (!pad) return;
    ButtonState& b = pad->buttons[static_cast<std::size_t>(button)];
    if (b.held == down) return;
    b.held = down;
    (down ? b.pressedFrame : b.releasedFrame) = Frame();
    // The event names the pad by its current index, while the queue names it by device id, so the
    // index is looked up only now.
    Devices::padButtonEvent.Raise(PadIndex(deviceId), button, down);
}

// Goes through every button by device id; those not held drop out in ApplyPadButton without an
// event.
void ReleasePadButtons(int deviceId) {
    for (int i = 0; i < kGamepadButtonCount; ++i)
        ApplyPadButton(deviceId, static_cast<GamepadButton>(i), false);
}

void ApplyPad(const PadChange& c) {
    switch (c.what) {
        case PadChange::What::Connected:
            if (FindPad(c.deviceId)) return;
            S().pads.push_back(Pad{c.deviceId});
            Devices::padConnectionEvent.Raise(static_cast<int>(S().pads.size()) - 1, true);
            return;
        case PadChange::What::Disconnected: {
            if (!FindPad(c.deviceId)) return;
            // Released while the pad still has its index, so bindings to it see the release.
            ReleasePadButtons(c.deviceId);
            // With device ids 7 and 9 connected, unplugging 7 reports index 0, and 9 then moves
            // from index 1 to 0. The index is looked up after the releases, whose handlers have
            // run by then.
            int index = PadIndex(c.deviceId);
            S().pads.erase(S().pads.begin() + index);
            Devices::padConnectionEvent.Raise(index, false);
            return;
        }
        case PadChange::What::Button:
            ApplyPadButton(c.deviceId, c.button, c.down);
            return;
    }
}

// Movement is measured from the finger's last stored position. Down at (10, 10), a move to (14,
// 10) and Up at (15, 10) give deltas of (0, 0), (4, 0) and (1, 0).
void ApplyPointer(const PointerChange& c) {
    State& s = S();
    // Must be read before the stored position is overwritten below, or each delta would be zero. A
    // finger not seen before starts from its own position.
    Vec2 last = s.lastPositions.contains(c.finger) ? s.lastPositions[c.finger] : c.position;
    Finger* f = FindFinger(c.finger);
    PointerEvent e{c.finger, c.phase, c.position, {}};
    switch (c.phase) {
        case PointerPhase::Down:
            if (f) return;  // already down: a doubled event
            s.fingers.push_back(Finger{c.finger, c.position, true});
            break;
        case PointerPhase::Move:
            if (!f) {  // hovering mouse: tracked, not reported
                s.lastPositions[c.finger] = c.position;
                return;
            }
            e.delta = c.position - last;
            f->position = c.position;
            break;
        case PointerPhase::Up:
            if (!f) return;
            e.delta = c.position - last;
            // Removed before the event goes out, so during an Up handler Pointers::IsDown is
            // already false for this finger.
            std::erase_if(s.fingers, [&](const Finger& x) { return x.id == c.finger; });
            break;
    }
    s.lastPositions[c.finger] = c.position;
    Devices::pointerEvent.Raise(e);
}

void ApplyReleaseAll() {
    for (int k = 0; k < kKeyCount; ++k) ApplyKey(static_cast<Key>(k), false);
    // Ids are collected first because releasing buttons runs handlers; the loop below then does
    // not walk the live pad list.
    std::vector<int> ids;
    for (const Pad& p : S().pads) ids.push_back(p.deviceId);
    for (int id : ids) ReleasePadButtons(id);
    // A copy is needed, since each Up erases its finger from the list being walked. Fingers go up
    // where they last were, so these events have a zero delta.
    std::vector<Finger> fingers = S().fingers;
    for (const Finger& f : fingers) ApplyPointer({f.id, PointerPhase::Up, f.position});
    Devices::focusLostEvent.Raise();
}

// Drops a move that a later move of the same finger supersedes (nothing else of that finger
// in between). Deltas are computed at delivery, so the kept move carries the whole movement.
std::vector<Queued> MergeMoves(std::vector<Queued> in) {
    std::vector<Queued> out;
    out.reserve(in.size());
    // For each finger, the index in the output of a move that may still absorb later ones. Down,
    // move A, move B, Up comes out as Down, move B, Up.
    std::map<FingerId, std::size_t> lastMove;
    for (Queued& q : in) {
        if (auto* p = std::get_if<PointerChange>(&q)) {
            if (p->phase == PointerPhase::Move) {
                auto it = lastMove.find(p->finger);
                if (it != lastMove.end()) {
                    // The earlier entry is changed in place, so the merged move keeps the first
                    // move's turn: a key queued between two moves is delivered after the final
                    // position.
                    std::get<PointerChange>(out[it->second]).position = p->position;
                    continue;
                }
                lastMove[p->finger] = out.size();
            } else {
                // A Down or Up closes the run; a later move folded into one before it would be
                // delivered on the wrong side of the press.
                lastMove.erase(p->finger);
            }
        } else if (std::holds_alternative<ReleaseEverything>(q)) {
            // This entry lifts all fingers, so no finger's later move may be merged back across
            // it.
            lastMove.clear();
        }
        out.push_back(std::move(q));
    }
    return out;
}

}  // namespace

namespace Devices {
void KeyDown(Key key) {
    S().queue.push_back(KeyChange{key, true});
}
void KeyUp(Key key) {
    S().queue.push_back(KeyChange{key, false});
}
void PadConnected(int id) {
    S().queue.push_back(PadChange{id, PadChange::What::Connected});
}
void PadDisconnected(int id) {
    S().queue.push_back(PadChange{id, PadChange::What::Disconnected});
}
void PadButton(int id, GamepadButton button, bool down) {
    S().queue.push_back(PadChange{id, PadChange::What::Button, button, down});
}
void PointerDown(FingerId f, Vec2 p) {
    S().queue.push_back(PointerChange{f, PointerPhase::Down, p});
}
void PointerMove(FingerId f, Vec2 p) {
    S().queue.push_back(PointerChange{f, PointerPhase::Move, p});
}
void PointerUp(FingerId f, Vec2 p) {
    S().queue.push_back(PointerChange{f, PointerPhase::Up, p});
}
void ReleaseAll() {
    S().queue.push_back(ReleaseEverything{});
}

void Deliver() {
    // Handlers may queue more (a test pressing a key from a callback): that waits a frame.
    std::vector<Queued> batch = MergeMoves(std::exchange(S().queue, {}));
    // The batch is a local list, so entries queued by handlers go to the shared queue and do not
    // disturb this loop.
    for (const Queued& q : batch) {
        std::visit(
            [](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, KeyChange>)
                    ApplyKey(c.key, c.down);
                else if constexpr (std::is_same_v<T, PadChange>)
                    ApplyPad(c);
                else if constexpr (std::is_same_v<T, PointerChange>)
                    ApplyPointer(c);
                else
                    ApplyReleaseAll();
            },
            q);
    }
}

// Counts entries as queued, before moves are merged, so it can exceed the number Deliver applies.
std::size_t PendingCount() {
    return S().queue.size();
}

void Reset() {
    S() = State{};
}

void ResetState() {
    // The queue is taken out first, because the assignment below replaces the whole state, queue
    // included.
    std::vector<Queued> queue = std::move(S().queue);
    S() = State{};
    S().queue = std::move(queue);
}
}  // namespace Devices

namespace Keyboard {
namespace {
const ButtonState* Get(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < S().keys.size() ? &S().keys[i] : nullptr;
}
}  // namespace
bool IsHeld(Key key) {
    auto* b = Get(key);
    return b && b->held;
}
// Compares frame stamps, not the held flag: a key that goes down and up within one delivery is
// both pressed and released this frame, though IsHeld is false.
bool WasPressed(Key key) {
    auto* b = Get(key);
    return b && b->pressedFrame == Frame();
}
bool WasReleased(Key key) {
    auto* b = Get(key);
    return b && b->releasedFrame == Frame();
}
}  // namespace Keyboard

namespace Gamepads {
namespace {
// Gives null for an index without a pad or a button out of range, which the queries below turn
// into false.
const ButtonState* Get(int index, GamepadButton button) {
    auto& pads = S().pads;
    auto b = static_cast<std::size_t>(button);
    if (index < 0 || index >= static_cast<int>(pads.size()) || b >= kGamepadButtonCount)
        return nullptr;
    return &pads[index].buttons[b];
}
}  // namespace
int Count() {
    return static_cast<int>(S().pads.size());
}
bool IsConnected(int index) {
    return index >= 0 && index < Count();
}
int DeviceId(int index) {
    return IsConnected(index) ? S().pads[index].deviceId : -1;
}
int IndexOf(int deviceId) {
    return PadIndex(deviceId);
}
bool IsHeld(int index, GamepadButton button) {
    auto* b = Get(index, button);
    return b && b->held;
}
bool WasPressed(int index, GamepadButton button) {
    auto* b = Get(index, button);
    return b && b->pressedFrame == Frame();
}
bool WasReleased(int index, GamepadButton button) {
    auto* b = Get(index, button);
    return b && b->releasedFrame == Frame();
}
}  // namespace Gamepads

namespace Pointers {
std::vector<FingerId> Down() {
    std::vector<FingerId> out;
    for (const Finger& f : S().fingers) out.push_back(f.id);
    return out;
}
bool IsDown(FingerId finger) {
    // Lifted fingers are erased from the list, so being found in it is enough.
    return FindFinger(finger) != nullptr;
}
Vec2 Position(FingerId finger) {
    auto it = S().lastPositions.find(finger);
    return it == S().lastPositions.end() ? Vec2{} : it->second;
}
}  // namespace Pointers

}  // namespace eng
