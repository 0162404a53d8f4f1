// Crates: launch, removal beyond the view, break-up, payloads, and the spawner's timing.
#include <gtest/gtest.h>

#include "arena/cam.h"
#include "content/crate_templates.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "core/coins_bank.h"
#include "core/coins_crate.h"
#include "core/crate.h"
#include "core/crate_creator.h"
#include "core/crate_debri.h"
#include "core/health_crate.h"
#include "core/pause_handler.h"
#include "match_test_fixture.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"
#include "testing/wired_cam.h"
#include "ui/coins_earned_effect.h"

namespace cd::testing {
namespace {

// Exercises crates and their spawner against a fixed camera and a bank wired to the match's shared
// coin variables, without loading a match scene. Tests create crates from the content templates,
// step once so the launch is over, and then break them through Health as a hit would. Break takes
// the entity that did it, which decides who is credited or healed. Payment, healing and pop-ups
// follow within that call, so they are checked without another step. The spawner tests count
// crates instead and allow for chance.
class CratesTest : public MatchTest {
  protected:
    CratesTest() {
        eng::Entity& camEntity = scene().CreateEntity("Camera");
        cam = &AddWiredCam(camEntity);
        // Half the view's height, which puts the bottom edge at y = -5; the positions in the
        // removal cases rely on it.
        cam->orthographicSize = 5;
        cam->isMovable = false;
        scene().Instantiate(
            [](eng::Entity& e) {
                auto& made = e.AddComponent<CoinsBank>();
                made.coinsAmountRef = &content::CoinsAmount();
                made.coinsMultiplierRef = &content::CoinsMultiplier();
                made.matchCoinsAmountRef = &content::MatchCoinsAmount();
            },
            "Bank");
        bank = scene().FindFirst<CoinsBank>();
    }

    Crate& MakeCrate(const eng::Template& t, eng::Vec2 at) {
        return *scene().Instantiate(t, at).GetComponent<Crate>();
    }

    static void Break(Crate& crate, eng::Entity* by) {
        // One point of damage is enough to break a crate; the breaker may be null.
        crate.GetComponent<Health>()->damage(by, 1, {1, 0, 0});
    }

    Fighter& SpawnFighter(Side side) {
        eng::Entity& e = scene().Instantiate(*content::Roster().TemplateNamed("CrateKid"),
                                             {side == Side::left ? -3.0f : 3.0f, 0});
        Fighter& f = *e.GetComponent<Fighter>();
        wiring.Init(f, side);
        return f;
    }

    std::size_t Count(const char* name) {
        std::size_t n = 0;
        // A destroyed crate can still be found until the frame ends, so crates on their way out
        // are left out of the count.
        for (Crate* c : scene().FindAll<Crate>())
            n += c->entity().name == name && !c->entity().IsDestroying();
        return n;
    }

    Cam* cam = nullptr;
    CoinsBank* bank = nullptr;
};

TEST_F(CratesTest, RemovedOnlyOnceBeyondTheViewByMoreThanFourUnits) {
    struct Case {
        eng::Vec2 at;
        eng::Vec2 velocity;
        bool removed;
    } cases[] = {
        {{0, -9.5f}, {0, -1}, true},   // falling, 4.5 below the bottom edge
        {{0, -8.5f}, {0, -1}, false},  // falling, but within the margin
        {{0, 9.5f}, {0, 1}, true},     // above the top
        {{cam->Width() + 4.5f, 0}, {0, 0}, true},
        {{-cam->Width() - 4.5f, 0}, {0, 0}, true},
        {{0, -9.5f}, {0, 12}, true},  // rising makes no difference
    };
    for (const Case& c : cases) {
        Crate& crate = MakeCrate(content::CoinsCrateTemplate(), c.at);
        eng::Handle<Crate> alive(&crate);
        Step();  // its first frame launches it; then the case's own motion takes over
        // Crates starting past the margin are already gone after that first step, as at y = -9.5,
        // which is 4.5 below the edge. Those inside it, as at -8.5, get the case's motion and one
        // more step.
        if (alive) {
            alive->rb->SetVelocity(c.velocity);
            alive->rb->SetGravityScale(0);
            alive->entity().SetPosition(c.at);
            Step();
        }
        EXPECT_EQ(!alive, c.removed) << "at " << c.at.x << ", " << c.at.y;
        // Clears any survivor, so that no crate is carried into the next case.
        for (Crate* left : scene().FindAll<Crate>()) left->entity().Destroy();
        Step();
    }
}

TEST_F(CratesTest, LaunchedCrateRisesIntoViewAndIsRemovedWhenItFallsBack) {
    // 3.9 below the edge is just inside the margin of 4, so the crate lives long enough to rise.
    Crate& crate = MakeCrate(content::CoinsCrateTemplate(), {0, cam->BottomPos() - 3.9f});
    eng::Handle<Crate> h(&crate);
    bool seen = false;
    // Ten seconds at 60 steps each is the upper limit; the loop ends sooner once the crate is
    // gone.
    for (int i = 0; i < 60 * 10 && h; ++i) {
        Step();
        // A margin of 0 asks for the crate to be truly inside the view, not merely near enough to
        // be kept.
        if (h && !cam->IsBeyondView(h->entity().Position(), 0)) seen = true;
    }
    EXPECT_TRUE(seen);
    EXPECT_FALSE(h) << "a crate that fell back out of the view must be gone";
}

// The removal runs before the body first moves, so a launch from deeper than the margin is
// never seen: the launches from 4 to 5 units below, about a quarter of them.
TEST_F(CratesTest, LaunchFromDeeperThanTheMarginIsGoneAtItsFirstStep) {
    eng::Handle<Crate> deep(
        &MakeCrate(content::CoinsCrateTemplate(), {0, cam->BottomPos() - 4.1f}));
    Step();
    EXPECT_FALSE(deep);

    auto& creator = scene().CreateEntity("Creator").AddComponent<CrateCreator>();
    creator.coinsCrateInst = &content::CoinsCrateTemplate();
    creator.healthCrateInst = &content::HealthCrateTemplate();
    constexpr int kLaunches = 400;
    // Calls the launch directly, without waiting for the spawner's timing; the single step after
    // the loop is then the first one for all 400.
    for (int i = 0; i < kLaunches; ++i) creator.CreateCoinsCrate();
    Step();
    const double gone = 1 - static_cast<double>(Count("CoinsCrate")) / kLaunches;
    // About 100 of 400 are expected to go. The bounds allow 72 to 128, roughly three standard
    // deviations each way, so chance seldom fails the test.
    EXPECT_GT(gone, 0.18);
    EXPECT_LT(gone, 0.32);
}

TEST_F(CratesTest, BrokenCoinsCratePaysShowsThePopupAndCreditsTheBreakersSide) {
    Fighter& right = SpawnFighter(Side::right);
    Step();
    // Set after the bank exists, because a new bank puts the multiplier back to 1. One crate then
    // pays 1 x 2 = 2.
    content::CoinsMultiplier().value = 2;
    std::vector<Side> credited;
    auto sub =
        CoinsCrate::coinsCrateDestroyedEvent().Subscribe([&](Side s) { credited.push_back(s); });
    const float before = bank->Amount();

    Crate& crate = MakeCrate(content::CoinsCrateTemplate(), {1, 1});
    Step();
    // Taken before the break, as the debris offsets below are measured from it.
    const eng::Vec2 centre = crate.entity().Position();
    Break(crate, &right.entity());
    sub.Reset();

    EXPECT_FLOAT_EQ(bank->Amount(), before + 2);
    EXPECT_FLOAT_EQ(bank->matchCoinsAmount, 2);
    EXPECT_EQ(credited, std::vector<Side>{Side::right});
    // Destruction is only marked at this point, so the reference to the crate is still good until
    // the next step.
    EXPECT_TRUE(crate.entity().IsDestroying());
    EXPECT_EQ(Played("crate destroy"), 1);
    CoinsEarnedEffect* popup = scene().FindFirst<CoinsEarnedEffect>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->amountText, nullptr);
    EXPECT_EQ(popup->amountText->text, "+2<sprite=1>");

    auto debris = scene().FindAll<CrateDebri>();
    ASSERT_EQ(debris.size(), 4u);
    for (CrateDebri* d : debris) {
        const eng::Vec2 offset = d->entity().Position() - centre;
        EXPECT_LE(offset.Length(), 0.4f + 1e-4f);
        // The dot product of velocity and offset is not negative when a piece moves outward; 0 is
        // let through for a piece that starts right at the centre.
        EXPECT_GE(d->rb->velocity().x * offset.x + d->rb->velocity().y * offset.y, 0)
            << "moves away";
        EXPECT_NE(d->spriteRenderer->sprite, nullptr);
    }
}

TEST_F(CratesTest, CoinsCrateWithoutAFighterStillPaysButCreditsNobody) {
    int credited = 0;
    auto sub = CoinsCrate::coinsCrateDestroyedEvent().Subscribe([&](Side) { ++credited; });
    const float before = bank->Amount();
    Crate& byNobody = MakeCrate(content::CoinsCrateTemplate(), {0, 0});
    // An entity without a Fighter has no side, so it must count the same as a null breaker.
    eng::Entity& rock = scene().CreateEntity("Rock");
    Crate& byRock = MakeCrate(content::CoinsCrateTemplate(), {1, 0});
    Step();
    Break(byNobody, nullptr);
    Break(byRock, &rock);
    sub.Reset();
    EXPECT_FLOAT_EQ(bank->Amount(), before + 2);
    EXPECT_EQ(credited, 0);
}

TEST_F(CratesTest, OnlineOnlyThisMachinesSideEarnsItsCoins) {
    Fighter& left = SpawnFighter(Side::left);
    Fighter& right = SpawnFighter(Side::right);
    Step();
    // Restricts earning to one side: of the three breaks below, the left fighter's and nobody's
    // pay nothing here, which leaves before + 1.
    bank->onlyEarner = Side::right;  // the guest's machine
    const float before = bank->Amount();
    Crate& byHost = MakeCrate(content::CoinsCrateTemplate(), {-1, 1});
    Crate& byGuest = MakeCrate(content::CoinsCrateTemplate(), {1, 1});
    Crate& byNobody = MakeCrate(content::CoinsCrateTemplate(), {0, 1});
    Step();
    Break(byHost, &left.entity());
    Break(byGuest, &right.entity());
    Break(byNobody, nullptr);
    EXPECT_FLOAT_EQ(bank->Amount(), before + 1);
    EXPECT_FLOAT_EQ(bank->matchCoinsAmount, 1);
    // Pop-ups do not depend on who earns, so all three breaks show one.
    EXPECT_EQ(scene().FindAll<CoinsEarnedEffect>().size(), 3u) << "both machines show the same";
}

TEST_F(CratesTest, HealthCrateHealsTheBreakerOnly) {
    Fighter& left = SpawnFighter(Side::left);
    Step();
    Health& h = *left.GetComponent<Health>();
    // Hurts the fighter by more than the 1 a crate gives back, so the healing is not hidden by the
    // cap on health.
    h.damage(nullptr, 1.5f, {1, 0, 0});
    const float hurt = h.getHealth();

    Crate& byNobody = MakeCrate(content::HealthCrateTemplate(), {0, 0});
    Crate& byFighter = MakeCrate(content::HealthCrateTemplate(), {1, 0});
    Step();
    Break(byNobody, nullptr);
    // The crate nobody broke goes first, while the fighter is still hurt and a stray heal would
    // show.
    EXPECT_FLOAT_EQ(h.getHealth(), hurt);
    EXPECT_EQ(Played("heal"), 0);
    Break(byFighter, &left.entity());
    EXPECT_FLOAT_EQ(h.getHealth(), std::min(hurt + 1, h.InitialHealth()));
    EXPECT_EQ(Played("heal"), 1);
}

TEST_F(CratesTest, DamageMayLaunchAHealthCrateAboutThreeTimesInTen) {
    scene().Instantiate(
        [](eng::Entity& e) {
            auto& c = e.AddComponent<CrateCreator>();
            c.coinsCrateInst = &content::CoinsCrateTemplate();
            c.healthCrateInst = &content::HealthCrateTemplate();
        },
        "Creator");
    Step();
    constexpr int kHits = 400;
    // Raises the event by hand, with nobody hurt. No step follows before the count, since one
    // would remove the crates launched from beyond the margin and lower the share.
    for (int i = 0; i < kHits; ++i) Health::someoneDamagedEvent().Raise();
    const double share = static_cast<double>(Count("HealthCrate")) / kHits;
    // 0.3 of 400 is 120 crates; the bounds allow 88 to 152, again over three standard deviations
    // each way.
    EXPECT_GT(share, 0.22);
    EXPECT_LT(share, 0.38);
    for (Crate* c : scene().FindAll<Crate>()) {
        const eng::Vec2 p = c->entity().Position();
        EXPECT_LE(std::abs(p.x), cam->Width());
        // Launch heights run from 1 to 5 below the bottom edge, here y = -6 down to -10, with a
        // little slack for rounding.
        EXPECT_LE(p.y, cam->BottomPos() - 1 + 1e-4f);
        EXPECT_GE(p.y, cam->BottomPos() - 5 - 1e-4f);
    }
}

TEST_F(CratesTest, PauseStopsTheCoinsCratesAndLeavingThePauseRestoresTime) {
    // Counted as they are built: a launch from deep below is gone before it can be looked at.
    int launched = 0;
    // Wraps the real template: it counts, then builds the usual crate. The spawner keeps its
    // address, so it has to live as long as the spawner launches.
    const eng::Template counted{"CoinsCrate", [&](eng::Entity& root) {
                                    ++launched;
                                    content::CoinsCrateTemplate().build(root);
                                }};
    scene().Instantiate(
        [&](eng::Entity& e) {
            auto& c = e.AddComponent<CrateCreator>();
            c.coinsCrateInst = &counted;
            c.healthCrateInst = &content::HealthCrateTemplate();
            e.AddComponent<PauseHandler>();
        },
        "Creator");
    Step();
    PauseHandler& pause = *scene().FindFirst<PauseHandler>();
    // Returns the running total since the start, not the launches within this stretch.
    auto run = [&](float seconds) {
        StepSeconds(seconds);
        return launched;
    };

    // Two crates in 2.5 s, none in 5 s of pause, and the third within one second after it: the
    // wait resumes and no missed launches are made up.
    EXPECT_EQ(run(2.5f), 2);
    pause.TurnOnPause();
    EXPECT_EQ(run(5), 2);
    pause.TurnOffPause();
    EXPECT_EQ(run(1), 3);

    pause.TurnOnPause();
    // Disabling the handler in mid-pause must also let time run again, or the game would stay
    // frozen with nothing left to end the pause.
    pause.SetEnabled(false);
    EXPECT_EQ(eng::Time::timeScale, 1);
}

}  // namespace
}  // namespace cd::testing
