#pragma once
// One machine's end of an online match over a Transport: the agreement at connect, the input
// exchange of the lockstep, the check values once a second, and the ways a match ends early.
// Every packet it reads is checked; one that fails is dropped and counted, nothing more.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "online/lockstep.h"
#include "online/packet.h"
#include "online/transport.h"

namespace cd::online {

class Session {
  public:
    static constexpr std::uint32_t kSilenceMs = 5000;  // then the other side has left
    static constexpr std::uint32_t kCheckEvery = 60;   // frames between check values
    static constexpr std::uint32_t kResendMs = 8;      // between inputs packets while waiting

    enum class State { agreeing, playing, over, refused, left, outOfStep };

    // `now` is the clock in milliseconds the round trip and the silence are measured on.
    Session(Transport& transport, bool host, std::function<std::uint32_t()> now);

    // Exchanges Hellos; the terms are this side's. Plays on, with the other side's terms
    // in Theirs(), when both versions match; else State::refused and Error() says why.
    bool Agree(const Hello& mine, std::uint32_t timeoutMs);
    // The same without blocking, for a game that draws while it waits: Offer once, then
    // PumpAgreement each frame until the state leaves State::agreeing.
    void Offer(const Hello& mine);
    void PumpAgreement(std::uint32_t waitMs);
    const Hello& Theirs() const { return theirs_; }

    // Reads what has come in, waiting at most `waitMs` for the first of it.
    void Pump(std::uint32_t waitMs);
    // Sends this side's inputs and runs the lockstep until `frame` may run or the match ends;
    // true when it may run. Counts a frame that had to wait.
    bool WaitForFrame(std::uint32_t frame);
    // The same without blocking: whether `frame` may run now. Sends this side's inputs once a
    // frame, and counts a frame that had to wait once however often it is asked.
    bool PollFrame(std::uint32_t frame);
    // After a frame: sends the check value of every kCheckEvery-th one.
    void Checked(std::uint32_t frame, std::uint64_t value);
    // At the match's end: lets the other side catch up (it may be a few frames behind, waiting
    // for our last inputs) until it has them all, leaves, or `timeoutMs` passes.
    void Finish(std::uint32_t timeoutMs);
    // Ends the match on both sides, after the agreement, for a reason only this side sees.
    void Refuse(const std::string& why);
    void Leave();

    Lockstep& lockstep() { return lockstep_; }
    State state() const { return state_; }
    const std::string& Error() const { return error_; }
    std::uint32_t OutOfStepFrame() const { return outOfStepFrame_; }
    long WaitedFrames() const { return waitedFrames_; }
    long DroppedPackets() const { return dropped_; }

  private:
    void SendInputs();
    void Handle(const std::vector<std::uint8_t>& bytes);
    void Send(const Packet& packet, Channel channel);
    void Compare(std::uint32_t frame);
    void End(State state, std::string error);
    void Gone();    // the other side left or hung up
    void Settle();  // the agreement once the other side's Hello is in

    Transport& transport_;
    bool host_;
    std::function<std::uint32_t()> now_;
    Lockstep lockstep_;
    State state_ = State::agreeing;
    std::string error_;
    Hello mine_, theirs_;
    bool gotHello_ = false;
    bool offered_ = false;  // our Hello is out
    std::uint32_t polledFrame_ = UINT32_MAX, waitedFrame_ = UINT32_MAX;
    bool finishing_ = false;  // a goodbye now is the match's end, not a leaving
    std::uint32_t lastHeardMs_ = 0, lastSentMs_ = 0;
    std::map<std::uint32_t, std::uint64_t> localChecks_, remoteChecks_;
    std::uint32_t outOfStepFrame_ = 0;
    long waitedFrames_ = 0, dropped_ = 0;
};

}  // namespace cd::online
