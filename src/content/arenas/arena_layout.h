#pragma once
// An arena's layout as a designer writes it in assets/arenas/: its platforms, the two spawn
// points and the backdrop, one item a line (see first_arena_layout.txt).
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
