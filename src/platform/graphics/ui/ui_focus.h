#pragma once
// Focus navigation: the keyboard and the gamepad reach the same widgets as the mouse and
// touch, so every menu can be played without a pointer.
//
//   arrows, d-pad              move the focus (the first press only shows it); held, they
//                              repeat after a pause
//   Enter, Space, pad south    press the focused widget: down on press, click on release,
//                              through the same pointer handlers a finger reaches
//   Escape, pad east           back: ICancelHandler (ui_focusable.h)
//
// How a screen uses it:
//   - add UIFocusable to each button or toggle the player may reach; mark one isDefault;
//     set explicit neighbours only where the layout's geometry misleads (a wrap, say);
//   - style the highlight with focusedTint, or give the marker a frame graphic;
//   - implement ICancelHandler on the screen (or a window) for Escape and the east button;
//   - call UIFocus::Set on open when one widget should be focused at once (Enter replays).
// Nothing else: handlers written for pointers work unchanged.
//
// One focus per runtime. It lives on the topmost canvas that holds a widget able to take it:
// active, enabled, visible (not faded to nothing nor scaled away), interactable and not under
// a group letting pointers through. A window opened on top takes the focus from the canvas
// below, which remembers it and gets it back when the window closes. A widget pressed by a
// finger takes the focus too. Controls played during a match are not marked: the pad's south
// button jumps there.
#include "platform/graphics/ui/focus_search.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/input/devices.h"

namespace eng {

// The finger a keyboard or pad press acts as on the focused widget.
constexpr FingerId kFocusFinger = -2;

namespace UIFocus {
UIFocusable* Current();
// Focuses a widget now, or, if it cannot take the focus yet (its window still opening), as
// soon as it can, before anything else on its canvas. Under a window already open, it gets
// the focus when the window closes.
void Set(UIFocusable* widget);
// Hides the focus until the next arrow, d-pad or submit press.
void Clear();
// What the player's keys do, callable from code too.
void Move(FocusDirection dir);
void Back();
// While a screen reads the next key or pad button itself (a control being rebound), the focus
// takes none: no move, press or back.
void Suspend(bool suspended);

// --- routing (Input::Poll)
void HandleKey(Key key, bool down);
void HandlePadButton(int pad, GamepadButton button, bool down);
// A finger went down on `hit` (may be null): the focusable widget there takes the focus.
void FocusPressed(Entity* hit);
// Once a frame, before events are delivered: moves the focus to the top canvas when windows
// opened or closed or the focused widget can no longer hold it, and repeats a held direction.
void Update();
// Forgets the focus and any press (a fresh runtime).
void Reset();
}  // namespace UIFocus

}  // namespace eng
