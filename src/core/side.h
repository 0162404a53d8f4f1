#pragma once
// The two sides of a match and the modes a match can be played in.
#include <cstdint>
#include <string_view>

namespace cd {

enum class Side : std::int32_t { left = 0, right = 1 };

enum class GameMode : std::int32_t { story = 0, vs = 1, coop = 2 };

// The left fighter faces +x, the right one -x.
constexpr float FaceDirection(Side s) {
    return s == Side::left ? 1.0f : -1.0f;
}

constexpr Side Opposite(Side s) {
    return s == Side::left ? Side::right : Side::left;
}

// The member names, as analytics reports carry them.
constexpr std::string_view ToString(GameMode m) {
    switch (m) {
        case GameMode::story:
            return "story";
        case GameMode::vs:
            return "vs";
        case GameMode::coop:
            return "coop";
    }
    return "story";
}

}  // namespace cd
