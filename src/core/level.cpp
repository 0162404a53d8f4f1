/*
 * Picks the spawn point entity by side and reads its current position at each call.
 */
#include "core/level.h"

namespace cd {

eng::Vec2 Level::GetSpawnPos(Side side) const {
    const eng::Entity* tr = nullptr;
    if (side == Side::left)
        tr = leftSpawnPosTr;
    else if (side == Side::right)
        tr = rightSpawnPosTr;
    return tr ? tr->Position() : eng::Vec2{};
}

}  // namespace cd
