#pragma once
// The addresses a player joins online: read from what they typed or gave on the command line,
// and the last five joined remembered in the settings, newest first.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cd::content {

struct Address {
    std::string host;  // a name or a.b.c.d
    std::uint16_t port = 0;
    std::string Text() const { return host + ":" + std::to_string(port); }
    friend bool operator==(const Address&, const Address&) = default;
};

// "HOST" or "HOST:PORT" (the port from 1 to 65535, else `defaultPort`); nothing for an empty
// host, a bad port or characters no address has.
std::optional<Address> ReadAddress(std::string_view text, std::uint16_t defaultPort);

class RecentAddresses {
  public:
    static constexpr int kKept = 5;
    static std::vector<Address> Read();
    // To the front, once; only a.b.c.d addresses are kept (a name is not a number to store).
    static void Remember(const Address& address);
};

}  // namespace cd::content
