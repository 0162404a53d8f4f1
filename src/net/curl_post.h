#pragma once
// The network backend: posts through libcurl. Installed by the programs that may talk to a
// collector (the game, the simulator, the tests of the analytics service).
namespace eng::net {
void InstallCurl();
}  // namespace eng::net
