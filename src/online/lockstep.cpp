#include "online/lockstep.h"

#include <algorithm>
#include <cmath>

namespace cd::online {

// Frames before the first delay's worth carry nothing on either side.
Lockstep::Lockstep() : local_(kStartDelay), remote_(kStartDelay) {}

void Lockstep::SubmitLocal(std::uint32_t readFrame, InputFrame input) {
    const std::size_t target = readFrame + static_cast<std::size_t>(delay_);
    if (target < local_.size() && input.bits == 0) return;
    if (target > local_.size()) local_.resize(target);
    local_.push_back(input);
}

bool Lockstep::Ready(std::uint32_t frame) const {
    return frame < local_.size() && frame < remote_.size();
}

Inputs Lockstep::MakePacket(std::uint32_t nowMs) {
    Inputs p;
    p.sequence = ++sequence_;
    p.firstFrame = acked_;
    p.ack = static_cast<std::uint32_t>(remote_.size());
    p.sentMs = nowMs == 0 ? 1 : nowMs;  // 0 means "nothing to echo"
    p.echoMs = echoMs_;
    const std::size_t end = std::min(local_.size(), acked_ + kMaxFramesInPacket);
    p.frames.assign(local_.begin() + acked_, local_.begin() + static_cast<std::ptrdiff_t>(end));
    return p;
}

bool Lockstep::Receive(const Inputs& p, std::uint32_t nowMs) {
    if (p.sequence <= remoteSequence_ || p.ack > local_.size() || p.firstFrame > remote_.size())
        return false;
    // The other side waits for our inputs, so it cannot read further ahead than our last one.
    if (p.firstFrame + p.frames.size() > local_.size() + kMaxDelay + 1) return false;
    // Frames we hold already must come again unchanged.
    const std::size_t overlap = std::min(p.frames.size(), remote_.size() - p.firstFrame);
    if (!std::equal(p.frames.begin(), p.frames.begin() + static_cast<std::ptrdiff_t>(overlap),
                    remote_.begin() + p.firstFrame))
        return false;
    remote_.insert(remote_.end(), p.frames.begin() + static_cast<std::ptrdiff_t>(overlap),
                   p.frames.end());
    remoteSequence_ = p.sequence;
    acked_ = std::max(acked_, p.ack);
    echoMs_ = p.sentMs;
    if (p.echoMs != 0 && nowMs >= p.echoMs) {
        const auto sample = static_cast<float>(nowMs - p.echoMs);
        roundTripMs_ = measured_ ? roundTripMs_ + (sample - roundTripMs_) / 8 : sample;
        measured_ = true;
        // An input must cross in one way's time, with two frames to spare for jitter.
        const float oneWayFrames = roundTripMs_ * 60 / 2000;
        const int wanted = static_cast<int>(std::ceil(oneWayFrames - 1e-3f)) + 2;
        delay_ = std::clamp(wanted, kMinDelay, kMaxDelay);
    }
    return true;
}

}  // namespace cd::online
