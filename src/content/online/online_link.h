#pragma once
// The connection to the other machine of an online match, from the online screen's Host or
// Join to the match's end. A runtime service, so it outlives the scene load between them; a
// failure or an end closes it with a message for the player, which the online screen shows.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/online/recent_addresses.h"
#include "core/side.h"
#include "online/session.h"
#include "online/transport.h"

namespace cd::content {

// A text for the player: a key of the localisation table and what fills its {0}, {1}.
struct OnlineMessage {
    std::string key, fallback;
    std::vector<std::string> args;
    bool Empty() const { return key.empty(); }
};
// The message in the player's language, its slots filled.
std::string TextOf(const OnlineMessage& message);

class OnlineLink {
  public:
    enum class Phase { idle, connecting, agreed, playing };
    static constexpr std::uint32_t kJoinTimeoutMs = 10000;

    OnlineLink() = default;
    OnlineLink(const OnlineLink&) = delete;
    OnlineLink& operator=(const OnlineLink&) = delete;
    ~OnlineLink() { Close(); }

    // Starts listening, or connecting; false, with the message set, when it cannot. The terms
    // offered are the player's own picks: player 1's fighter and perks, the host's arena.
    bool Host(std::uint16_t port);
    bool Join(const Address& address);
    // Each menu frame: the agreement, then keeping the line alive until the match starts.
    void Pump();
    // Fight: the agreed fighters, arena and seed into the match set-up, for the match scene. False,
    // with the match refused on both sides, for a name this build lacks.
    bool Start();
    // Ends the session (the reason, if any, for the player), saying goodbye.
    void Close(OnlineMessage message = {});
    // The message for how the session ended, read from its state.
    void CloseWithSessionEnd();

    Phase phase() const { return phase_; }
    bool IsHost() const { return host_; }
    Side LocalSide() const { return host_ ? Side::left : Side::right; }
    online::Session* session() { return session_.get(); }
    const online::Hello& Mine() const { return mine_; }
    const online::Hello& Theirs() const { return session_->Theirs(); }
    // The host's seed: the match's random source starts from it on both machines.
    std::uint64_t MatchSeed() const { return host_ ? mine_.seed : Theirs().seed; }
    const OnlineMessage& Message() const { return message_; }
    const std::string& Waiting() const { return waiting_; }  // hosted port or joined address

  private:
    bool Open(std::unique_ptr<online::Transport> transport, bool host, std::string error);
    std::uint32_t NowMs() const;

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::unique_ptr<online::Transport> transport_;
    std::unique_ptr<online::Session> session_;
    online::Hello mine_;
    bool host_ = false;
    Phase phase_ = Phase::idle;
    std::uint32_t openedMs_ = 0;
    std::string waiting_;
    OnlineMessage message_;
};

// The running runtime's link.
OnlineLink& TheOnlineLink();

}  // namespace cd::content
