#pragma once
// crate-duel --host [PORT] and --join HOST[:PORT]: the online window opens as the menu first
// shows, hosting or joining.
#include <string>
#include <vector>

namespace cd {

inline constexpr const char* kOnlineUsage =
    "  --host [PORT]          host an online match on PORT (7777) as the menu opens\n"
    "  --join HOST[:PORT]     join the online match hosted at HOST (port 7777)\n";

// Takes --host and --join out of `args`, which the engine's options never hear of; false,
// with the reason, for a malformed one.
bool TakeOnlineOption(std::vector<std::string>& args, std::string& error);

}  // namespace cd
