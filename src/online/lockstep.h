#pragma once
// Lockstep with an input delay: an input read during frame f is played at frame f + delay on
// both machines, and a frame runs only when both sides' inputs for it are in. The delay follows
// the measured round trip, from 2 to 8 frames. Knows nothing of the game or the network: it
// takes the other side's Inputs packets and makes this side's.
#include <cstdint>
#include <vector>

#include "online/input_frame.h"
#include "online/packet.h"

namespace cd::online {

class Lockstep {
  public:
    static constexpr int kMinDelay = 2, kMaxDelay = 8, kStartDelay = 3;
    static constexpr float kFrameMs = 1000.0f / 60;

    Lockstep();

    // This side's input read during `readFrame`, played `Delay()` frames later. While the delay
    // shrinks, an empty read is dropped instead, so no played frame is ever taken back.
    void SubmitLocal(std::uint32_t readFrame, InputFrame input);
    // Or, for a side whose presses are planned ahead: every frame up to `readFrame + Delay()`
    // not yet given is taken from `planned`, in order, so none is left empty as the delay grows.
    template <class Planned>
    void PlanLocal(std::uint32_t readFrame, Planned&& planned) {
        while (local_.size() <= readFrame + static_cast<std::size_t>(delay_))
            local_.push_back(planned(static_cast<std::uint32_t>(local_.size())));
    }
    bool Ready(std::uint32_t frame) const;
    InputFrame Local(std::uint32_t frame) const { return local_[frame]; }
    InputFrame Remote(std::uint32_t frame) const { return remote_[frame]; }

    // This side's frames the other has not acknowledged, from the oldest (at most a packet's).
    Inputs MakePacket(std::uint32_t nowMs);
    // False, changing nothing, for a packet that contradicts what came before: an old
    // sequence number, an acknowledgement of frames never sent, a gap, or a frame rewritten.
    bool Receive(const Inputs& packet, std::uint32_t nowMs);

    bool AllAcknowledged() const { return acked_ >= local_.size(); }
    int Delay() const { return delay_; }
    float RoundTripMs() const { return roundTripMs_; }
    const std::vector<InputFrame>& LocalStream() const { return local_; }

  private:
    std::vector<InputFrame> local_, remote_;
    std::uint32_t acked_ = 0;  // the first of local_ the other side has not got
    std::uint32_t sequence_ = 0, remoteSequence_ = 0;
    std::uint32_t echoMs_ = 0;  // the other side's last clock, sent back
    float roundTripMs_ = 0;
    bool measured_ = false;
    int delay_ = kStartDelay;
};

}  // namespace cd::online
