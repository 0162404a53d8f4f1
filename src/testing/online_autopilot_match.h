#pragma once
// A headless vs match of the planning autopilot played by two machines in lockstep: this
// machine's side (left on the host, right on the guest) is planned here a delay ahead and sent,
// the other's comes from the network, and both play the match one process plays with
// PlannedSides. The simulator's --host and --join and the online tests use it.
#include <array>
#include <string>
#include <vector>

#include "online/input_frame.h"
#include "online/packet.h"
#include "online/transport.h"
#include "testing/autopilot_match.h"

namespace cd {

struct OnlineMatchOptions {
    AutopilotMatchOptions match;  // its fps is the lockstep's 60; its bot is the planner
    // How fast the frames are paced against the wall clock: 0 as fast as the inputs come in,
    // 1 real time, 10 ten times faster (the round trip is measured on the same scaled clock).
    float speed = 0;
    std::uint32_t connectTimeoutMs = 10000;
};

struct OnlineMatchResult {
    AutopilotMatchResult match;
    std::string ended;  // empty: played to its end or the cap; else why it stopped
    long waitedFrames = 0;
    int delay = 0;             // the input delay at the end, in frames
    float roundTripMs = 0;     // smoothed, on the scaled clock
    double netCpuSeconds = 0;  // spent in the session (packets, lockstep), waiting not counted
    long droppedPackets = 0;
    // The played input streams, left then right, a frame each: what a replay records.
    std::array<std::vector<online::InputFrame>, 2> streams;
};

// `mine` names this side's fighter, and on the host the seed and arena; a guest's seed and
// arena are the host's. The caller opens the settings store.
OnlineMatchResult RunOnlineAutopilotMatch(online::Transport& transport, bool host,
                                          const online::Hello& mine,
                                          const OnlineMatchOptions& options);

}  // namespace cd
