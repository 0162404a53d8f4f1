#pragma once
// The online match's connection over ENet: channel 0 reliable for the set-up, channel 1
// unreliable and sequenced for the inputs. One peer: a host takes the first guest only.
#include <cstdint>
#include <memory>
#include <string>

#include "online/transport.h"

namespace eng::net {

// Listens on `port` of every address; null, with `error` set, when it cannot.
std::unique_ptr<cd::online::Transport> HostOverEnet(std::uint16_t port, std::string& error);
// Starts connecting to `address` ("name" or "a.b.c.d") on `port`; the connection is made in
// Poll, which reports it. Null, with `error` set, for an address that does not resolve.
std::unique_ptr<cd::online::Transport> JoinOverEnet(const std::string& address, std::uint16_t port,
                                                    std::string& error);
// Makes these the game's way online (online/connector.h).
void InstallEnet();

}  // namespace eng::net
