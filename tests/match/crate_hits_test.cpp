// A shot breaking a crate in a real match: the shooter's side is credited, the break counts
// as damage for everyone listening, and the coins go to the person's balance whoever shot.
#include <gtest/gtest.h>

#include <vector>

#include "content/arenas/arena_list.h"
#include "content/crate_templates.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "core/coins_bank.h"
#include "core/coins_crate.h"
#include "core/crate.h"
#include "core/level_data.h"
#include "core/shooter.h"
#include "match_test_fixture.h"
#include "platform/physics/rigidbody.h"
#include "testing/code_driven_fighter_input.h"

namespace cd::testing {
namespace {

// Plays whole matches and puts a crate where the next shot must hit it, then checks what the break
// set off. The constructor's subscriptions record each credited side and count damage events,
// while CrateInFrontOf parks the crate before either fighter. A test loads its scene, gets a
// fighter ready, places the crate, notes the balance and only then shoots. Both subscriptions are
// dropped after the shot and before the checks.
class CrateHits : public MatchTest {
  protected:
    CrateHits() {
        InEachScene([this] {
            creditSub = CoinsCrate::coinsCrateDestroyedEvent().Subscribe(
                [this](Side s) { credited.push_back(s); });
            damageSub = Health::someoneDamagedEvent().Subscribe([this] { ++damaged; });
        });
    }

    // A coins crate held still a little in front of the fighter's muzzle.
    eng::Handle<Crate> CrateInFrontOf(Fighter& f) {
        const eng::Vec2 muzzle = f.GetComponent<Shooter>()->shootPosTr->Position();
        // The offset follows the facing direction, so the same helper serves the left fighter and
        // the boss on the right.
        const eng::Vec2 at = muzzle + eng::Vec2{FaceDirection(f.side) * 1.2f, 0};
        Crate& crate =
            *scene().Instantiate(content::CoinsCrateTemplate(), at).GetComponent<Crate>();
        // The launch happens in the crate's first frame and would override a standstill set
        // earlier, so gravity, velocity, spin and position are set after it.
        Step();  // its launch
        crate.rb->SetGravityScale(0);
        crate.rb->SetVelocity({});
        crate.rb->SetAngularVelocity(0);
        crate.entity().SetPosition(at);
        // A handle, because the shot destroys the crate: it then tests false where a reference
        // would dangle.
        return eng::Handle<Crate>(&crate);
    }

    std::vector<Side> credited;
    int damaged = 0;
    eng::Subscription creditSub, damageSub;
};

TEST_F(CrateHits, ShotCrateCreditsTheShootersSideAndCountsAsDamage) {
    Load("VsGame");
    Press(eng::Key::X);
    StepSeconds(1);  // landed
    Fighter& left = *PlayerOf(Side::left).currentFighter;
    eng::Handle<Crate> crate = CrateInFrontOf(left);
    const float balance = CoinsBank::Instance()->Amount();
    // Forgets damage events from before the shot, so the count of 1 below belongs to this break.
    damaged = 0;
    Press(eng::Key::C);
    Step(10);
    creditSub.Reset();
    damageSub.Reset();
    EXPECT_FALSE(crate);
    EXPECT_EQ(credited, std::vector<Side>{Side::left});
    EXPECT_EQ(damaged, 1);
    EXPECT_FLOAT_EQ(CoinsBank::Instance()->Amount(), balance + 1);
    // Progress is kept as a fraction of the crates needed: with a need of 4, one crate would give
    // 0.25.
    EXPECT_FLOAT_EQ(content::Values(Side::left).cratesDestroyedAmount.value,
                    1 / left.Stats().cratesAmountData.Value);
}

TEST_F(CrateHits, BossShotPaysThePersonsBalance) {
    BossLevelData level;
    level.levelInst = content::Arenas().TemplateNamed("FirstArena");
    content::TheMatchSetup().mode = GameMode::story;
    content::TheMatchSetup().levelData = &level;
    Load("StoryGame");
    eng::Entity& bossEntity =
        scene().Instantiate(*content::Roster().TemplateNamed("Brick"), {3, 0});
    auto& input = bossEntity.AddComponent<CodeDrivenFighterInput>();
    Fighter& boss = *bossEntity.GetComponent<Fighter>();
    wiring.Init(boss, Side::right);
    eng::Handle<Crate> crate = CrateInFrontOf(boss);
    const float balance = CoinsBank::Instance()->Amount();
    // The boss is fired from code here, not by a key press.
    input.PressShoot();
    Step(10);
    creditSub.Reset();
    damageSub.Reset();
    EXPECT_FALSE(crate);
    // The credit follows the shooter to the right side, yet the coin still lands in the one bank.
    EXPECT_EQ(credited, std::vector<Side>{Side::right});
    EXPECT_FLOAT_EQ(CoinsBank::Instance()->Amount(), balance + 1);
    EXPECT_FLOAT_EQ(CoinsBank::Instance()->matchCoinsAmount, 1);
}

}  // namespace
}  // namespace cd::testing
