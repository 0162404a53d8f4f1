/*
 * Turns the --host and --join values into an OnlinePlay and plays one autopilot match against
 * another simulator over ENet. PlayOnline opens the transport, describes this side in a Hello and
 * hands both to the match runner. A failure at either stage is printed to stderr and becomes an
 * empty result.
 */
#include "online.h"

#include <cstdio>

#include "content/arenas/arena_list.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "net/online/enet_transport.h"
#include "testing/online_autopilot_match.h"
#include "testing/tool_flags.h"

namespace cd::sim {

bool ReadHost(std::string_view value, OnlinePlay& to) {
    to.host = true;
    return ParseNumber(value, std::uint16_t{1}, std::uint16_t{65535}, to.port);
}

// Splits at the last colon, so "box:7000" gives address "box" and port 7000, while ":7000" is
// refused for its empty address. The port must lie in 1 to 65535, which keeps 0 free to mean
// inactive.
bool ReadJoin(std::string_view value, OnlinePlay& to) {
    const std::size_t colon = value.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    to.host = false;
    to.address = value.substr(0, colon);
    return ParseNumber(value.substr(colon + 1), std::uint16_t{1}, std::uint16_t{65535}, to.port);
}

std::optional<AutopilotMatchResult> PlayOnline(const OnlinePlay& play, std::uint64_t seed,
                                               const AutopilotMatchOptions& options) {
    std::string error;
    auto transport = play.host ? eng::net::HostOverEnet(play.port, error)
                               : eng::net::JoinOverEnet(play.address, play.port, error);
    if (!transport) {
        std::fprintf(stderr, "crate-duel-sim: %s\n", error.c_str());
        return std::nullopt;
    }
    // The role fixes the seat, so the two processes never both claim the same side.
    const Side mine = play.host ? Side::left : Side::right;
    const content::FighterDefinition* fighter =
        content::Roster().DefinitionOf(content::Values(mine).fighter.value);
    online::Hello terms;
    terms.version = CRATE_DUEL_VERSION;
    terms.seed = seed;
    terms.fighter = fighter ? fighter->stats.name : "";
    terms.arena = content::Arenas().NameOf(content::TheMatchSetup().vsLevelInst);
    OnlineMatchOptions o;
    o.match = options;
    // A host waits a minute for its guest; a guest tries for ten seconds.
    o.connectTimeoutMs = play.host ? 60000 : 10000;
    const OnlineMatchResult r = RunOnlineAutopilotMatch(*transport, play.host, terms, o);
    if (!r.ended.empty()) {
        std::fprintf(stderr, "crate-duel-sim: %s\n", r.ended.c_str());
        return std::nullopt;
    }
    return r.match;
}

}  // namespace cd::sim
