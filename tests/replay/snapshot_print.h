#pragma once
// Failures name what differs between two snapshots of a match.
#include <ostream>

#include "replay/match_check.h"

namespace cd::replay {

inline void PrintTo(const MatchSnapshot& s, std::ostream* os) {
    os->precision(9);
    for (const FighterState& f : s.fighters)
        *os << "[side " << f.side << " at " << f.position.x << ", " << f.position.y << " health "
            << f.health << "] ";
    *os << "score " << s.score[0] << ":" << s.score[1] << " coins " << s.coins;
}

}  // namespace cd::replay
