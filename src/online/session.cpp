/*
 * Runs one side of a match as a small state machine: agreeing, then playing, then one of the
 * endings. Offer and PumpAgreement swap Hellos, and Settle judges them; from then on Pump re-sends
 * inputs, drains the transport and watches for silence, while WaitForFrame or PollFrame tells the
 * game when the lockstep has both sides' inputs. Received packets go through Handle, which passes
 * them to the lockstep, the check values or the ending. The transport is held by reference and
 * must outlive the session.
 */
#include "online/session.h"

#include <cstdio>
#include <utility>

namespace cd::online {

Session::Session(Transport& transport, bool host, std::function<std::uint32_t()> now)
    : transport_(transport), host_(host), now_(std::move(now)) {}

void Session::Send(const Packet& packet, Channel channel) {
    const std::vector<std::uint8_t> bytes = WritePacket(packet);
    transport_.Send(bytes, channel);
}

void Session::End(State state, std::string error) {
    // The first ending wins: a disconnect that follows a refusal does not replace its state or
    // message.
    if (state_ != State::agreeing && state_ != State::playing) return;
    state_ = state;
    error_ = std::move(error);
}

bool Session::Agree(const Hello& mine, std::uint32_t timeoutMs) {
    Offer(mine);
    const std::uint32_t start = now_();
    while (state_ == State::agreeing) {
        // Unsigned subtraction gives the right elapsed time even when the millisecond clock wraps
        // past zero between the two readings.
        if (now_() - start > timeoutMs) {
            End(State::left, "opponent left");
            break;
        }
        PumpAgreement(5);
    }
    return state_ == State::playing;
}

void Session::Offer(const Hello& mine) {
    mine_ = mine;
    // Only the host names the arena, so whatever the guest's terms hold there is not sent.
    if (!host_) mine_.arena.clear();
    lastHeardMs_ = now_();
}

void Session::PumpAgreement(std::uint32_t waitMs) {
    for (TransportEvent e = transport_.Poll(waitMs);
         state_ == State::agreeing && e.kind != TransportEvent::Kind::none;
         e = transport_.Poll(0)) {
        if (e.kind == TransportEvent::Kind::connected && !offered_) {
            Send(mine_, Channel::setup);
            offered_ = true;
        } else if (e.kind == TransportEvent::Kind::received) {
            Handle(e.bytes);
        } else if (e.kind == TransportEvent::Kind::disconnected) {
            End(State::left, "opponent left");
        }
        if (gotHello_) Settle();
    }
}

void Session::Settle() {
    if (state_ != State::agreeing) return;
    if (theirs_.version != mine_.version) {
        const std::string why =
            "versions differ: " + mine_.version + " here, " + theirs_.version + " there";
        // The other side sees the same difference in our Hello.
        transport_.Close();
        End(State::refused, why);
    } else if (!host_ && theirs_.arena.empty()) {
        End(State::refused, "the host named no arena");
    } else {
        state_ = State::playing;
    }
}

void Session::Handle(const std::vector<std::uint8_t>& bytes) {
    std::optional<Packet> packet = ReadPacket(bytes);
    if (!packet) {
        ++dropped_;
        return;
    }
    bool fits = true;
    if (auto* h = std::get_if<Hello>(&*packet)) {
        // Only the first Hello counts; a second one cannot change terms already accepted.
        fits = !gotHello_ && state_ == State::agreeing;
        if (fits) theirs_ = *h, gotHello_ = true;
    } else if (auto* r = std::get_if<online::Refuse>(&*packet)) {
        End(State::refused, r->reason.empty() ? "refused by the other side" : r->reason);
    } else if (auto* in = std::get_if<Inputs>(&*packet)) {
        // Inputs dropped before play starts are not lost for good, since the sender repeats them
        // until they are acknowledged.
        fits = state_ == State::playing && lockstep_.Receive(*in, now_());
    } else if (auto* c = std::get_if<Check>(&*packet)) {
        // Only a check of a frame we play, and not a pile of them.
        fits = state_ == State::playing && c->frame % kCheckEvery == 0 &&
               c->frame < lockstep_.LocalStream().size() + Lockstep::kMaxDelay &&
               remoteChecks_.size() < 64 && !remoteChecks_.count(c->frame);
        // Stored before Compare, which needs both sides' values and does nothing until the second
        // of them is in.
        if (fits) remoteChecks_[c->frame] = c->value, Compare(c->frame);
    } else if (std::holds_alternative<Bye>(*packet)) {
        Gone();
    }
    if (!fits) {
        ++dropped_;
        return;
    }
    // Reached only by accepted packets, so a stream of refused ones does not put off the silence
    // limit.
    lastHeardMs_ = now_();
}

void Session::SendInputs() {
    // One clock reading serves both the resend timer and the packet's `sentMs`, from which the
    // round trip is measured once it is echoed.
    lastSentMs_ = now_();
    Send(lockstep_.MakePacket(lastSentMs_), Channel::inputs);
}

void Session::Pump(std::uint32_t waitMs) {
    if (state_ != State::playing) return;
    // While one side waits, inputs go out again now and then, in case the last was lost.
    if (now_() - lastSentMs_ >= kResendMs) SendInputs();
    for (TransportEvent e = transport_.Poll(waitMs); e.kind != TransportEvent::Kind::none;
         e = transport_.Poll(0)) {
        if (e.kind == TransportEvent::Kind::received) Handle(e.bytes);
        if (e.kind == TransportEvent::Kind::disconnected) Gone();
    }
    // Tested after the queue is drained, so packets that piled up during a stall on this side
    // still count as heard.
    if (now_() - lastHeardMs_ > kSilenceMs) End(State::left, "opponent left");
}

bool Session::WaitForFrame(std::uint32_t frame) {
    if (state_ == State::playing) SendInputs();
    Pump(0);
    if (state_ == State::playing && !lockstep_.Ready(frame)) {
        // Counted once, before the loop, however many pumps the frame takes. The loop also ends
        // with the match, so a silent opponent cannot hold it forever.
        ++waitedFrames_;
        while (state_ == State::playing && !lockstep_.Ready(frame)) Pump(1);
    }
    return state_ == State::playing;
}

bool Session::PollFrame(std::uint32_t frame) {
    // Asking again for the same frame sends nothing here; Pump repeats the inputs on its own
    // timer. The marker starts at UINT32_MAX, so frame 0 counts as new.
    if (state_ == State::playing && polledFrame_ != frame) {
        polledFrame_ = frame;
        SendInputs();
    }
    Pump(0);
    const bool ready = state_ == State::playing && lockstep_.Ready(frame);
    if (!ready && state_ == State::playing && waitedFrame_ != frame) {
        waitedFrame_ = frame;
        ++waitedFrames_;
    }
    return ready;
}

void Session::Checked(std::uint32_t frame, std::uint64_t value) {
    if (frame % kCheckEvery != 0 || state_ != State::playing) return;
    localChecks_[frame] = value;
    // Sent before the comparison, which may end the match here: the other side needs the value to
    // find the difference itself.
    Send(Check{frame, value}, Channel::setup);
    Compare(frame);
}

void Session::Compare(std::uint32_t frame) {
    auto mine = localChecks_.find(frame);
    auto theirs = remoteChecks_.find(frame);
    if (mine == localChecks_.end() || theirs == remoteChecks_.end()) return;
    if (mine->second != theirs->second) {
        char why[48];
        // The time is that of the check, not of the cause: a mismatch at frame 120 reads "2.0 s",
        // though the states may have parted at any frame since the last matching check.
        std::snprintf(why, sizeof why, "out of step at %.1f s", frame / 60.0);
        outOfStepFrame_ = frame;
        End(State::outOfStep, why);
    }
    // A compared pair is dropped, which keeps a long match from filling the 64 places Handle
    // allows for remote checks.
    localChecks_.erase(mine);
    remoteChecks_.erase(theirs);
}

void Session::Gone() {
    if (finishing_ && state_ == State::playing)
        state_ = State::over;
    else
        End(State::left, "opponent left");
}

void Session::Finish(std::uint32_t timeoutMs) {
    // Set before pumping, so that a goodbye arriving in the loop ends the match as `over`, with no
    // error. If the loop stops on acknowledgement or timeout instead, the state stays `playing`.
    finishing_ = true;
    const std::uint32_t start = now_();
    while (state_ == State::playing && !lockstep_.AllAcknowledged() && now_() - start < timeoutMs)
        Pump(1);
}

void Session::Refuse(const std::string& why) {
    // Must go out before Close. The other side receives at most the first 32 characters of the
    // reason, while Error() here keeps it whole.
    Send(online::Refuse{why}, Channel::setup);
    transport_.Close();
    End(State::refused, why);
}

void Session::Leave() {
    // After any ending there is no match to say goodbye to, so only the connection is closed.
    if (state_ == State::playing || state_ == State::agreeing) Send(Bye{}, Channel::setup);
    transport_.Close();
}

}  // namespace cd::online
