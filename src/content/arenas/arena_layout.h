#pragma once
// An arena's layout as a designer writes it in assets/arenas/: its platforms, the loops of
// its moving ones, the two spawn points and the backdrop, one item a line (see
// first_arena_layout.txt, and sky_fort_layout.txt for moving platforms).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace cd::content {

struct ArenaLayout {
    struct Platform {
        std::string name;
        eng::Vec2 at, size;
        // A moving ledge loops through these at moveSpeed; none: it stays put.
        std::vector<eng::Vec2> waypoints;
        float moveSpeed = 0;
    };
    struct Backdrop {
        std::string sprite;
        eng::Vec2 at;
        float scale = 1;
        float tiledWidth = 0;  // 0: drawn once
    };
    std::vector<Platform> platforms;
    eng::Vec2 leftSpawn, rightSpawn;
    std::vector<Backdrop> backdrop;  // back to front
};

// The layout, or nothing with `error` naming the wrong line. Both spawns are required.
std::optional<ArenaLayout> ReadArenaLayout(std::string_view text, std::string& error);

}  // namespace cd::content
