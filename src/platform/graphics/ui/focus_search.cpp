#include "platform/graphics/ui/focus_search.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Rows laid out by one layout group differ by float noise only.
constexpr float kSamePx = 0.5f;

struct Span {
    float lo, hi;
};

// The span of a rectangle along (main) and across (cross) a direction, with the main axis
// flipped so that "further that way" is always larger.
struct Spans {
    Span main, cross;
};
Spans SpansOf(const Rect& r, FocusDirection dir) {
    switch (dir) {
        case FocusDirection::Right:
            return {{r.x, r.x + r.w}, {r.y, r.y + r.h}};
        case FocusDirection::Left:
            return {{-(r.x + r.w), -r.x}, {r.y, r.y + r.h}};
        case FocusDirection::Down:
            return {{r.y, r.y + r.h}, {r.x, r.x + r.w}};
        case FocusDirection::Up:
            break;
    }
    return {{-(r.y + r.h), -r.y}, {r.x, r.x + r.w}};
}

float Mid(Span s) {
    return (s.lo + s.hi) / 2;
}

struct Rank {
    bool outOfBeam;
    float gap;    // along the direction, from the current edge to the candidate's near edge
    float drift;  // between the centres, across the direction
};

bool Better(const Rank& a, const Rank& b) {
    if (a.outOfBeam != b.outOfBeam) return !a.outOfBeam;
    if (std::fabs(a.gap - b.gap) > kSamePx) return a.gap < b.gap;
    return a.drift < b.drift;
}

}  // namespace

int FindFocusNeighbour(const Rect& from, std::span<const Rect> candidates, FocusDirection dir) {
    const Spans cur = SpansOf(from, dir);
    int best = -1;
    Rank bestRank{};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Spans c = SpansOf(candidates[i], dir);
        if (Mid(c.main) <= Mid(cur.main) + kSamePx) continue;  // not that way
        float crossGap = std::max(c.cross.lo, cur.cross.lo) - std::min(c.cross.hi, cur.cross.hi);
        bool outOfBeam = crossGap >= 0;
        float gap = std::max(c.main.lo - cur.main.hi, 0.0f);
        // Off the beam, drifting sideways costs twice what going straight on does.
        if (outOfBeam) gap += 2 * crossGap;
        Rank rank{outOfBeam, gap, std::fabs(Mid(c.cross) - Mid(cur.cross))};
        if (best < 0 || Better(rank, bestRank)) best = static_cast<int>(i), bestRank = rank;
    }
    return best;
}

}  // namespace eng
