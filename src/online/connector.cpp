/*
 * Keeps one pair of functions for the whole program and forwards hosting and joining to it; a
 * missing function makes its call return null with a fixed message.
 */
#include "online/connector.h"

namespace cd::online {
namespace {
Connector installed;
constexpr const char* kNoNetwork = "this build has no network";
}  // namespace

void InstallConnector(Connector connector) {
    installed = connector;
}

std::unique_ptr<Transport> Host(std::uint16_t port, std::string& error) {
    // Tested apart from `join`, so a half-filled connector still works for its half.
    if (installed.host) return installed.host(port, error);
    error = kNoNetwork;
    return nullptr;
}

std::unique_ptr<Transport> Join(const std::string& address, std::uint16_t port,
                                std::string& error) {
    if (installed.join) return installed.join(address, port, error);
    error = kNoNetwork;
    return nullptr;
}

}  // namespace cd::online
