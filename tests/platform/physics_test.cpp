/*
 * Runs physics through whole frames and checks what game code can observe: positions, contact and
 * trigger callbacks, query results and joints. The fixtures build small scenes from a few shapes,
 * a test steps the harness for a time or until a condition holds, and the outcome is compared
 * within a tolerance. Recorder turns callbacks into strings, so the order and the partner of each
 * event can be checked together. Expected heights follow from the shapes' sizes, so changing a
 * builder's default size or radius shifts the numbers in the tests that use it.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "support/harness.h"

namespace {

// Each entry reads kind, then + for begin or - for end, then the other entity's name, as in
// "contact+ground". Reading that name needs the other collider and its entity to be alive during
// the callback, end events included.
struct Recorder : eng::Component {
    std::vector<std::string> events;
    eng::Vec2 lastNormal;
    bool destroyOtherOnContact = false;
    void OnContactBegin(const eng::Contact& c) override {
        events.push_back("contact+" + c.other->entity().name);
        lastNormal = c.normal;
        // Destroys the partner from inside the callback, while the physics is still reporting
        // events.
        if (destroyOtherOnContact) c.other->entity().Destroy();
    }
    void OnContactEnd(const eng::Contact& c) override {
        events.push_back("contact-" + c.other->entity().name);
    }
    void OnTriggerBegin(eng::Collider& other) override {
        events.push_back("trigger+" + other.entity().name);
    }
    void OnTriggerEnd(eng::Collider& other) override {
        events.push_back("trigger-" + other.entity().name);
    }
};

class Physics : public testing_support::Harness {
  protected:
    // A collider with no Rigidbody acts as static ground. At the default size its top is at y =
    // 0.5, so a ball of radius 0.5 comes to rest with its centre at 1.
    eng::Entity& Ground(eng::Vec2 at = {0, 0}, eng::Vec2 size = {10, 1}) {
        eng::Entity& e = scene().CreateEntity("ground");
        e.SetPosition(at);
        e.tag = "Platform";
        e.AddComponent<eng::BoxCollider>().size = size;
        return e;
    }
    // A kinematic platform at the origin, for code to drive.
    eng::Entity& DrivenPlatform(const char* name, float width) {
        return scene().Instantiate(
            [width](eng::Entity& e) {
                e.AddComponent<eng::Rigidbody>().bodyType = eng::BodyType::Kinematic;
                // Half a unit high, so the top lies 0.25 above the centre. A box from Box() adds
                // its own half height of 0.25 and rests 0.5 above the platform's centre.
                e.AddComponent<eng::BoxCollider>().size = {width, 0.5f};
            },
            name, {0, 0});
    }
    // A heavy-falling upright box with no friction.
    eng::Entity& Box(const char* name, eng::Vec2 at) {
        return scene().Instantiate(
            [](eng::Entity& e) {
                auto& rb = e.AddComponent<eng::Rigidbody>();
                // Default gravity is 1 downwards, so a scale of 10 gives a fall of 10 units per
                // second squared. That keeps the waits in these tests short.
                rb.gravityScale = 10;
                rb.freezeRotation = true;
                auto& box = e.AddComponent<eng::BoxCollider>();
                box.size = {0.5f, 0.5f};
                // With no friction the box can't be dragged sideways by what it stands on, so any
                // sideways ride must come from parenting.
                box.friction = 0;
            },
            name, at);
    }
    eng::Entity& Ball(const char* name, eng::Vec2 at, bool trigger = false) {
        return scene().Instantiate(
            [trigger](eng::Entity& e) {
                e.AddComponent<eng::Rigidbody>().gravityScale = 10;
                auto& c = e.AddComponent<eng::CircleCollider>();
                c.radius = 0.5f;
                c.isTrigger = trigger;
                e.AddComponent<Recorder>();
            },
            name, at);
    }
};

TEST_F(Physics, DefaultGravityIsMinusOneAndEntitiesFollowBodies) {
    EXPECT_EQ(eng::Physics().gravity(), eng::Vec2(0, -1));
    eng::Entity& ball = Ball("ball", {0, 10});
    ball.GetComponent<eng::Rigidbody>()->SetGravityScale(1);
    StepSeconds(1.0f);
    // Falls about g t^2 / 2 = 0.5 units in one second.
    EXPECT_NEAR(ball.Position().y, 9.5f, 0.03f);
}

TEST_F(Physics, ContactBeginAndEndReachBothSidesAfterTheStep) {
    eng::Entity& ground = Ground();
    auto& groundRec = ground.AddComponent<Recorder>();
    eng::Entity& ball = Ball("ball", {0, 2});
    auto* rec = ball.GetComponent<Recorder>();
    // The ball's centre has one unit to fall, from 2 to 1, which takes about 0.45 s at 10 units
    // per second squared. The limit of 300 steps leaves ample room and only keeps a failure from
    // looping on.
    ASSERT_TRUE(StepUntil([&] { return !rec->events.empty(); }, 300));
    EXPECT_THAT(rec->events, testing::ElementsAre("contact+ground"));
    EXPECT_THAT(groundRec.events, testing::ElementsAre("contact+ball"));
    EXPECT_NEAR(rec->lastNormal.y, 1.0f, 1e-3f);  // pushed up, away from the ground
    // The normal is given from each receiver's point of view, so the two sides see opposite signs.
    EXPECT_NEAR(groundRec.lastNormal.y, -1.0f, 1e-3f);
    // A strong upward speed breaks the contact, which is what produces the end event.
    ball.GetComponent<eng::Rigidbody>()->SetVelocity({0, 30});
    ASSERT_TRUE(StepUntil([&] { return rec->events.size() == 2; }, 60));
    EXPECT_EQ(rec->events.back(), "contact-ground");
}

TEST_F(Physics, TriggersReportOverlapsAndTheirEnd) {
    eng::Entity& zone = scene().CreateEntity("zone");
    auto& box = zone.AddComponent<eng::BoxCollider>();
    box.size = {4, 4};
    box.isTrigger = true;
    // The zone reaches up to y = 2 and the ball's lower edge starts at 2.5, so the overlap begins
    // during the fall. A trigger doesn't block, so the ball drops out below and the end event
    // follows without any push.
    eng::Entity& ball = Ball("ball", {0, 3});
    auto* rec = ball.GetComponent<Recorder>();
    ASSERT_TRUE(StepUntil([&] { return !rec->events.empty(); }, 300));
    EXPECT_EQ(rec->events[0], "trigger+zone");
    ASSERT_TRUE(StepUntil([&] { return rec->events.size() == 2; }, 600));
    EXPECT_EQ(rec->events[1], "trigger-zone");
}

TEST_F(Physics, HandlerMayDestroyWhatItTouches) {
    Ground();
    eng::Entity& ball = Ball("ball", {0, 2});
    ball.GetComponent<Recorder>()->destroyOtherOnContact = true;
    ASSERT_TRUE(StepUntil([&] { return scene().FindEntity("ground") == nullptr; }, 300));
    Step(30);  // the ball now falls through where the ground was
    EXPECT_LT(ball.Position().y, 0.0f);
}

TEST_F(Physics, DestroyedColliderEndsItsContactsWhileStillAlive) {
    eng::Entity& ground = Ground();
    // Starts exactly at resting height, so contact comes almost at once.
    eng::Entity& ball = Ball("ball", {0, 1.0f});
    auto* rec = ball.GetComponent<Recorder>();
    ASSERT_TRUE(StepUntil([&] { return !rec->events.empty(); }, 300));
    ground.Destroy();
    Step();
    // The end event carries the ground's name, so it must be sent before the destroyed collider is
    // really gone.
    EXPECT_THAT(rec->events, testing::ElementsAre("contact+ground", "contact-ground"));
}

TEST_F(Physics, IgnoredPairPassesThroughAndCanBeRestored) {
    eng::Entity& ground = Ground();
    eng::Entity& ball = Ball("ball", {0, 2});
    auto* groundCol = ground.GetComponent<eng::Collider>();
    auto* ballCol = ball.GetComponent<eng::Collider>();
    eng::Physics().IgnoreCollision(*groundCol, *ballCol);
    // One second at 10 units per second squared is a drop of about 5, from 2 to about -3, far
    // below the ground the ball would otherwise rest on.
    StepSeconds(1.0f);
    EXPECT_LT(ball.Position().y, -1.0f);
    EXPECT_TRUE(ball.GetComponent<Recorder>()->events.empty());
    // The last argument set to false takes the pair off the ignore list.
    eng::Physics().IgnoreCollision(*groundCol, *ballCol, false);
    EXPECT_FALSE(eng::Physics().IsIgnored(*groundCol, *ballCol));
    // Another ball still lands while the pair was ignored.
    Ground({20, 0});
    eng::Entity& other = Ball("other", {20, 2});
    StepSeconds(1.0f);
    // Ground top 0.5 plus radius 0.5.
    EXPECT_NEAR(other.Position().y, 1.0f, 0.05f);
}

TEST_F(Physics, QueriesReturnColliders) {
    eng::Entity& ground = Ground();
    eng::Entity& ball = Ball("ball", {3, 5});
    // Kinematic, so gravity leaves the ball at (3, 5) while the queries run.
    ball.GetComponent<eng::Rigidbody>()->SetBodyType(eng::BodyType::Kinematic);
    Step();
    auto* groundCol = ground.GetComponent<eng::Collider>();
    auto* ballCol = ball.GetComponent<eng::Collider>();

    // Cast straight down at x = 0, clear of the ball at x = 3. It meets the ground's top at y =
    // 0.5, so the distance is 5 - 0.5 = 4.5.
    eng::RaycastHit down = eng::Physics().Raycast({0, 5}, {0, -1}, 10);
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider, groundCol);
    EXPECT_NEAR(down.point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(down.distance, 4.5f, 1e-3f);
    EXPECT_FALSE(eng::Physics().Raycast({0, 5}, {0, 1}, 10));

    EXPECT_THAT(eng::Physics().OverlapCircle({3, 5}, 0.1f), testing::ElementsAre(ballCol));
    // The radius of 2.6 reaches down to y = 0.4, just into the ground's top at 0.5, and up to 5.6,
    // past the ball's lower edge at 4.5. A radius of 2.4 would miss the ground.
    EXPECT_THAT(eng::Physics().OverlapCircle({3, 3}, 2.6f),
                testing::UnorderedElementsAre(ballCol, groundCol));
    EXPECT_THAT(eng::Physics().OverlapBox({0, 0}, {1, 1}), testing::ElementsAre(groundCol));
    EXPECT_TRUE(eng::Physics().OverlapBox({0, 3}, {1, 1}).empty());
    ballCol->layer = 3;
    // Refresh is called after the layer is changed on a collider already in use, and before the
    // query that depends on it.
    ballCol->Refresh();
    // The mask has a bit per layer. Bit 0 alone leaves out the ball, now on layer 3, though the
    // circle covers its centre.
    EXPECT_TRUE(eng::Physics().OverlapCircle({3, 5}, 0.1f, 1u << 0).empty());
}

TEST_F(Physics, LayersThatDoNotCollidePassThroughEachOther) {
    Ground().GetComponent<eng::Collider>()->layer = 2;
    eng::Entity& ball = Ball("ball", {0, 2});
    ball.GetComponent<eng::Collider>()->layer = 5;
    eng::Physics().SetLayerCollision(2, 5, false);
    // Set as (2, 5) and asked as (5, 2): the rule for a pair doesn't depend on the order.
    EXPECT_FALSE(eng::Physics().LayersCollide(5, 2));
    StepSeconds(1.0f);
    EXPECT_LT(ball.Position().y, -1.0f);
    EXPECT_TRUE(ball.GetComponent<Recorder>()->events.empty());
}

TEST_F(Physics, DrivenPlatformCarriesWhatStandsOnIt) {
    eng::Entity& platform = DrivenPlatform("platform", 4);
    eng::Entity& box = Box("box", {0, 0.5f});
    // Lets the box settle before the platform starts to move.
    StepSeconds(0.5f);
    auto* rb = platform.GetComponent<eng::Rigidbody>();
    for (int i = 0; i < 60; ++i) {
        // The target is taken from the body's current position each step, so 60 moves of 0.02 add
        // up to the 1.2 checked below.
        rb->MovePosition(rb->position() + eng::Vec2{0, 0.02f});
        Step();
    }
    EXPECT_NEAR(platform.Position().y, 1.2f, 1e-3f);
    EXPECT_NEAR(box.Position().y, 1.2f + 0.5f, 0.05f);
}

// A body parented to a kinematic carrier rides with it on both axes, also downwards faster
// than it falls and sideways with no friction; a body merely standing there is left behind.
TEST_F(Physics, ChildOfADrivenBodyIsCarriedOnBothAxes) {
    eng::Entity& carrier = DrivenPlatform("carrier", 8);
    eng::Entity& riding = Box("riding", {-2, 0.5f});
    eng::Entity& standing = Box("standing", {2, 0.5f});
    StepSeconds(0.5f);
    riding.SetParent(&carrier);
    // Measured after settling and parenting, so the drift below is purely what the ride adds.
    const eng::Vec2 offset = riding.Position() - carrier.Position();
    const eng::Vec2 standingAt = standing.Position();
    auto* rb = carrier.GetComponent<eng::Rigidbody>();
    // Down at 12 units a second (gravity 10 would fall behind), then sideways, then up.
    for (eng::Vec2 step : {eng::Vec2{0, -0.2f}, eng::Vec2{0.1f, 0}, eng::Vec2{0, 0.1f}}) {
        for (int i = 0; i < 20; ++i) {
            rb->MovePosition(rb->position() + step);
            Step();
            const eng::Vec2 drift = riding.Position() - carrier.Position() - offset;
            // Checked after each step, not just at the end, so a lag that later evens out still
            // fails.
            ASSERT_LT(drift.Length(), 0.01f) << "step " << i << " of " << step.x << "," << step.y;
        }
    }
    // The carrier has moved 2 units sideways by now, while the unparented box should still have
    // its old x. Its height isn't compared, as the platform drops away beneath it.
    EXPECT_NEAR(standing.Position().x, standingAt.x, 0.01f) << "carried without a parent";
    // The carrying must not be stored as the rider's own velocity, or it would go on sliding after
    // the ride.
    EXPECT_NEAR(riding.GetComponent<eng::Rigidbody>()->velocity().x, 0, 1e-3f)
        << "kept the carrier's speed as its own";
}

TEST_F(Physics, MovingAnEntityByCodeMovesItsBody) {
    eng::Entity& ball = Ball("ball", {0, 0});
    // Without gravity, whatever movement shows up comes from SetPosition.
    ball.GetComponent<eng::Rigidbody>()->SetGravityScale(0);
    Step();
    ball.SetPosition({5, 5});
    Step();
    EXPECT_NEAR(ball.GetComponent<eng::Rigidbody>()->position().x, 5, 1e-4f);
    // A static collider moved by code moves too.
    eng::Entity& ground = Ground({0, -10});
    Step();
    ground.SetPosition({40, 0});
    Step();
    // The ball is at (5, 5), far from this spot, so the single hit is the moved ground.
    EXPECT_EQ(eng::Physics().OverlapCircle({40, 0}, 0.1f).size(), 1u);
}

TEST_F(Physics, FreezeAxesAndDisableWithEntity) {
    eng::Entity& ball = Ball("ball", {0, 0});
    auto* rb = ball.GetComponent<eng::Rigidbody>();
    rb->freezeY = true;
    // The y speed of 5 and the scaled gravity must both be ignored, while x travels 1 unit in the
    // second that follows.
    rb->SetVelocity({1, 5});
    StepSeconds(1.0f);
    EXPECT_NEAR(ball.Position().y, 0, 1e-4f);
    EXPECT_NEAR(ball.Position().x, 1, 0.05f);
    ball.SetActive(false);
    // Read after deactivation, so the next half second must leave it exactly unchanged, hence the
    // comparison without tolerance.
    eng::Vec2 at = ball.Position();
    StepSeconds(0.5f);
    EXPECT_EQ(ball.Position(), at);
    EXPECT_TRUE(eng::Physics().OverlapCircle(at, 0.1f).empty());
}

TEST_F(Physics, MirroredEntityMirrorsItsColliderOffset) {
    eng::Entity& e = scene().CreateEntity("fighter");
    e.mirrored = true;
    auto& c = e.AddComponent<eng::BoxCollider>();
    c.size = {1, 1};
    c.offset = {2, 0};
    Step();
    // Mirroring flips the sign of the offset's x: 2 becomes -2. Both spots are queried, so a
    // collider left on the unmirrored side fails as well.
    EXPECT_EQ(eng::Physics().OverlapCircle({-2, 0}, 0.1f).size(), 1u);
    EXPECT_TRUE(eng::Physics().OverlapCircle({2, 0}, 0.1f).empty());
}

}  // namespace

namespace {

class Joints : public testing_support::Harness {
  protected:
    // The body type is set while the entity is being built, so one helper serves for both the
    // fixed anchor and the hanging weight. It returns the Rigidbody, and the entity is reached
    // through it.
    eng::Rigidbody& Body(const char* name, eng::Vec2 at, eng::BodyType type) {
        eng::Entity& e = scene().Instantiate(
            [type](eng::Entity& root) {
                auto& rb = root.AddComponent<eng::Rigidbody>();
                rb.bodyType = type;
                rb.gravityScale = 10;
                root.AddComponent<eng::CircleCollider>().radius = 0.2f;
            },
            name, at);
        return *e.GetComponent<eng::Rigidbody>();
    }
};

TEST_F(Joints, RopeHoldsAWeightWithinItsLengthAndEndsWithItsBody) {
    auto& anchor = Body("anchor", {0, 5}, eng::BodyType::Static);
    // Starts 1 unit from the anchor on a rope of length 2, so the rope is slack and the weight
    // falls before it is caught.
    auto& weight = Body("weight", {1, 5}, eng::BodyType::Dynamic);
    auto& rope = weight.entity().AddComponent<eng::DistanceJoint>();
    rope.connectedBody = &anchor;
    rope.maxLength = 2;
    rope.SetEnabled(false);  // authored values are read when the joint is made
    // The joint was added before its other body and its length were set. Switching it off and on
    // makes it again with those values.
    rope.SetEnabled(true);
    StepSeconds(2.0f);
    float hanging = eng::Vec2::Distance(weight.entity().Position(), anchor.entity().Position());
    // Both bounds matter: the upper one shows that the rope holds, the lower one that the weight
    // really hangs at the rope's end instead of being kept at its starting distance of 1.
    EXPECT_LT(hanging, 2.05f);
    EXPECT_GT(hanging, 1.9f);
    anchor.entity().Destroy();
    Step();
    // The rope component belongs to the weight and outlives the anchor, so it can still be asked
    // and must report the lost connection.
    EXPECT_FALSE(rope.IsConnected());
    StepSeconds(1.0f);
    // On the rope the weight could get no lower than about 5 - 2 = 3, so a y below 0 shows that
    // nothing holds it any more.
    EXPECT_LT(weight.entity().Position().y, 0.0f);  // falls free
}

}  // namespace

namespace {

class Impulses : public testing_support::Harness {};

TEST_F(Impulses, AnImpulseRightAfterCreationMovesTheBodyByItsMass) {
    // A mass of 0 means it is worked out from the shape: a 1 by 1 box at density 1 gives mass 1,
    // so an impulse of 2 gives speed 2. An explicit mass of 4 gives 2 / 4 = 0.5.
    for (float mass : {0.0f, 4.0f}) {
        eng::Entity& e = scene().Instantiate(
            [mass](eng::Entity& root) {
                auto& rb = root.AddComponent<eng::Rigidbody>();
                // No gravity, so the impulse is the only source of speed.
                rb.gravityScale = 0;
                rb.mass = mass;
                root.AddComponent<eng::BoxCollider>().size = {1, 1};  // density 1: mass 1
            },
            "box", {0, 0});
        auto* rb = e.GetComponent<eng::Rigidbody>();
        rb->AddForce({2, 0}, eng::ForceMode::Impulse);  // before any step
        EXPECT_NEAR(rb->velocity().x, mass > 0 ? 0.5f : 2.0f, 1e-4f) << "mass " << mass;
    }
}

}  // namespace
