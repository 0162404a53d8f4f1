/*
 * Sets the gun's angle outright from game time, so no error builds up.
 */
#include "roster/fighter_sniper.h"

#include <cmath>

#include "platform/entity.h"
#include "platform/time.h"

namespace cd {

void FighterSniper::OnFrame() {
    if (gunTr) gunTr->localRotation = std::sin(eng::Time::time * rotateSpeed) * rotateAngle;
}

}  // namespace cd
