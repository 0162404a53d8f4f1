/*
 * Holds one unowned pointer; Install swaps it, so passing back the returned one restores it.
 */
#include "core/match_replays.h"

#include <utility>

namespace cd::MatchReplays {

namespace {
IMatchReplays* installed = nullptr;
}

IMatchReplays* Install(IMatchReplays* replays) {
    return std::exchange(installed, replays);
}

IMatchReplays* Installed() {
    return installed;
}

}  // namespace cd::MatchReplays
