#pragma once
// The planning autopilot: presses on timers drawn from a stream of its own, blind to the
// match, so its presses for any frame are known as early as wanted. In an online match each
// machine plans its side's frames a whole input delay ahead and sends them, and the match plays
// exactly what one process plays with the same planners (PlannedSides), frame for frame.
#include <array>
#include <cstdint>
#include <optional>

#include "core/side.h"
#include "online/input_frame.h"
#include "platform/random.h"

namespace cd {

struct AutopilotMatchOptions;

class PlannedPresses {
  public:
    explicit PlannedPresses(std::uint64_t seed);
    // The presses of `frame`; frames are asked in order (the same one again is fine). Nothing
    // is pressed in the first quarter second, so the lockstep's empty first frames agree.
    online::InputFrame At(std::uint32_t frame);

  private:
    online::InputFrame Step();
    int Draw(int minFrames, int maxFrames);

    eng::Random::Stream whims_;
    std::uint32_t next_ = 0;  // the frame Step decides next
    online::InputFrame last_;
    int spawnIn_, jumpIn_, shootIn_, supershotIn_;
    int releaseIn_ = -1;  // < 0: the jump is not held
};

// A side's planner, seeded from the match's random state as its scene has loaded (the same on
// both machines of an online match) and the side.
PlannedPresses PlanFor(Side side);

// Both sides of a one-process match played by their planners.
class PlannedSides {
  public:
    // Sets the options' controls and chains their beforeFrame; this outlives the match.
    void Hook(AutopilotMatchOptions& options);

  private:
    std::array<std::optional<PlannedPresses>, 2> plans_;
    std::array<online::InputFrame, 2> played_{};
    std::uint32_t frame_ = 0;
};

}  // namespace cd
