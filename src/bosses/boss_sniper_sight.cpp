#include "bosses/boss_sniper_sight.h"

#include "bosses/boss_fighter_input.h"
#include "bosses/boss_sniper.h"
#include "platform/graphics/line_renderer.h"

namespace cd {

// After everything moved this frame, so the line starts at the muzzle where it is drawn.
void SniperSight::OnLateFrame() {
    if (!line) return;
    const bool shown = sniper && sniper->shootPosTr && sniper->bossInput && sniper->bossInput->isOn;
    line->points.clear();
    if (!shown) return;
    line->points = {sniper->shootPosTr->Position(), sniper->aimTargetPos.xy()};
    const bool on = sniper->IsOnTarget();
    line->color = on ? onTargetColor : trackingColor;
    line->width = on ? onTargetWidth : trackingWidth;
}

}  // namespace cd
