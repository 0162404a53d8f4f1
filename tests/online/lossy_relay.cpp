/*
 * Forwards UDP datagrams both ways through one loopback socket, on a thread that runs from
 * constructor to destructor. Each datagram read is either dropped or held with a due time and its
 * destination, and each pass of the loop then sends what has come due. Different delays let a
 * later packet overtake an earlier one.
 */
#include "online/lossy_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <vector>

namespace cd::testing_online {

namespace {

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Binding to port 0 lets the system choose a free port, which getsockname then reads back.
int BoundSocket(std::uint16_t& port) {
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a = Loopback(0);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
    return s;
}

}  // namespace

std::uint16_t FreePort() {
    std::uint16_t port = 0;
    close(BoundSocket(port));
    return port;
}

LossyRelay::LossyRelay(std::uint16_t hostPort, RelayFaults faults, float speed) {
    // Bound before the thread starts, so Run has its socket and Port() its answer once
    // construction ends.
    socket_ = BoundSocket(port_);
    thread_ = std::thread([=, this] { Run(hostPort, faults, speed); });
}

LossyRelay::~LossyRelay() {
    // The socket closes only after the join, because Run uses it until it sees the flag.
    stop_ = true;
    thread_.join();
    close(socket_);
}

void LossyRelay::Run(std::uint16_t hostPort, RelayFaults faults, float speed) {
    using Clock = std::chrono::steady_clock;
    struct Held {
        sockaddr_in to;
        std::vector<std::uint8_t> bytes;
    };
    std::multimap<Clock::time_point, Held> held;  // by the moment each goes out
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    const sockaddr_in host = Loopback(hostPort);
    sockaddr_in guest{};
    std::vector<std::uint8_t> buffer(2048);
    while (!stop_) {
        pollfd p{socket_, POLLIN, 0};
        // With packets held, poll returns at once so that due times are met.
        poll(&p, 1, held.empty() ? 1 : 0);
        sockaddr_in from{};
        socklen_t n = sizeof from;
        const ssize_t got = recvfrom(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&from), &n);
        if (got > 0 && unit(rng) >= faults.loss) {
            const bool fromHost = from.sin_port == host.sin_port;
            if (!fromHost) guest = from;
            // A round trip of 100 with jitter 20 gives 40 to 60 ms one way, or 4 to 6 on the wall
            // clock at speed 10.
            const float oneWayMs = faults.roundTripMs / 2 + (unit(rng) - 0.5f) * faults.jitterMs;
            const auto at =
                Clock::now() +
                std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<float, std::milli>(std::max(0.0f, oneWayMs) / speed));
            held.emplace(at, Held{fromHost ? guest : host, {buffer.begin(), buffer.begin() + got}});
        }
        while (!held.empty() && held.begin()->first <= Clock::now()) {
            const Held& h = held.begin()->second;
            sendto(socket_, h.bytes.data(), h.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&h.to), sizeof h.to);
            held.erase(held.begin());
        }
    }
}

}  // namespace cd::testing_online
