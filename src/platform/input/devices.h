#pragma once
// The input devices, free of SDL: keyboard, gamepads and pointers (touch fingers, with the
// mouse as one more finger).
//
// Device events are queued by the backend (or injected by tests) and delivered on the main
// thread in the frame's input phase (Input::Poll, see input.h): state changes and device
// events happen there, in the order the events came, never in between frames.
#include <cstdint>
#include <vector>

#include "platform/event.h"
#include "platform/input/key.h"
#include "platform/math.h"

namespace eng {

using FingerId = std::int64_t;
constexpr FingerId kMouseFinger = -1;  // the mouse's left button acts as this finger

enum class PointerPhase : std::uint8_t { Down, Move, Up };

// Positions are window pixels from the top-left, y down, the same pixels as eng::Screen.
struct PointerEvent {
    FingerId finger = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
    Vec2 delta;  // movement since the finger's previous event (zero on Down)
};

namespace Devices {
// --- queueing (the backend, and tests that play a person)
void KeyDown(Key key);
void KeyUp(Key key);
// Pads are named by a device id that stays the same while the pad is connected; the id is
// the backend's (SDL's instance id), not the pad's index.
void PadConnected(int deviceId);
void PadDisconnected(int deviceId);  // its held buttons are released first
void PadButton(int deviceId, GamepadButton button, bool down);
void PointerDown(FingerId finger, Vec2 position);
void PointerMove(FingerId finger, Vec2 position);
void PointerUp(FingerId finger, Vec2 position);
// Everything held is released: the window lost focus, so no key or finger stays down.
void ReleaseAll();

// --- delivery (Input::Poll)
// Delivers the queued events in order. Consecutive moves of one finger are merged into one,
// so a drag is reported once per frame with the whole movement.
void Deliver();
std::size_t PendingCount();
// Forgets all state and queued events without raising anything (tests).
void Reset();
// Forgets held keys, pads and fingers but keeps the queue (a fresh runtime).
void ResetState();

// Raised during Deliver. Key and pad-button events are raised only on a change of state, so
// a repeated down or an up without a down is dropped.
inline Event<Key, bool> keyEvent;                       // key, down
inline Event<int, GamepadButton, bool> padButtonEvent;  // pad index, button, down
inline Event<int, bool> padConnectionEvent;             // pad index, connected
inline Event<const PointerEvent&> pointerEvent;
// The window lost focus (ReleaseAll delivered, after everything held was released): a match
// pauses, as desktop games do.
inline Event<> focusLostEvent;
}  // namespace Devices

namespace Keyboard {
bool IsHeld(Key key);
bool WasPressed(Key key);   // pressed during this frame's input phase
bool WasReleased(Key key);  // released during this frame's input phase
}  // namespace Keyboard

// Pads have indices in connection order: 0 is the pad connected longest. When a pad goes
// away the later ones move down by one.
namespace Gamepads {
int Count();
bool IsConnected(int index);
int DeviceId(int index);    // -1 when there is no such pad
int IndexOf(int deviceId);  // -1 when not connected
bool IsHeld(int index, GamepadButton button);
bool WasPressed(int index, GamepadButton button);
bool WasReleased(int index, GamepadButton button);
}  // namespace Gamepads

namespace Pointers {
std::vector<FingerId> Down();  // fingers down now, in the order they touched
bool IsDown(FingerId finger);
Vec2 Position(FingerId finger);  // last known, zero if never seen
}  // namespace Pointers

}  // namespace eng
