#pragma once
// The frame's input phase: queued device events are delivered (action handlers run), pointer
// events reach the UI widgets, and the arrow, submit and back keys and pad buttons move and
// press the UI focus (ui_focus.h). The game loop and the test harness install it into
// the runtime; a test then plays a person with Devices::KeyDown(...) and steps a frame.
namespace eng {

class Runtime;

namespace Input {
// Delivers what is queued, in order. Runtime::pollInput calls it once per frame.
void Poll();
// Sets rt.pollInput to Poll, after whatever the hook did before (the SDL loop pumping its
// events, say). Held keys, buttons and fingers of an earlier runtime are forgotten; events
// already queued are kept.
void InstallInto(Runtime& rt);
}  // namespace Input

}  // namespace eng
