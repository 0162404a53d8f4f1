/*
 * Runs particle systems through the harness's frames and checks how many particles live, when an
 * effect stops and what it draws. Each test starts from the Quiet settings, which emit nothing,
 * and adds just the behaviour under test, so the expected counts can be worked out by hand. Make
 * puts the effect on a new entity, stepping advances it, and Drawn collects its draw commands
 * without advancing time. Bursts fire in a frame and not on creation, so a test needs at least one
 * step before it can count them.
 */
#include "platform/particles/particle_system.h"

#include <gtest/gtest.h>

#include "platform/accessibility.h"
#include "platform/time.h"
#include "support/harness.h"

namespace eng {
namespace {

// Ten seconds of life outlasts the short runs below, so a count changes only through what a test
// sets itself. Zero speed keeps particles where they were born.
ParticleSettings Quiet() {
    ParticleSettings s;
    s.rate = 0;
    s.lifetimeMin = s.lifetimeMax = 10;
    s.speedMin = s.speedMax = 0;
    return s;
}

class ParticleTest : public testing_support::Harness {
  protected:
    // Each effect sits on an entity named "fx", the name the one-shot test searches for. The
    // position is set before the component is added, because adding it to an active entity enables
    // it at once.
    ParticleSystem& Make(ParticleSettings s, Vec2 at = {}) {
        Entity& e = scene().CreateEntity("fx");
        e.localPosition = at;
        return e.AddComponent<ParticleSystem>(std::move(s));
    }
    std::vector<DrawCommand> Drawn(const ParticleSystem& ps) {
        DrawList list;
        ps.Collect(list);
        return list.commands();
    }
};

TEST_F(ParticleTest, RateEmitsItsCountOverTheDurationThenStops) {
    struct Case {
        float rate, duration;
        int expected;
    };
    // The expected count is rate times duration: 7.5 a second for 2 seconds gives 15, and 100 a
    // second for half a second gives 50.
    for (Case c : {Case{10, 1, 10}, Case{60, 1, 60}, Case{7.5f, 2, 15}, Case{100, 0.5f, 50}}) {
        ParticleSettings s = Quiet();
        s.rate = c.rate;
        s.duration = c.duration;
        // The pool is well above the largest expected count, 60, so the cap cannot hide surplus
        // particles.
        s.maxParticles = 200;
        ParticleSystem& ps = Make(s);
        StepSeconds(c.duration);
        EXPECT_EQ(ps.ParticleCount(), c.expected) << c.rate << "/s for " << c.duration << " s";
        EXPECT_FALSE(ps.IsEmitting());
        StepSeconds(1);
        EXPECT_EQ(ps.ParticleCount(), c.expected);
        EXPECT_TRUE(ps.IsPlaying());  // still has live particles
        // Destruction waits for the end of the frame, so the step after it clears the entity
        // before the next case begins.
        ps.entity().Destroy();
        Step();
    }
}

TEST_F(ParticleTest, BurstsFireAtTheirTimesAndThePoolCapsThem) {
    ParticleSettings s = Quiet();
    s.duration = 2;
    // The first burst gives 5 at time 0. The second gives 3 at 0.5 and, being set to two rounds
    // 0.2 apart, 3 more at 0.7. The steps below stop shortly before and after those times, so the
    // count goes 5, 5, 8, 11 and then stays.
    s.bursts = {{0, 5, 1, 0}, {0.5f, 3, 2, 0.2f}};
    ParticleSystem& ps = Make(s);
    EXPECT_EQ(ps.ParticleCount(), 0);  // nothing before the first frame
    Step();
    EXPECT_EQ(ps.ParticleCount(), 5);
    StepSeconds(0.45f);
    EXPECT_EQ(ps.ParticleCount(), 5);
    StepSeconds(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 8);
    StepSeconds(0.2f);
    EXPECT_EQ(ps.ParticleCount(), 11);
    StepSeconds(2);
    EXPECT_EQ(ps.ParticleCount(), 11);

    ParticleSettings big = Quiet();
    // A burst of 100 meets a pool of 16, so only 16 particles exist after it.
    big.maxParticles = 16;
    big.bursts = {{0, 100, 1, 0}};
    ParticleSystem& capped = Make(big);
    Step();
    EXPECT_EQ(capped.ParticleCount(), 16);
}

TEST_F(ParticleTest, LoopingRestartsItsBurstsEachCycle) {
    ParticleSettings s = Quiet();
    s.loop = true;
    s.duration = 0.5f;
    s.bursts = {{0, 2, 1, 0}};
    ParticleSystem& ps = Make(s);
    StepSeconds(1.6f);  // cycles start at 0, 0.5, 1.0 and 1.5
    // Four cycle starts at 2 particles each make 8, and none has reached its ten seconds yet.
    EXPECT_EQ(ps.ParticleCount(), 8);
    EXPECT_TRUE(ps.IsEmitting());
}

TEST_F(ParticleTest, ParticlesDieAtTheirLifetimeAndTheEffectReportsItsStopOnce) {
    ParticleSettings s = Quiet();
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    // Emission is over at 0.1 s but the particles live to 0.5 s, so the stop is due when the last
    // particle dies and not when the duration ends.
    s.duration = 0.1f;
    s.bursts = {{0, 10, 1, 0}};
    ParticleSystem& ps = Make(s);
    int stops = 0;
    // The handle has to be kept in a variable, since a subscription ends with it.
    auto sub = ps.stoppedEvent.Subscribe([&] { ++stops; });
    StepSeconds(0.45f);
    EXPECT_EQ(ps.ParticleCount(), 10);
    StepSeconds(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.HasStopped());
    StepSeconds(1);
    // The extra second shows that an effect already stopped does not raise the event again.
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(ps.entity().IsDestroying());  // no stop action asked for
}

TEST_F(ParticleTest, StopEndsEmissionAndLetsParticlesLiveOutOrClearsThem) {
    ParticleSettings s = Quiet();
    s.loop = true;
    s.rate = 30;
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    ParticleSystem& ps = Make(s);
    int stops = 0;
    auto sub = ps.stoppedEvent.Subscribe([&] { ++stops; });
    StepSeconds(1);
    const int alive = ps.ParticleCount();
    // In the steady state, rate times lifetime particles are alive: 30 * 0.5 = 15. The tolerance
    // of 1 allows for a birth or death falling on either side of the last frame.
    EXPECT_NEAR(alive, 15, 1);
    // A plain Stop leaves the live particles alone, so the effect still counts as playing until
    // the youngest has lived its 0.5 s. Only then does it report the stop.
    ps.Stop();
    Step();
    EXPECT_LE(ps.ParticleCount(), alive);
    EXPECT_TRUE(ps.IsPlaying());
    StepSeconds(0.55f);
    EXPECT_TRUE(ps.HasStopped());
    EXPECT_EQ(stops, 1);

    ps.Play();
    StepSeconds(0.2f);
    // Passing true clears the pool and raises the event inside the call, so the checks need no
    // step.
    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleTest, OneShotRemovesItsEntityWhenDoneButALoopNeverDoes) {
    ParticleSettings s = Quiet();
    s.lifetimeMin = s.lifetimeMax = 0.3f;
    s.bursts = {{0, 4, 1, 0}};
    s.duration = 0.2f;
    s.stopAction = StopAction::Destroy;
    Make(s);
    StepSeconds(0.5f);
    // The burst is gone at 0.3 s and the duration ends at 0.2 s, so by 0.5 s the stop action has
    // removed the entity. The looping half relies on this, because it looks up the same name.
    EXPECT_EQ(scene().FindEntity("fx"), nullptr);

    s.loop = true;
    Make(s);
    StepSeconds(5);
    EXPECT_NE(scene().FindEntity("fx"), nullptr);
}

TEST_F(ParticleTest, GameTimeEffectsFreezeWhilePausedAndUnscaledOnesRunOn) {
    ParticleSettings s = Quiet();
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    s.bursts = {{0, 3, 1, 0}};
    ParticleSystem& game = Make(s);
    // Make takes its settings by value, so this change reaches only the second effect.
    s.unscaledTime = true;
    ParticleSystem& ui = Make(s);
    Step();
    Time::timeScale = 0;
    // One unscaled second is twice the lifetime: the unscaled effect loses its 3 particles while
    // the paused one does not age.
    StepSeconds(1);
    EXPECT_EQ(game.ParticleCount(), 3);
    EXPECT_EQ(ui.ParticleCount(), 0);
    Time::timeScale = 1;
}

TEST_F(ParticleTest, DrawsSquaresOrSpritesWhereTheParticlesAre) {
    ParticleSettings s = Quiet();
    s.bursts = {{0, 1, 1, 0}};
    s.speedMin = s.speedMax = 2;
    s.direction = 0;
    s.coneAngle = 0;
    s.sizeMin = s.sizeMax = 0.5f;
    s.sizeOverLife.keys = {{0, 1}, {1, 0}};
    s.startColor = Color(1, 0, 0, 1);
    s.colorOverLife.keys = {{0, Color::White()}, {1, Color::Clear()}};
    s.lifetimeMin = s.lifetimeMax = 2;
    s.layer = 3;
    ParticleSystem& ps = Make(s, {5, 1});
    // Mirroring must be set before the first step, because the burst launches its particle in that
    // frame.
    ps.entity().mirrored = true;  // launches along -x
    Step();
    // After one of its two seconds at speed 2, the particle has moved from x = 5 to 3. Both curves
    // are halfway, so the size is 0.5 * 0.5 = 0.25, and red and alpha are 1 * 0.5.
    StepSeconds(1);
    auto cmds = Drawn(ps);
    ASSERT_EQ(cmds.size(), 1u);
    const DrawCommand& c = cmds[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Rect);
    EXPECT_EQ(c.space, Space::World);
    EXPECT_EQ(c.layer, 3);
    EXPECT_NEAR(c.transform.tx, 3, 0.05f);
    EXPECT_NEAR(c.transform.ty, 1, 1e-4f);
    EXPECT_NEAR(c.transform.a, 0.25f, 0.01f);  // half its size at half its life
    EXPECT_NEAR(c.color.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.color.a, 0.5f, 0.01f);

    Sprite dot{"dot"};
    // Collecting reads the settings as they are now, so the live particle changes from a square to
    // a sprite without a step.
    ps.settings.sprite = &dot;
    EXPECT_EQ(Drawn(ps)[0].kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(Drawn(ps)[0].sprite, &dot);
}

TEST_F(ParticleTest, WorldParticlesStayBehindAndLocalOnesFollowTheEntity) {
    ParticleSettings s = Quiet();
    s.bursts = {{0, 1, 1, 0}};
    s.gravity = {0, -2};
    ParticleSystem& world = Make(s);
    s.space = SimulationSpace::Local;
    ParticleSystem& local = Make(s);
    Step();
    StepSeconds(1);
    // Both entities move after the last step, so any shift in the drawn position comes from
    // collecting: the local particle adds its entity's present position and the world one keeps
    // its own.
    world.entity().localPosition = {10, 0};
    local.entity().localPosition = {10, 0};
    // Gravity from rest: y = -1/2 g t^2 = -1 after one second (a frame's worth either way).
    EXPECT_NEAR(Drawn(world)[0].transform.tx, 0, 1e-4f);
    EXPECT_NEAR(Drawn(world)[0].transform.ty, -1, 0.05f);
    EXPECT_NEAR(Drawn(local)[0].transform.tx, 10, 1e-4f);
    EXPECT_NEAR(Drawn(local)[0].transform.ty, -1, 0.05f);
}

TEST_F(ParticleTest, DragSlowsParticlesDown) {
    ParticleSettings s = Quiet();
    s.bursts = {{0, 1, 1, 0}};
    s.speedMin = s.speedMax = 4;
    s.coneAngle = 0;
    ParticleSystem& free = Make(s);
    s.drag = 3;
    ParticleSystem& dragged = Make(s);
    StepSeconds(1);
    EXPECT_NEAR(Drawn(free)[0].transform.ty, 4, 0.1f);
    // If speed decays at 3 per second, the distance is 4/3 * (1 - e^-3), about 1.27, against 4
    // without drag. The wide band leaves room for stepping frame by frame.
    EXPECT_LT(Drawn(dragged)[0].transform.ty, 1.5f);
    EXPECT_GT(Drawn(dragged)[0].transform.ty, 0.5f);
}

TEST_F(ParticleTest, ReducedMotionMakesHalfTheParticlesAtHalfTheSpeed) {
    Accessibility::SetReduceMotion(true);
    ParticleSettings s = Quiet();
    s.maxParticles = 200;
    // Each burst is halved and rounded up by itself: 9 becomes 5 and 1 stays 1, so 6 in all.
    // Halving the sum of 10 would give 5.
    s.bursts = {{0, 9, 1, 0}, {0, 1, 1, 0}};
    s.speedMin = s.speedMax = 4;
    s.coneAngle = 0;
    ParticleSystem& burst = Make(s);
    ParticleSettings r = Quiet();
    r.maxParticles = 200;
    r.rate = 60;
    ParticleSystem& rate = Make(r);
    ParticleSystem& direct = Make(Quiet());
    // Particles asked for directly are halved as well, 6 to 3. This effect has no rate or bursts,
    // so nothing else adds to its count.
    direct.Emit(6);
    StepSeconds(1);
    EXPECT_EQ(burst.ParticleCount(), 5 + 1) << "rounded up: a burst of one still shows";
    EXPECT_EQ(rate.ParticleCount(), 30);
    EXPECT_EQ(direct.ParticleCount(), 3);
    for (const DrawCommand& c : Drawn(burst)) EXPECT_NEAR(c.transform.ty, 2, 0.1f);
}

TEST_F(ParticleTest, DisablingClearsAndEnablingPlaysAgain) {
    ParticleSettings s = Quiet();
    s.bursts = {{0, 4, 1, 0}};
    ParticleSystem& ps = Make(s);
    Step();
    ps.entity().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.entity().SetActive(true);
    Step();
    // Four and not eight: disabling emptied the pool, and enabling replayed the burst from time 0.
    EXPECT_EQ(ps.ParticleCount(), 4);

    // The burst at time 0 is still set, so five frames without playing show that the effect waits
    // for a call to Play.
    s.playOnEnable = false;
    ParticleSystem& idle = Make(s);
    Step(5);
    EXPECT_FALSE(idle.IsPlaying());
}

}  // namespace
}  // namespace eng
