#include "bosses/boss_blimp.h"

#include <cmath>

#include "core/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cd {

namespace {
constexpr float kReach = 2;         // world units from the centre of the figure
constexpr float kSlowerUpDown = 3;  // the up-and-down swing takes three sideways ones
}  // namespace

void BossBlimp::OnCreate() {
    BossFighter::OnCreate();
    rbody = GetComponent<eng::Rigidbody>();
    health_ = GetComponent<Health>();
}

void BossBlimp::OnStart() {
    // Its jump waits stay its definition's: it never jumps anyway.
    minWaitShootTime = 0.6f;
    maxWaitShootTime = 2.5f;
    BossFighter::OnStart();
    startFlyingTime = eng::Time::time;
    ogPos = {entity().Position(), entity().localZ};
    FlyThroughLedges();
}

// The arena exists before a boss is spawned, so its ledges are all there by the first frame.
void BossBlimp::FlyThroughLedges() const {
    auto* body = GetComponent<eng::Collider>();
    if (!body) return;
    for (eng::Collider* c : scene().FindAll<eng::Collider>(true))
        if (c->entity().tag == "Platform") eng::Physics().IgnoreCollision(*body, *c);
}

void BossBlimp::OnFrame() {
    BossFighter::OnFrame();
    const float flying = eng::Time::time - startFlyingTime;
    offsetX = std::sin(flying);
    offsetY = std::sin(flying / kSlowerUpDown);
}

void BossBlimp::OnPhysicsStep() {
    // A shot-down blimp stops holding its course, so it tumbles out of the arena as any
    // fighter does.
    if (!rbody || (health_ && !health_->IsAlive())) return;
    rbody->MovePosition({ogPos.x + kReach * offsetX, ogPos.y + kReach * offsetY});
}

}  // namespace cd
