// The kid boss: its bubble comes once per life on the first hit that leaves it below 0.3,
// holds it in a kinematic circle with no jump presses while it shoots out of the bubble, and
// bursting the bubble gives the kid back its usual body.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_kid.h"
#include "bosses/boss_kid_bubble.h"
#include "bosses/boss_on_platform.h"
#include "platform/animation/animator.h"

namespace cd::testing {
namespace {

// Stands a kid on a platform and hurts it by set amounts to bring on its bubble. The bubble and
// its burst are small templates built here, and the tests follow the shield through kid's flags,
// the body type and the bubbles found in the scene. Hits act at once, so several checks run before
// any frame does.
class KidBoss : public BossOnPlatform<BossKid> {
  protected:
    KidBoss() {
        // The burst is an empty entity, found later by its name. The bubble's builder points at
        // this member, so it must stay in place as long as bubbles are made.
        burstTemplate = {"TestBubbleBurst", [](eng::Entity&) {}};
        bubbleTemplate = {"TestBubble", [this](eng::Entity& root) {
                              auto& rb = root.AddComponent<eng::Rigidbody>();
                              rb.bodyType = eng::BodyType::Kinematic;
                              auto& c = root.AddComponent<eng::CircleCollider>();
                              c.radius = 1;
                              c.isTrigger = true;
                              root.AddComponent<Health>();
                              root.AddComponent<eng::Animator>();
                              root.AddComponent<BossKidBubble>().destroyEffect = &burstTemplate;
                          }};
    }
    void SetUp() override {
        // The platform comes first so that the kid has something to land on during the settling
        // second.
        MakePlatform({0, -1}, {20, 0.5f});
        MakeKid({3, 0});
        StepSeconds(1);  // settled on the platform, first frame done
    }

    // Points kid at the new boss but leaves earlier ones in the scene.
    void MakeKid(eng::Vec2 at) {
        kid = &MakeBoss(at, [this](BossKid& k) { k.bossKidBubbleInst = &bubbleTemplate; });
    }
    // Amounts are in health points out of a full 10, so 7 leaves exactly 0.3 and 8 leaves 0.2.
    void Hit(float amount) { HealthOf(*fighter).damage(nullptr, amount, {-1, 0, 0}); }
    std::vector<BossKidBubble*> Bubbles() { return scene().FindAll<BossKidBubble>(); }

    eng::Template bubbleTemplate, burstTemplate;
    BossKid* kid = nullptr;
};

TEST_F(KidBoss, TheBubbleComesOnTheFirstHitBelowThreeTenths) {
    struct Case {
        const char* what;
        std::vector<float> hits;
        bool shielded;
        bool alive;
    };
    float x = -8;
    for (const Case& c : {
             Case{"a hit to exactly 0.3 raises nothing", {7}, false, true},
             Case{"the next hit below 0.3 raises it", {7, 1}, true, true},
             Case{"one hit from above straight to 0.2", {8}, true, true},
             Case{"a hit from full straight to 0 still raises it", {10}, true, false},
         }) {
        SCOPED_TRACE(c.what);
        // The bubble comes once per life, so each row needs a fresh kid. They stand 3 apart, at x
        // = -5, -2, 1 and 4, because the earlier ones remain.
        MakeKid({x += 3, 0});
        Step();
        for (float h : c.hits) Hit(h);
        // Checked within the damage call's aftermath, before any frame runs.
        EXPECT_EQ(Bubbles().size(), c.shielded ? 1u : 0u);
        EXPECT_EQ(kid->isShieldUsed, c.shielded);
        EXPECT_EQ(HealthOf(*fighter).IsAlive(), c.alive);
        // Cleared so that the next row counts its own bubbles from 0.
        for (BossKidBubble* b : Bubbles()) b->entity().Destroy();
        Step();
    }
}

TEST_F(KidBoss, AKidThatDiesInItsBubbleFallsAwayInsteadOfCirclingOn) {
    // The circle has radius 1 and starts at its lowest point, so its centre is 1 above the kid. A
    // kid still circling would stay 1 away from here, well short of the 3 asked for below.
    const eng::Vec2 circleCentre = fighter->entity().Position() + eng::Vec2{0, 1};
    // From full health straight to 0 still raises the bubble, but the death must release the kid
    // within the same call.
    Hit(10);
    EXPECT_FALSE(kid->isShieldedNow);
    EXPECT_EQ(Body().bodyType, eng::BodyType::Dynamic);
    StepSeconds(1.5f);
    EXPECT_GT(eng::Vec2::Distance(fighter->entity().Position(), circleCentre), 3)
        << "the death fling carries it off";
}

TEST_F(KidBoss, ShieldedItCirclesAboveWhereItWasWithoutJumpingAndShootsOutOfTheBubble) {
    const eng::Vec2 origin = fighter->entity().Position();
    Hit(8);
    ASSERT_TRUE(kid->isShieldedNow);
    EXPECT_EQ(Body().bodyType, eng::BodyType::Kinematic);
    BossKidBubble& bubble = *Bubbles().at(0);
    // Drops whatever was counted while the kid settled, before the shield.
    jumps = shots = supershots = 0;
    int projectilesOut = 0;
    // Half a turn (pi / 1.5 s) takes it to the top of the circle, 2 above where it started.
    StepSeconds(2.094f);
    EXPECT_NEAR(fighter->entity().Position().x, origin.x, 0.1f);
    EXPECT_NEAR(fighter->entity().Position().y, origin.y + 2, 0.1f);
    EXPECT_LT(eng::Vec2::Distance(bubble.entity().Position(), fighter->entity().Position()), 0.05f)
        << "the bubble follows the kid";
    // Looks every frame, since a projectile may be gone by the end. The sum counts a projectile
    // again for each frame it spends outside, so only its being above 0 matters. A distance of 2
    // is clear of the bubble's radius of 1 around the kid.
    for (int i = 0; i < 60 * 12; ++i) {
        Step();
        for (Projectile* p : Projectiles())
            projectilesOut +=
                eng::Vec2::Distance(p->entity().Position(), fighter->entity().Position()) > 2;
    }
    EXPECT_EQ(jumps, 0);
    EXPECT_GT(shots, 3);
    EXPECT_GT(supershots, 0);
    EXPECT_GT(projectilesOut, 0) << "its shots leave the bubble";
    EXPECT_EQ(bubble.GetComponent<Health>()->getHealth(), bubble.maxHealth)
        << "its own shots pass through";
}

TEST_F(KidBoss, ThePersonsShotHitsTheBubbleNotTheKid) {
    Hit(8);
    BossKidBubble& bubble = *Bubbles().at(0);
    // The shot starts 4 to the left and flies right at 12 units a second, so it meets the film
    // about 3 units on, after some 0.25 s, before the circling has carried the kid far.
    const eng::Vec2 at = fighter->entity().Position() + eng::Vec2{-4, 0};
    scene()
        .Instantiate(projectileTemplate, at)
        .GetComponent<Projectile>()
        ->Init(nullptr, {1, 0, 0}, 12);
    StepSeconds(1);
    // The film loses one point, and the kid keeps the 10 - 8 = 2 it had.
    EXPECT_EQ(bubble.GetComponent<Health>()->getHealth(), bubble.maxHealth - 1);
    EXPECT_EQ(HealthOf(*fighter).getHealth(), 2);
}

TEST_F(KidBoss, BurstingTheBubbleGivesTheKidItsUsualBodyForTheRestOfTheFight) {
    Hit(8);
    BossKidBubble& bubble = *Bubbles().at(0);
    Health& film = *bubble.GetComponent<Health>();
    // Starting at 1 gives one hit fewer than the film's health, so the bubble must survive the
    // loop and burst on the next hit.
    for (int i = 1; i < bubble.maxHealth; ++i) film.damage(nullptr, 1, {-1, 0, 0});
    Step();
    EXPECT_TRUE(kid->isShieldedNow) << "as many hits as its health burst it, one fewer does not";
    film.damage(nullptr, 1, {-1, 0, 0});
    // No frame has run since the last hit, so the kid must be released inside the damage call
    // itself. Only the bubble's removal is given a frame.
    EXPECT_FALSE(kid->isShieldedNow);
    EXPECT_EQ(Body().bodyType, eng::BodyType::Dynamic);
    EXPECT_TRUE(Body().freezeRotation);
    EXPECT_FALSE(Body().freezeX || Body().freezeY) << "the template's constraints, as they were";
    Step();
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_NE(scene().FindEntity("TestBubbleBurst"), nullptr);

    jumps = 0;
    StepSeconds(5);
    EXPECT_GT(jumps, 0) << "it jumps again";
    // Takes the kid from 2 to 1, again below 0.3, so nothing but the spent shield keeps a second
    // bubble away.
    Hit(1);
    StepSeconds(0.5f);
    EXPECT_TRUE(Bubbles().empty()) << "the bubble comes once per life";
}

}  // namespace
}  // namespace cd::testing
