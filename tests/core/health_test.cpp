// Health's damage, heal and death rules, and the small damage helpers.
#include "core/health.h"

#include <gmock/gmock.h>

#include "core/animated_effect.h"
#include "core/damage_flash.h"
#include "core/damage_heart.h"
#include "core/fighter.h"
#include "support/harness.h"

namespace cd {
namespace {

// Writes every event a Health raises into one ordered log.
class HealthTest : public testing_support::Harness {
  protected:
    // The reference h is declared before the log and the subscriptions, so the component exists
    // when the body subscribes to its events.
    HealthTest() : h(scene().CreateEntity("target").AddComponent<Health>()) {
        subs.push_back(h.damagedEvent.Subscribe([this](eng::Vec3 d, float a) {
            log.push_back("damaged " + std::to_string(a));
            lastDir = d;
        }));
        subs.push_back(h.damagedImmunedEvent.Subscribe([this] { log.push_back("immune"); }));
        subs.push_back(h.healedEvent.Subscribe([this] { log.push_back("healed"); }));
        subs.push_back(h.diedEvent.Subscribe([this](eng::Entity* d) {
            log.push_back("died");
            damager = d;
        }));
        // This event is static and shared by every Health, so it outlives the fixture, unlike the
        // member events above.
        subs.push_back(
            Health::someoneDamagedEvent().Subscribe([this] { log.push_back("someone"); }));
    }
    ~HealthTest() override {
        // The handlers capture this, so they are dropped while the log and the other members they
        // write to still exist.
        for (auto& s : subs) s.Reset();
    }
    Health& h;
    std::vector<std::string> log;
    std::vector<eng::Subscription> subs;
    eng::Vec3 lastDir;
    eng::Entity* damager = nullptr;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(HealthTest, KillingBlowReportsDamageThenDeathOnce) {
    eng::Entity& shooter = scene().CreateEntity("shooter");
    h.Init(3);
    // The event carries the full 5 although 3 health was left, and health stops at 0 instead of
    // going to -2. The direction (3, 4, 0) has length 5 and arrives normalised as (0.6, 0.8, 0).
    EXPECT_TRUE(h.damage(&shooter, 5, {3, 4, 0}));
    EXPECT_EQ(h.getHealth(), 0);
    EXPECT_THAT(log, ElementsAre("damaged 5.000000", "someone", "died"));
    EXPECT_EQ(damager, &shooter);
    EXPECT_FLOAT_EQ(lastDir.x, 0.6f);
    EXPECT_FLOAT_EQ(lastDir.y, 0.8f);
    log.clear();
    // Once dead, a hit returns false and healing does nothing; neither raises an event, so death
    // cannot be reported twice.
    EXPECT_FALSE(h.damage(&shooter, 1, {}));
    h.heal(2);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(h.getHealth(), 0);
}

TEST_F(HealthTest, ZeroDirectionStaysZero) {
    h.Init(3);
    h.damage(nullptr, 1, {});
    // A zero vector has no length to divide by, so it must come through as zero and not as NaN.
    EXPECT_EQ(lastDir, (eng::Vec3{}));
    EXPECT_EQ(damager, nullptr);
}

TEST_F(HealthTest, ImmuneOwnerOnlyReportsTheBlock) {
    h.Init(3);
    h.immunitySwitch(true);
    // A blocked hit returns false and leaves the shared "someone" event silent too, so its
    // listeners do not take a block for damage.
    EXPECT_FALSE(h.damage(nullptr, 1, {1, 0, 0}));
    EXPECT_THAT(log, ElementsAre("immune"));
    EXPECT_EQ(h.getHealth(), 3);
}

TEST_F(HealthTest, ImmunityOfTheDeadDoesNotChange) {
    h.Init(1);
    h.damage(nullptr, 1, {});
    // The hit took health from 1 to 0, and from then on the switch is ignored.
    h.immunitySwitch(true);
    EXPECT_FALSE(h.IsImmune());
}

TEST_F(HealthTest, HealingIsCappedAndAlwaysReported) {
    h.Init(3);
    // Set directly, so the log stays empty until heal runs. 2 + 10 is capped at 3, and the second
    // heal, at full health, still adds its "healed".
    h.health = 2;
    h.heal(10);
    EXPECT_EQ(h.getHealth(), 3);
    h.heal(1);
    EXPECT_THAT(log, ElementsAre("healed", "healed"));
    EXPECT_FALSE(h.NeedsHealing());
}

TEST_F(HealthTest, Heal01SetsTheFractionEvenDownwards) {
    h.Init(4);
    h.health = 3;
    // Half of the maximum 4 is 2, below the current 3: the call sets health instead of adding to
    // it, and still reports a heal.
    h.heal01(0.5f);
    EXPECT_EQ(h.getHealth(), 2);
    EXPECT_THAT(log, ElementsAre("healed"));
    EXPECT_FLOAT_EQ(h.getHealth01(), 0.5f);
}

TEST_F(HealthTest, DamageHeartShowsHalfForAGraze) {
    eng::Sprite full{"full"}, half{"half"};
    auto& heart = scene().CreateEntity("heart").AddComponent<DamageHeart>();
    heart.sprFull = &full;
    heart.sprHalf = &half;
    heart.Init(0.5f);
    EXPECT_EQ(heart.spr, &half);
    EXPECT_TRUE(heart.triggered);
    heart.Init(1);
    EXPECT_EQ(heart.spr, &full);
}

TEST_F(HealthTest, DamageFlashShowsForAFewFramesOnItsOwnSide) {
    eng::Entity& flash = scene().CreateEntity("flash");
    eng::Entity& holder = scene().CreateEntity("holder");
    auto& df = holder.AddComponent<DamageFlash>();
    df.side = Side::right;
    df.flashDamageTr = &flash;
    // Enabled before the flash was assigned: enable again to hide it as authored scenes do.
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_FALSE(flash.activeSelf());
    Fighter::fighterDamagedEvent().Raise(Side::left);
    // The component watches the right side, so a hit on the left one must leave the flash hidden.
    EXPECT_FALSE(flash.activeSelf());
    Step();
    Fighter::fighterDamagedEvent().Raise(Side::right);
    EXPECT_TRUE(flash.activeSelf());
    // The flash outlasts the first step after the hit and is gone by the sixth.
    Step(1);
    EXPECT_TRUE(flash.activeSelf());
    Step(5);
    EXPECT_FALSE(flash.activeSelf());
}

TEST_F(HealthTest, EffectsRemoveThemselvesAfterTheirAnimation) {
    eng::Entity& e = scene().CreateEntity("fx");
    e.AddComponent<AnimatedEffect>().lifetime = 0.25f;
    // The handle turns false once its entity is destroyed, so it can be tested when the reference
    // e no longer may be used.
    eng::EntityHandle handle(&e);
    // 0.2 s is short of the 0.25 s lifetime; the further 0.1 s makes 0.3 s and passes it.
    StepSeconds(0.2f);
    EXPECT_TRUE(handle);
    StepSeconds(0.1f);
    EXPECT_FALSE(handle);
    eng::Entity& healed = scene().CreateEntity("healed");
    healed.AddComponent<HealedEffect>().ON_DONE_SHOWING();
    eng::EntityHandle h2(&healed);
    Step();
    EXPECT_FALSE(h2);
}

}  // namespace
}  // namespace cd
