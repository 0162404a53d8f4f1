/*
 * Runs a time bomb hung from a drifting balloon. Init gives the push and OnStart starts the Fuse
 * routine, which counts boomT down each frame; hits on the balloon shorten the same boomT through
 * onDamaged. At zero, Explode raises boomEvent, deals the damage and destroys the bomb entity
 * alone, while OnFrame keeps the rope drawn and removes the whole balloon once it is far enough
 * outside the view.
 */
#include "supershots/balloon_bomb.h"

#include <algorithm>

#include "arena/cam.h"
#include "arena/color_screen.h"
#include "core/health.h"
#include "core/sfx.h"
#include "platform/graphics/line_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"
#include "supershots/fuse_image.h"
#include "supershots/supershot_hit_rule.h"

namespace cd {

void BalloonBomb::OnCreate() {
    // The hit box is a child; the root only carries the body.
    for (eng::Entity* child : entity().children()) {
        if ((health = child->GetComponentInChildren<Health>(true))) break;
    }
    if (health) {
        // Both values are replaced, so health authored on the hit box does not count.
        health->health = health->initialHealth = kHitBoxHealth;
        damagedSub_ =
            health->damagedEvent.Subscribe([this](eng::Vec3 d, float a) { onDamaged(d, a); });
    }
    rbody = GetComponent<eng::Rigidbody>();
}

void BalloonBomb::OnDestroy() {
    damagedSub_.Reset();
}

void BalloonBomb::Init(eng::Entity* o, eng::Vec2 dir) {
    owner = o;
    // The body takes its authored settings first; applying them later would drop the push.
    eng::Physics().FlushPending();
    // Only the direction of dir matters: {3, 0} pushes as hard as {1, 0}.
    if (rbody) rbody->AddForce(dir.Normalized() * initialPushForce, eng::ForceMode::Impulse);
}

void BalloonBomb::onDamaged(eng::Vec3, float) {
    // The damage amount is ignored, so four hits of any strength take one second off. After the
    // blast a cut has no effect, as Fuse has ended.
    boomT -= kHitFuseCut;
}

void BalloonBomb::OnStart() {
    // One point per rope part, so OnFrame can use the same index for both.
    if (ropeLine) ropeLine->points.resize(ropeParts.size());
    StartRoutine(Fuse());
}

void BalloonBomb::OnFrame() {
    if (ropeLine) {
        // A part that has gone leaves its point where it last was.
        for (std::size_t i = 0; i < ropeParts.size() && i < ropeLine->points.size(); ++i)
            if (eng::Entity* part = ropeParts[i].Get()) ropeLine->SetPosition(i, part->Position());
    }
    const Cam* cam = Cam::inst();
    if (!cam) return;
    const eng::Vec2 c = cam->Position();
    const eng::Vec2 p = entity().Position();
    const float h = cam->Height() + kViewMargin;
    const float w = cam->Width() + kViewMargin;
    // With the camera at y 0 and Height() at 5, the balloon goes once it is above 11 or below -11.
    if (p.y > c.y + h || p.y < c.y - h || p.x > c.x + w || p.x < c.x - w) selfDestroy();
}

eng::Routine BalloonBomb::Fuse() {
    fuseLength_ = kFuseSeconds;
    boomT = kFuseSeconds;
    while (boomT > 0) {
        boomT -= eng::Time::deltaTime;
        // Clamped because the last step or a hit can take boomT below zero; 5 seconds left shows
        // as 0.5.
        if (timerImg) timerImg->fillAmount = std::clamp(boomT / fuseLength_, 0.0f, 1.0f);
        co_await eng::NextFrame{};
    }
    Explode();
}

void BalloonBomb::Explode() {
    exploded_ = true;
    // Raised before any damage, so the supershot is reported done ahead of what the blast does.
    boomEvent.Raise();
    const eng::Vec2 at = bomb ? bomb->Position() : entity().Position();
    // The blast circle is centred on the bomb, but the damage direction is measured from the
    // balloon's root.
    const eng::Vec2 from = entity().Position();
    // One blast per Health, however many of its colliders the circle touches.
    std::vector<eng::Handle<Health>> hit;
    for (eng::Collider* c : eng::Physics().OverlapCircle(at, explosionRadius)) {
        Health* target = c->entity().GetComponent<Health>();
        if (!target) continue;
        if (std::any_of(hit.begin(), hit.end(), [&](const auto& h) { return h.Get() == target; }))
            continue;
        // Targets are collected before any is hurt, since damage dealt during this loop could
        // remove colliders still to be visited.
        hit.emplace_back(target);
    }
    for (auto& h : hit) {
        Health* target = h.Get();
        if (!target) continue;  // a damage handler may have removed it
        const float amount = SupershotHitAmount(kNominalDamage, target->getHealth());
        const eng::Vec2 dir = (target->entity().Position() - from).Normalized();
        target->damage(owner.Get(), amount, {dir, 0});
    }
    if (explosionInst) scene().Instantiate(*explosionInst, at);
    if (Cam* cam = Cam::inst()) cam->Shake(0.2f, 0.4f, {0, 0, 0});
    if (ColorScreen* screen = ColorScreen::inst())
        screen->MakeColor(eng::Color::White(), 0.1f, false);
    Sfx::PlayAt("explosion", at);
    if (bomb) bomb->Destroy();
    // The balloon outlives its bomb, so its raw pointers are cleared.
    bomb = nullptr;
    timerImg = nullptr;  // it hung on the bomb
}

void BalloonBomb::selfDestroy() {
    entity().Destroy();
}

}  // namespace cd
