/*
 * Init works out both ends of the travel, parks the lava at the top and starts Life, which then
 * runs the whole course by itself. Slide moves the entity one step a frame, while trigger entries
 * deal damage apart from that routine.
 */
#include "supershots/lava.h"

#include <algorithm>

#include "core/arena_view.h"
#include "core/health.h"
#include "core/sfx.h"
#include "platform/physics/collider.h"
#include "platform/time.h"
#include "supershots/supershot_hit_rule.h"

namespace cd {

void Lava::Init(eng::Vec2 lowerEdge) {
    const float h = viewRend ? viewRend->Bounds().h : 0;
    const IArenaView* view = IArenaView::Current();
    const float viewTop = view ? view->Position().y + view->Height() : 0;
    // Half the height is added because the position is taken as the picture's centre: an edge at y
    // = 2 and h = 4 give y = 4.
    bottomPos = lowerEdge + eng::Vec2{0, h / 2};
    topPos = {lowerEdge.x, viewTop + h + kParkMargin};
    entity().SetPosition(topPos);
    Sfx::Play("lava");
    StartRoutine(Life());
}

eng::Routine Lava::Life() {
    co_await Slide(bottomPos, kDescentSeconds);
    for (float t = 0; t < duration; t += eng::Time::deltaTime) co_await eng::NextFrame{};
    // Raised before the rise, so listeners need not wait for the lava to leave.
    doneEvent.Raise();
    co_await Slide(topPos, kRiseSeconds);
    selfDestroy();
}

// No snap at the end: the lava stops at its last step, a frame short of the target at most.
eng::Routine Lava::Slide(eng::Vec2 target, float seconds) {
    // Read as the slide begins, so the rise starts from wherever the descent really stopped.
    const eng::Vec2 from = entity().Position();
    const eng::Vec2 d = target - from;
    for (float t = 0; t < seconds; t += eng::Time::deltaTime) {
        entity().SetPosition(from + d * std::clamp(t / seconds, 0.0f, 1.0f));
        co_await eng::NextFrame{};
    }
}

void Lava::OnTriggerBegin(eng::Collider& other) {
    Health* target = other.entity().GetComponent<Health>();
    if (!target) return;
    const eng::Vec2 dir = (other.entity().Position() - entity().Position()).Normalized();
    // With the nominal 2, a health of 1.5 loses 0.5, but a health of 1 loses the full 2.
    target->damage(nullptr, SupershotHitAmount(kNominalDamage, target->getHealth()), {dir, 0});
}

void Lava::selfDestroy() {
    entity().Destroy();
}

}  // namespace cd
