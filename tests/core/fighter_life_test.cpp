// Damage, leaving the arena, death and removal, coins crates, and the shared HUD values.
#include <gmock/gmock.h>

#include "core/coins_crate.h"
#include "core/damage_heart.h"
#include "match_fixture.h"
#include "perks/perk_base.h"
#include "perks/side_perk_slots.h"

namespace cd::testing {
namespace {

class FighterLife : public MatchFixture {};

TEST_F(FighterLife, InitFacesTheSideAndAnnouncesTheFighter) {
    // The subscription comes before the fighters are made and ends before any frame is stepped, so
    // the announcements have to come from MakeFighter itself.
    std::vector<std::pair<Side, Fighter*>> created;
    auto sub = Fighter::fighterCreatedEvent().Subscribe([&](Side s, Fighter* f) {
        created.push_back({s, f});
    });
    Fighter& l = MakeFighter(Side::left, {-2, 0});
    Fighter& r = MakeFighter(Side::right, {2, 0});
    sub.Reset();
    EXPECT_EQ(l.entity().Right().x, 1);
    EXPECT_EQ(r.entity().Right().x, -1);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1], std::make_pair(Side::right, &r));
    EXPECT_TRUE(InputOf(l).isOn);
    EXPECT_EQ(InputOf(r).side, Side::right);
}

TEST_F(FighterLife, DamageRefreshesValuesSpawnsEffectsAndTellsTheSide) {
    eng::Template heart{"Heart", [](eng::Entity& e) { e.AddComponent<DamageHeart>(); }};
    // The template's builder runs once per instance, so the counter tells how many effects were
    // spawned.
    int hitVfx = 0;
    eng::Template vfx{"Hit", [&](eng::Entity&) { ++hitVfx; }};
    Fighter& f = MakeFighter(Side::right, {0, 0});
    f.heartDmgInst = &heart;
    f.damageVfx = &vfx;
    FloatVariable h01, amount;
    // Handing over the variables fills them at once: the fraction reads 1 before any damage. One
    // point off a health of 3 then gives 2 / 3 and an amount of 2.
    f.SetHealthVariableRefs(&h01, &amount);
    EXPECT_EQ(h01.value, 1);
    std::vector<Side> damaged;
    auto sub = Fighter::fighterDamagedEvent().Subscribe([&](Side s) { damaged.push_back(s); });
    SoundLog sounds;
    HealthOf(f).damage(nullptr, 1, {1, 0, 0});
    sub.Reset();
    EXPECT_FLOAT_EQ(h01.value, 2.0f / 3);
    EXPECT_EQ(amount.value, 2);
    EXPECT_THAT(damaged, ::testing::ElementsAre(Side::right));
    EXPECT_EQ(sounds.Count("hit fighter"), 1);
    EXPECT_EQ(hitVfx, 1);
    EXPECT_EQ(f.LastAnimTrigger(), "hit");
    auto* dh = scene().FindFirst<DamageHeart>();
    ASSERT_NE(dh, nullptr);
    EXPECT_TRUE(dh->triggered);
}

TEST_F(FighterLife, HealingAndBlockedDamageRefreshTheValues) {
    Fighter& f = MakeFighter(Side::left, {0, 0});
    FloatVariable h01, amount;
    f.SetHealthVariableRefs(&h01, &amount);
    // Writing the field raises no event, so the shared amount is stale until heal(1) refreshes it:
    // 1 + 1 = 2.
    HealthOf(f).health = 1;  // written behind the fighter's back
    HealthOf(f).heal(1);
    EXPECT_EQ(amount.value, 2);
    // The shared amount still says 2 while the health is 1. The blocked hit takes nothing off, yet
    // it has to bring the amount down to the true 1.
    HealthOf(f).health = 1;
    HealthOf(f).isImmune = true;
    HealthOf(f).damage(nullptr, 1, {});
    EXPECT_EQ(amount.value, 1);
}

TEST_F(FighterLife, LeavingTheArenaKillsUnlessImmune) {
    Cam& cam = MakeCam();
    // Width() is measured from the centre to the edge. The two outer fighters stand 5.5 past it
    // and the inner one 4.5, so the kill limit has to lie between these margins.
    float beyond = cam.Width() + 5.5f;
    Fighter& out = MakeFighter(Side::left, {beyond, 0});
    Fighter& immune = MakeFighter(Side::left, {-beyond, 0});
    Fighter& inside = MakeFighter(Side::left, {cam.Width() + 4.5f, 0});
    for (Fighter* f : {&out, &immune, &inside}) BodyOf(*f).gravityScale = 0;
    HealthOf(immune).isImmune = true;
    std::vector<eng::Vec3> dirs;
    bool outDied = false;
    auto sub = HealthOf(out).damagedEvent.Subscribe([&](eng::Vec3 d, float) { dirs.push_back(d); });
    // The result is kept in a flag because the fighter is removed within the same step and must
    // not be read afterwards. The flag turns true only for a death without a killer.
    auto died = HealthOf(out).diedEvent.Subscribe([&](eng::Entity* by) { outDied = !by; });
    Step();  // dead at once, and removed too: it is already past the removal margin
    EXPECT_TRUE(outDied);
    ASSERT_EQ(dirs.size(), 1u);
    // The fighter left on the right, so the damage direction points left, back into the arena.
    EXPECT_EQ(dirs[0], (eng::Vec3{-1, 0, 0}));
    // Frozen in place, so each later step finds it out again: nothing is raised twice.
    BodyOf(immune).freezeY = true;
    Step(30);
    EXPECT_TRUE(HealthOf(immune).IsAlive());
    EXPECT_EQ(HealthOf(immune).getHealth(), 3);
    EXPECT_TRUE(HealthOf(inside).IsAlive());
}

TEST_F(FighterLife, DeathTurnsInputAndColliderOffAndFliesBackwards) {
    MakeCam();
    SoundLog sounds;
    std::vector<Side> died;
    auto sub = Fighter::fighterDiedEvent().Subscribe([&](Side s) { died.push_back(s); });
    Fighter& l = MakeFighter(Side::left, {0, 0});
    Fighter& r = MakeFighter(Side::right, {3, 0});
    Step();
    // Damage of 5 exceeds the health of 3, so one hit kills. The launch speeds, the input and the
    // collider are checked with no step in between, so they must change inside the damage call.
    HealthOf(l).damage(nullptr, 5, {});
    HealthOf(r).damage(nullptr, 5, {});
    sub.Reset();
    EXPECT_THAT(died, ::testing::ElementsAre(Side::left, Side::right));
    EXPECT_EQ(BodyOf(l).velocity(), (eng::Vec2{-6, 12}));
    EXPECT_EQ(BodyOf(r).velocity(), (eng::Vec2{6, 12}));
    EXPECT_FALSE(InputOf(l).isOn);
    EXPECT_FALSE(l.GetComponent<eng::Collider>()->enabled());
    EXPECT_EQ(sounds.Count("die"), 2);
    EXPECT_TRUE(Cam::inst()->shaking);
    EXPECT_EQ(Cam::inst()->shakeDir, (eng::Vec3{-1, 0, 0}));
}

// A dead fighter held still (no gravity) at a spot: removed only past the sides or the bottom,
// by a margin of 4 units.
struct RemovalCase {
    const char* name;
    float x, y;  // in view half-widths / half-heights plus a margin, see below
    float marginX, marginY;
    bool removed;
};

class DeadFighterRemoval : public FighterLife, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(DeadFighterRemoval, OnlyPastSidesOrBottom) {
    const RemovalCase& c = GetParam();
    Cam& cam = MakeCam({1, 2});
    // The camera sits at (1, 2) so that edges measured from the world's origin would fail. For
    // "left past", x = 1 - Width() - 4.5 and y = 2, which is half a unit beyond the removal
    // margin.
    eng::Vec2 at{1 + c.x * cam.Width() + c.marginX, 2 + c.y * cam.Height() + c.marginY};
    Fighter& f = MakeFighter(Side::left, at);
    // The handle turns false once the entity is gone. The reference f must not be used after the
    // last Step.
    eng::EntityHandle handle(&f.entity());
    Step();
    HealthOf(f).damage(nullptr, 5, {});
    // Dying launches the body, so it can be held still only after the damage; set earlier, these
    // values would be overwritten.
    BodyOf(f).SetGravityScale(0);
    BodyOf(f).SetVelocity({0, 0});
    Step(12);  // the death shake moves the view by well under half a unit
    EXPECT_EQ(!handle, c.removed) << c.name;
}

// The inside and past cases lie half a unit either side of the margin of 4. The top has no past
// case: even 20 units above the view the fighter stays.
INSTANTIATE_TEST_SUITE_P(Edges, DeadFighterRemoval,
                         ::testing::Values(RemovalCase{"left inside", -1, 0, -3.5f, 0, false},
                                           RemovalCase{"left past", -1, 0, -4.5f, 0, true},
                                           RemovalCase{"right inside", 1, 0, 3.5f, 0, false},
                                           RemovalCase{"right past", 1, 0, 4.5f, 0, true},
                                           RemovalCase{"bottom inside", 0, -1, 0, -3.5f, false},
                                           RemovalCase{"bottom past", 0, -1, 0, -4.5f, true},
                                           RemovalCase{"far above", 0, 1, 0, 20, false}),
                         [](const auto& c) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "left past" becomes "left_past".
                             std::string n = c.param.name;
                             for (auto& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(FighterLife, DeathFlightEndsPastTheLeftEdge) {
    Cam& cam = MakeCam();
    Fighter& f = MakeFighter(Side::left, {0, 0});
    eng::EntityHandle handle(&f.entity());
    Step();
    HealthOf(f).damage(nullptr, 5, {});
    eng::Vec2 last;
    float top = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The handle is tested before it is followed, since the entity can vanish in any step.
            // What stays in last is the final position seen while it still existed.
            if (!handle) return true;
            last = handle->Position();
            top = std::max(top, last.y);
            return false;
        },
        600));
    EXPECT_GT(top, 1);  // up first
    // The last position seen is from before the removal, so it may fall short of the margin of 4;
    // half a unit of slack allows for that. Either edge will do, and the negative x below shows
    // the flight went backwards.
    EXPECT_TRUE(last.x < -cam.Width() - 3.5f || last.y < -cam.Height() - 3.5f);
    EXPECT_LT(last.x, 0);
}

TEST_F(FighterLife, CoinsCratesOfItsSideGrantASupershot) {
    // The goal is a fraction on purpose: two crates give 2 / 2.5 = 0.8 and no grant, and the third
    // passes 2.5. The count then returns to 0, with no remainder carried over. Had the right
    // side's crate counted, the grant would have come one crate early.
    stats.cratesAmountData.Value = 2.5f;
    Fighter& f = MakeFighter(Side::left, {0, 0});
    FloatVariable progress;
    f.SetCratesDestroyedAmountRef(&progress);
    int granted = 0;
    auto sub = f.collectedCratesEvent.Subscribe([&](Side) { ++granted; });
    SoundLog sounds;
    CoinsCrate::coinsCrateDestroyedEvent().Raise(Side::right);
    CoinsCrate::coinsCrateDestroyedEvent().Raise(Side::left);
    CoinsCrate::coinsCrateDestroyedEvent().Raise(Side::left);
    Step();
    EXPECT_EQ(granted, 0);
    EXPECT_FLOAT_EQ(progress.value, 0.8f);
    CoinsCrate::coinsCrateDestroyedEvent().Raise(Side::left);
    sub.Reset();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(f.cratesDestroyed, 0);
    EXPECT_EQ(sounds.Count("received supershot"), 1);
}

TEST_F(FighterLife, WritesJumpsAndPositionEveryFrame) {
    Fighter& f = MakeFighter(Side::left, {1, 2});
    // Starting at -1 makes the first write visible: setting the reference has to store 0 at once,
    // before any frame.
    FloatVariable jumps{-1};
    Vector3Variable pos;
    f.SetJumpsRemainingRef(&jumps);
    EXPECT_EQ(jumps.value, 0);
    f.SetPositionRef(&pos);
    f.jumpsRemaining = 2;
    Step();
    EXPECT_EQ(jumps.value, 2);
    EXPECT_NEAR(pos.value.x, 1, 1e-4);
    EXPECT_LT(pos.value.y, 2);  // falling
}

TEST_F(FighterLife, PerksChangeOnlyThisFightersCopy) {
    PerkMaxHealth health;
    PerkJumpAmount jumps;
    // Slots 0 and 2 are filled and slot 1 is left as it is, so the perks have to be applied across
    // a gap.
    SidePerkSlots slots;
    slots.slots[0].Perk = &health;
    slots.slots[2].Perk = &jumps;
    Fighter& perked = MakeFighter(Side::left, {0, 0});
    FloatVariable amount;
    // The fraction's reference may be null; the amount is still written.
    perked.SetHealthVariableRefs(nullptr, &amount);
    perked.SetPerkSlots(&slots);
    EXPECT_EQ(perked.Stats().maxHealthData.Value, 5);
    EXPECT_EQ(perked.Stats().jumpsAmountData.Value, 4);
    EXPECT_EQ(HealthOf(perked).initialHealth, 5);
    EXPECT_EQ(amount.value, 5);
    // The shooter has to read the fighter's own copy, or perks would not reach its shots.
    EXPECT_EQ(perked.GetComponent<Shooter>()->stats, &perked.Stats());
    EXPECT_EQ(stats.maxHealthData.Value, 3);
    // A fighter made after the perks were applied still starts from the shared stats, with a
    // health of 3.
    Fighter& next = MakeFighter(Side::left, {3, 0});
    EXPECT_EQ(next.Stats().maxHealthData.Value, 3);
    EXPECT_EQ(HealthOf(next).getHealth(), 3);
}

TEST_F(FighterLife, JumpHeightPerkCountsInTheJumpModel) {
    PerkMaxJumpHeight height;
    SidePerkSlots slots;
    slots.slots[0].Perk = &height;
    Fighter& f = MakeFighter(Side::left, {0, 0});
    f.SetPerkSlots(&slots);
    Step();
    // H = 4.5, T = 0.675: 2H / T^2 = 19.75, max speed 13.33 again.
    EXPECT_NEAR(BodyOf(f).gravityScale, 19.75f, 0.01f);
    // The perk stretches height and apex time by the same 1.5, from 3 and 0.45. The speed 2H / T =
    // 9 / 0.675 therefore equals the plain 6 / 0.45, and only gravity drops.
    EXPECT_NEAR(f.maxJumpVelocity, 13.33f, 0.01f);
}

}  // namespace
}  // namespace cd::testing
