// Supershots of the pool fired in awkward moments: during the pause, and both sides at once.
#include "content/supershots.h"
#include "platform/time.h"
#include "supershot_fixture.h"
#include "supershots/bullet_hell.h"
#include "supershots/bullet_hell_shooter.h"
#include "supershots/lava.h"
#include "supershots/lava_ceiling.h"
#include "supershots/single_fire_crate.h"

namespace cd::testing {
namespace {

// Fires the supershots by name and watches what they leave in the scene frame by frame: the live
// copies, the lava's and crates' positions, the turrets and their bullets.
class TogetherTest : public SupershotFixture {
  protected:
    TogetherTest() { MakeCam(); }

    // Makes a copy of the named supershot and uses it as the given fighter. The caller gets the
    // copy back, so a test can reach the components on it.
    eng::Entity& Fire(const char* name, Fighter& by) {
        eng::Entity& copy = scene().Instantiate(*content::SupershotNamed(name));
        // Only a copy with a BulletHell has these two links to fill, and they are set before Use,
        // so they are in place when it starts.
        if (auto* hell = copy.GetComponent<BulletHell>()) {
            hell->leftFighterPos = &wiring.hud[0].position;
            hell->rightFighterPos = &wiring.hud[1].position;
        }
        copy.GetComponent<Supershot>()->Use(&by);
        return copy;
    }
};

TEST_F(TogetherTest, FiredDuringThePauseEverythingWaitsForTheGameToRunAgain) {
    Fighter& user = Pinned(Side::left, {-4, 0});
    // The clock stops before the first Use, so nothing here gets even one frame of running game
    // time.
    eng::Time::timeScale = 0;
    Fire("JetpackSupershot", user);
    Lava& lava = *Fire("LavaCeilingSupershot", user).GetComponent<LavaCeiling>()->lava.Get();
    Fire("FireCratesSupershot", user);
    const eng::Vec2 parked = lava.entity().Position();
    ASSERT_EQ(scene().FindAll<SingleFireCrate>().size(), 1u) << "the first is out at once";
    const eng::Vec2 thrown = scene().FindFirst<SingleFireCrate>()->entity().Position();
    StepSeconds(5);
    EXPECT_EQ(LiveCopies().size(), 3u);
    EXPECT_EQ(lava.entity().Position(), parked);
    EXPECT_EQ(scene().FindAll<SingleFireCrate>().size(), 1u);
    EXPECT_EQ(scene().FindFirst<SingleFireCrate>()->entity().Position(), thrown);
    eng::Time::timeScale = 1;
    StepSeconds(2.1f);
    // Three copies were live through the pause; two of them finish within 2.1 s of game time.
    EXPECT_EQ(LiveCopies().size(), 1u) << "the jetpack and the crates are done; the lava is not";
    EXPECT_LT(lava.entity().Position().y, parked.y);
}

TEST_F(TogetherTest, BothSidesBulletHellAtOnceEachTurretFacingItsOwnOpponent) {
    Fighter& left = Pinned(Side::left, {-5, 0});
    Fighter& right = Pinned(Side::right, {5, 1});
    Step();
    Fire("BulletHellSupershot", left);
    Fire("BulletHellSupershot", right);
    Step();
    std::vector<BulletHellShooter*> turrets = scene().FindAll<BulletHellShooter>();
    ASSERT_EQ(turrets.size(), 2u);
    int towardsRight = 0;
    for (BulletHellShooter* t : turrets) {
        const bool rightward = t->ShootDirection().x > 0;
        // With two turrets, a count of exactly 1 means one faces each way. The checks inside the
        // loop alone would also pass if both belonged to the left fighter and faced right.
        towardsRight += rightward;
        EXPECT_EQ(t->fighterOwner.Get(), rightward ? &left.entity() : &right.entity());
        EXPECT_FLOAT_EQ(t->entity().Position().y, rightward ? 0 : 1) << "its own firer's height";
    }
    EXPECT_EQ(towardsRight, 1);
    StepSeconds(1.5f);
    int hitLeft = 0, hitRight = 0;
    for (Projectile* p : Projectiles()) {
        // A bullet counts only if it flies away from its owner's side, so one fired the wrong way
        // adds to neither sum.
        hitRight += p->Owner() == &left.entity() && p->rb->velocity().x > 0;
        hitLeft += p->Owner() == &right.entity() && p->rb->velocity().x < 0;
    }
    EXPECT_GE(hitRight, 1);
    EXPECT_GE(hitLeft, 1);
}

}  // namespace
}  // namespace cd::testing
