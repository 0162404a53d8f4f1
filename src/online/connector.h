#pragma once
// How the game reaches the other machine, free of any network library: the network backend
// (src/net) installs ENet's when the program starts; without one, hosting and joining say so.
#include <cstdint>
#include <memory>
#include <string>

#include "online/transport.h"

namespace cd::online {

inline constexpr std::uint16_t kDefaultPort = 7777;

struct Connector {
    // Null, with `error` set, when it cannot listen or the address does not resolve.
    using HostFn = std::unique_ptr<Transport> (*)(std::uint16_t port, std::string& error);
    using JoinFn = std::unique_ptr<Transport> (*)(const std::string& address, std::uint16_t port,
                                                  std::string& error);
    HostFn host = nullptr;
    JoinFn join = nullptr;
};

// Installed once at start-up; an empty one restores "no network".
void InstallConnector(Connector connector);
std::unique_ptr<Transport> Host(std::uint16_t port, std::string& error);
std::unique_ptr<Transport> Join(const std::string& address, std::uint16_t port, std::string& error);

}  // namespace cd::online
