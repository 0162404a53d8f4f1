// Two machines' halves of an online match, the guest in a child process and the host in the
// test's, over ENet on the loopback address: they play the same match, through a lossy relay
// too; a different version is refused on both; a guest that leaves or falls silent ends the
// host's match; garbage from the guest's connection and from anyone changes nothing.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>

#include "net/online/enet_transport.h"
#include "online/lossy_relay.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "testing/online_autopilot_match.h"

namespace cd {
namespace {

using testing_online::FreePort;
using testing_online::LossyRelay;
using testing_online::RelayFaults;

// What both machines must agree on, as one line.
std::string Summary(const OnlineMatchResult& r) {
    std::uint64_t streams = 0;
    for (const auto& stream : r.streams)
        for (online::InputFrame f : stream) streams = streams * 31 + f.bits;
    return "frames " + std::to_string(r.match.frames) + " kills " +
           std::to_string(r.match.leftKills) + ":" + std::to_string(r.match.rightKills) +
           " finished " + std::to_string(r.match.finished) + " duration " +
           std::to_string(r.match.duration) + " coins " + std::to_string(r.match.coins) +
           " streams " + std::to_string(streams) + " ended \"" + r.ended + "\"";
}

online::Hello Terms(std::string version = "test") {
    return {std::move(version), 3, "CrateKid", "SkyFort", {}};
}

// Wraps the guest's connection: after each of its sends, garbage and old packets as well. The
// garbage starts as a Hello or Inputs now and then; a well-formed goodbye or check value would
// be the guest's true word, not garbage.
class Flooding : public online::Transport {
  public:
    explicit Flooding(online::Transport& inner) : inner_(inner) {}
    online::TransportEvent Poll(std::uint32_t ms) override { return inner_.Poll(ms); }
    bool Send(std::span<const std::uint8_t> bytes, online::Channel channel) override {
        const bool sent = inner_.Send(bytes, channel);
        if (old_.size() < 50) old_.emplace_back(bytes.begin(), bytes.end());
        for (int i = 0; i < 3; ++i) {
            std::vector<std::uint8_t> junk(rng_() % 40);
            for (auto& b : junk) b = static_cast<std::uint8_t>(rng_());
            if (!junk.empty() && rng_() % 2) junk[0] = rng_() % 2 ? 1 : 3;
            inner_.Send(junk, online::Channel::inputs);
        }
        inner_.Send(old_[rng_() % old_.size()], online::Channel::inputs);
        return sent;
    }
    void Close() override { inner_.Close(); }

  private:
    online::Transport& inner_;
    std::mt19937 rng_{11};
    std::vector<std::vector<std::uint8_t>> old_;
};

struct Guest {
    online::Hello terms = Terms();
    OnlineMatchOptions options;
    bool flood = false;
    std::function<void(long frame)> afterFrame;  // in the guest's process, after each frame
};

class OnlineMatch : public ::testing::Test {
  protected:
    OnlineMatch() { eng::Settings::Instance().Reset(); }
    ~OnlineMatch() override { eng::Settings::Instance().Reset(); }

    // Plays the host here and `guest` in a child process joined through `relay` (none: direct);
    // the guest's summary comes back through a pipe.
    OnlineMatchResult Play(const OnlineMatchOptions& hostOptions, Guest guest,
                           const RelayFaults* faults = nullptr, std::string* guestSummary = nullptr,
                           const std::function<void(std::uint16_t)>& duringMatch = {}) {
        const std::uint16_t port = FreePort();
        std::string error;
        auto hostTransport = eng::net::HostOverEnet(port, error);
        EXPECT_TRUE(hostTransport) << error;
        if (!hostTransport) return {};
        std::unique_ptr<LossyRelay> relay;
        if (faults) relay = std::make_unique<LossyRelay>(port, *faults, hostOptions.speed);
        const std::uint16_t joinPort = relay ? relay->Port() : port;
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            std::string why;
            auto t = eng::net::JoinOverEnet("127.0.0.1", joinPort, why);
            Flooding flooding(*t);
            online::Transport& used = guest.flood ? static_cast<online::Transport&>(flooding) : *t;
            OnlineMatchOptions o = guest.options;
            long frames = 0;
            if (guest.afterFrame) o.match.afterFrame = [&] { guest.afterFrame(++frames); };
            const std::string line = Summary(RunOnlineAutopilotMatch(used, false, guest.terms, o));
            (void)!write(fds[1], line.data(), line.size());
            _exit(0);
        }
        close(fds[1]);
        OnlineMatchOptions o = hostOptions;
        long frames = 0;
        if (duringMatch) {
            o.match.afterFrame = [&] {
                if (++frames % 30 == 0) duringMatch(port);
            };
        }
        const OnlineMatchResult r = RunOnlineAutopilotMatch(*hostTransport, true, Terms(), o);
        std::string line;
        char buffer[512];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) line.append(buffer, n);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (guestSummary) *guestSummary = line;
        return r;
    }
};

OnlineMatchOptions Capped(float seconds, float speed = 0) {
    OnlineMatchOptions o;
    o.match.maxSeconds = seconds;
    o.speed = speed;
    return o;
}

TEST_F(OnlineMatch, BothMachinesPlayTheSameMatchToItsEnd) {
    Guest guest;
    guest.options = Capped(900);
    std::string theirs;
    const OnlineMatchResult mine = Play(Capped(900), guest, nullptr, &theirs);
    EXPECT_TRUE(mine.match.finished) << Summary(mine);
    EXPECT_GT(mine.match.leftKills + mine.match.rightKills, 0);
    EXPECT_EQ(Summary(mine), theirs);
}

TEST_F(OnlineMatch, ALossyJitteryLinkStallsFewFrames) {
    // In real time: played faster, a busy machine's scheduling delays of a few milliseconds
    // grow beside the shortened round trip into stalls that no player would see.
    const RelayFaults faults{100, 20, 0.03f};
    Guest guest;
    guest.options = Capped(10, 1);
    std::string theirs;
    const OnlineMatchResult mine = Play(Capped(10, 1), guest, &faults, &theirs);
    EXPECT_EQ(Summary(mine), theirs);
    EXPECT_EQ(mine.ended, "");
    EXPECT_NEAR(mine.roundTripMs, 100, 40);
    EXPECT_LT(static_cast<double>(mine.waitedFrames) / mine.match.frames, 0.05)
        << mine.waitedFrames << " of " << mine.match.frames << ", delay " << mine.delay;
}

TEST_F(OnlineMatch, ADifferentVersionIsRefusedOnBothSides) {
    Guest guest;
    guest.terms = Terms("other");
    std::string theirs;
    const OnlineMatchResult mine = Play(Capped(10), guest, nullptr, &theirs);
    EXPECT_EQ(mine.ended, "versions differ: test here, other there");
    EXPECT_NE(theirs.find("ended \"versions differ: other here, test there\""), std::string::npos)
        << theirs;
    EXPECT_EQ(mine.match.frames, 0);
}

TEST_F(OnlineMatch, AGuestThatLeavesOrFallsSilentEndsTheMatch) {
    auto dies = [](long frame) {
        if (frame == 120) kill(getpid(), SIGKILL);  // without a word
    };
    const struct {
        const char* what;
        float guestSeconds;
        std::function<void(long)> afterFrame;
    } cases[] = {{"leaves", 3, {}}, {"falls silent", 60, dies}};
    for (const auto& c : cases) {
        Guest guest;
        guest.options = Capped(c.guestSeconds, 10);
        guest.afterFrame = c.afterFrame;
        const OnlineMatchResult mine = Play(Capped(60, 10), guest);
        EXPECT_EQ(mine.ended, "opponent left") << c.what;
        EXPECT_LT(mine.match.duration, 4) << c.what;
    }
}

TEST_F(OnlineMatch, AMatchThatGoesOutOfStepEndsOnBothSides) {
    Guest guest;
    guest.options = Capped(30);
    // One draw the host does not make, after the check value of 11 s.
    guest.afterFrame = [](long frame) {
        if (frame == 11 * 60 + 10) (void)eng::Random::Value();
    };
    std::string theirs;
    const OnlineMatchResult mine = Play(Capped(30), guest, nullptr, &theirs);
    EXPECT_EQ(mine.ended, "out of step at 12.0 s");
    EXPECT_NE(theirs.find("ended \"out of step at 12.0 s\""), std::string::npos) << theirs;
    EXPECT_LT(mine.match.duration, 12.5f);
}

TEST_F(OnlineMatch, GarbageAndOldPacketsChangeNothing) {
    Guest guest;
    guest.options = Capped(20);
    guest.flood = true;
    std::string theirs;
    // Strangers' datagrams at the host's port as well.
    const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
    std::mt19937 rng(5);
    auto spray = [&](std::uint16_t port) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < 20; ++i) {
            std::uint8_t junk[64];
            for (auto& b : junk) b = static_cast<std::uint8_t>(rng());
            sendto(stranger, junk, 1 + rng() % sizeof junk, 0,
                   reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
    };
    const OnlineMatchResult mine = Play(Capped(20), guest, nullptr, &theirs, spray);
    close(stranger);
    EXPECT_EQ(Summary(mine), theirs);
    EXPECT_EQ(mine.ended, "");
    EXPECT_GT(mine.droppedPackets, 100);
}

}  // namespace
}  // namespace cd
