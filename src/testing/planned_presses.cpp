/*
 * Decides presses by counting down frames, one Step per frame, with every interval drawn from the
 * planner's own stream. At steps forward to the frame asked for and remembers the last answer.
 * PlannedSides keeps a planner for each side and copies its answer into `played_` before each
 * frame, where the side's controls read it.
 */
#include "testing/planned_presses.h"

#include <algorithm>

#include "content/online/played_controls.h"
#include "platform/entity.h"
#include "testing/autopilot_match.h"

namespace cd {

// In frames at 60 a second: close to the timer autopilot's rhythm. A spawn is pressed now and
// then whether the fighter stands or not; the Player ignores one it cannot take.
PlannedPresses::PlannedPresses(std::uint64_t seed)
    : whims_(seed),
      spawnIn_(Draw(18, 90)),
      jumpIn_(Draw(21, 96)),
      shootIn_(Draw(15, 54)),
      supershotIn_(Draw(30, 240)) {}

// The cast drops the fraction, so 18.9 becomes 18. The constructor draws through this too, so
// `whims_` must stay declared before the counters.
int PlannedPresses::Draw(int minFrames, int maxFrames) {
    const float f = whims_.Range(static_cast<float>(minFrames), static_cast<float>(maxFrames));
    return std::clamp(static_cast<int>(f), minFrames, maxFrames);
}

// Asking for a later frame runs the steps between and drops their presses; an earlier one gets the
// latest answer again.
online::InputFrame PlannedPresses::At(std::uint32_t frame) {
    while (next_ <= frame) last_ = Step();
    return last_;
}

// The order of the checks is part of the result: all draws share one stream, so moving one changes
// the presses that follow.
online::InputFrame PlannedPresses::Step() {
    ++next_;
    online::InputFrame in;
    // A counter of 18 fires on its 18th call, which is frame 17 from the start, and is then drawn
    // anew.
    auto due = [&](int& in_frames, int minFrames, int maxFrames) {
        if (--in_frames > 0) return false;
        in_frames = Draw(minFrames, maxFrames);
        return true;
    };
    if (due(spawnIn_, 18, 90)) in.bits |= online::kSpawn;
    // A hold of 3 drawn on frame f is released on f + 4. The jump countdown stands still while the
    // jump is held.
    if (releaseIn_ >= 0 && --releaseIn_ < 0) in.bits |= online::kJumpUp;
    if (releaseIn_ < 0 && due(jumpIn_, 21, 96)) {
        in.bits |= online::kJumpDown;
        releaseIn_ = Draw(3, 21);
    }
    if (due(shootIn_, 15, 54)) in.bits |= online::kShoot;
    if (due(supershotIn_, 30, 240)) in.bits |= online::kUseSupershot;
    return in;
}

PlannedPresses PlanFor(Side side) {
    const eng::Random::State state = eng::Random::GetState();
    const int s = static_cast<int>(side);
    // Left uses state words 0 and 2 and adds 7, right uses words 1 and 3 and adds 8, so the sides
    // get separate seeds.
    return PlannedPresses((std::uint64_t{state[s]} << 32 | state[s + 2]) + 7 + s);
}

void PlannedSides::Hook(AutopilotMatchOptions& options) {
    options.controls = [this](eng::Entity& player, Side side) -> IPlayerControls& {
        plans_[static_cast<int>(side)] = PlanFor(side);
        auto& c = player.AddComponent<PlayedPlayerControls>();
        c.played = &played_[static_cast<int>(side)];
        return c;
    };
    // The earlier hook is captured now, so set it before Hook. If it returns false, `frame_` and
    // the planners stay where they are.
    options.beforeFrame = [this, before = options.beforeFrame] {
        if (before && !before()) return false;
        for (int s = 0; s < 2; ++s)
            if (plans_[s]) played_[s] = plans_[s]->At(frame_);
        ++frame_;
        return true;
    };
}

}  // namespace cd
