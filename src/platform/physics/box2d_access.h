#pragma once
// The engine's Box2D objects, for the engine's physics code and its benchmarks. Game code
// never includes this: it does not see Box2D at all.
#include <box2d/box2d.h>

#include <vector>

#include "platform/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace eng {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

struct Box2DAccess {
    static b2World& World(PhysicsWorld& world) { return world.native(); }
    static b2Body* Body(const Rigidbody& body) { return body.native(); }
    static const std::vector<b2Fixture*>& Fixtures(const Collider& collider) {
        return collider.native();
    }
};

}  // namespace eng
