#pragma once
// Descriptions of the arenas and story levels offered for selection.
#include <string>
#include <vector>

#include "core/fighter_stats.h"
#include "platform/graphics/image.h"
#include "platform/scene.h"

namespace cd {

// The roster offered for selection, in order: fighter templates.
struct FighterStorage {
    std::vector<const eng::Template*> fighters;
};

struct VsLevelData {
    const eng::Sprite* icon = nullptr;
    const eng::Template* levelInst = nullptr;  // an arena whose root carries a Level
};

struct BossLevelData {
    const eng::Template* levelInst = nullptr;
    const FighterStats* fighterToUnlock = nullptr;
    const BossLevelData* nextLevelData = nullptr;
    const eng::Template* bossInst = nullptr;
    const eng::Sprite* backgroundSprite = nullptr;
    std::string bossName;
    std::string bossDescription;
};

}  // namespace cd
