#pragma once
// A UDP forwarder between a guest and a host on the loopback address that loses, delays and
// so reorders packets, on its own thread. Its times are game milliseconds, divided by `speed`
// on the wall clock, as the paced online match divides its own.
#include <atomic>
#include <cstdint>
#include <thread>

namespace cd::testing_online {

struct RelayFaults {
    float roundTripMs = 0;
    float jitterMs = 0;  // each packet's one-way delay is off by up to half of it either way
    float loss = 0;      // the share of packets dropped
};

class LossyRelay {
  public:
    LossyRelay(std::uint16_t hostPort, RelayFaults faults, float speed);
    ~LossyRelay();
    std::uint16_t Port() const { return port_; }  // where the guest connects

  private:
    void Run(std::uint16_t hostPort, RelayFaults faults, float speed);

    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A UDP port free on the loopback address a moment ago.
std::uint16_t FreePort();

}  // namespace cd::testing_online
