// Platform movers: the waypoint loop, the circle's steps, waiting for both fighters, and
// fighters carried by a moving platform at any frame rate.
#include "arena/platform_mover.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/circle_platform_mover.h"
#include "core/match_fixture.h"
#include "platform/time.h"

namespace cd {
namespace {

// Moves kinematic ledges along waypoints or round a circle and checks where they rest, when they
// start and whether a fighter rides along. MakeMover builds a ledge with its fields already set,
// the fighter-created event for both sides releases it, and Stops turns frame-by-frame positions
// into a list of resting points. The carried-fighter tests use real fighters instead of bare
// events and repeat the ride at several frame rates. A mover must exist before the events are
// raised, because they are what starts it.
class PlatformMovers : public testing::MatchFixture {
  protected:
    // A kinematic ledge built by `author`, which sets the mover's fields before it wakes.
    template <class Mover>
    Mover& MakeMover(eng::Vec2 at, const std::function<void(Mover&)>& author) {
        Mover* mover = nullptr;
        scene().Instantiate(
            [&](eng::Entity& root) {
                root.tag = "Platform";
                root.AddComponent<eng::Rigidbody>().bodyType = eng::BodyType::Kinematic;
                root.AddComponent<eng::BoxCollider>().size = {3, 0.4f};
                mover = &root.AddComponent<Mover>();
                // The fields have to be in place before the ledge wakes: a circle mover, for one,
                // puts itself at step 0 from its centre, radius and starting angle during
                // creation.
                author(*mover);
            },
            "MovingLedge", at);
        return *mover;
    }
    eng::Entity& Waypoint(eng::Vec2 at) {
        eng::Entity& e = scene().CreateEntity("Waypoint");
        e.SetPosition(at);
        return e;
    }
    // The movers only need to hear of both sides, so null stands in for the fighters and no real
    // ones are built.
    static void BothFightersCreated() {
        Fighter::fighterCreatedEvent().Raise(Side::left, nullptr);
        Fighter::fighterCreatedEvent().Raise(Side::right, nullptr);
    }
    // Where the platform rests between legs: a frame in which it did not move.
    std::vector<eng::Vec2> Stops(const eng::Entity& platform, int frames) {
        std::vector<eng::Vec2> stops;
        eng::Vec2 last = platform.Position();
        for (int i = 0; i < frames; ++i) {
            Step();
            const eng::Vec2 now = platform.Position();
            // Two frames closer than 1e-5 count as a rest. The second test keeps a rest of several
            // frames from being listed again, but compares with the last stop only, so a point
            // visited on a later lap is listed anew.
            if (eng::Vec2::Distance(now, last) < 1e-5f &&
                (stops.empty() || eng::Vec2::Distance(stops.back(), now) > 1e-3f))
                stops.push_back(now);
            last = now;
        }
        return stops;
    }
};

void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(PlatformMovers, WaypointLoopWrapsToTheFirstPoint) {
    // The start at (0, 0) is not a waypoint, so coming round must lead from (0, 2) to (2, 0) and
    // not back to where the ledge was built.
    std::vector<eng::Entity*> points = {&Waypoint({2, 0}), &Waypoint({2, 2}), &Waypoint({0, 2})};
    auto& mover = MakeMover<PlatformMover>({0, 0}, [&](PlatformMover& m) {
        m.positionTrs = points;
        m.moveSpeed = 4;
    });
    Step();
    BothFightersCreated();
    const std::vector<eng::Vec2> stops = Stops(mover.entity(), 300);
    ASSERT_GE(stops.size(), 5u);
    // Five stops against three points gives the order 0, 1, 2, 0, 1, so the fourth stop is the
    // wrap.
    for (std::size_t i = 0; i < 5; ++i) ExpectNear(stops[i], points[i % 3]->Position());
}

TEST_F(PlatformMovers, OneWaypointIsReachedOnceAndHeld) {
    auto& mover = MakeMover<PlatformMover>({0, 0}, [&](PlatformMover& m) {
        m.positionTrs = {&Waypoint({1, 0})};
    });
    Step();
    BothFightersCreated();
    StepSeconds(0.5f);
    // Half a second at the default speed covers about 0.5 units; the bound of 0.6 leaves room for
    // a frame or so.
    EXPECT_LT(mover.entity().Position().x, 0.6f) << "one unit per second";
    // 2.5 s in all for a leg that takes one, so the extra time shows the ledge holding its place.
    StepSeconds(2);
    ExpectNear(mover.entity().Position(), {1, 0});
}

// Neither mover starts by itself without both fighters (or, for waypoints, without any).
TEST_F(PlatformMovers, StartOnlyWithBothFighters) {
    struct Case {
        const char* what;
        std::vector<Side> created;
        bool withWaypoints;
    };
    // The first case raises the left side twice: two events are not enough, they must come from
    // different sides. The last has both sides but no waypoints, which stops the waypoint mover
    // only.
    const Case cases[] = {
        {"left only", {Side::left, Side::left}, true},
        {"right only", {Side::right}, true},
        {"no waypoints", {Side::left, Side::right}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& mover = MakeMover<PlatformMover>({0, 0}, [&](PlatformMover& m) {
            if (c.withWaypoints) m.positionTrs = {&Waypoint({3, 0})};
        });
        auto& circle = MakeMover<CirclePlatformMover>(
            {0, 0}, [](CirclePlatformMover& m) { m.autostart = true; });
        Step();
        for (Side s : c.created) Fighter::fighterCreatedEvent().Raise(s, nullptr);
        // Read after creation, since the circle has by then moved itself from (0, 0) to its step
        // 0.
        const eng::Vec2 circleStart = circle.entity().Position();
        StepSeconds(1);
        EXPECT_FALSE(mover.isRunning);
        ExpectNear(mover.entity().Position(), {0, 0});
        // Only the last case names two different sides, so there the circle runs while the
        // waypoint mover stays put.
        EXPECT_EQ(circle.isRunning, c.created.size() == 2 && c.created[0] != c.created[1]);
        if (!circle.isRunning) ExpectNear(circle.entity().Position(), circleStart);
        // Both ledges go before the next case, so its events reach only the movers built for it.
        mover.entity().Destroy();
        circle.entity().Destroy();
        Step();
    }
}

TEST_F(PlatformMovers, CircleVisitsItsTwentyFourStepsAndComesRound) {
    eng::Entity& center = Waypoint({1, 1});
    auto& circle = MakeMover<CirclePlatformMover>({0, 0}, [&](CirclePlatformMover& m) {
        m.centerTr = &center;
        m.radius = 2;
        m.startingDegree = 90;
        m.moveSpeed = 8;
        m.autostart = true;
    });
    // Centre (1, 1) plus radius 2 at 90 degrees is (1, 3).
    ExpectNear(circle.originalPosition, {1, 3});
    SCOPED_TRACE("put at step 0 on creation");
    ExpectNear(circle.entity().Position(), {1, 3});
    Step();
    BothFightersCreated();
    const std::vector<eng::Vec2> stops = Stops(circle.entity(), 600);
    // Stops 0 to 25 are read: step 24 is 90 + 360 degrees, the starting point again, and step 25
    // shows the second lap beginning.
    ASSERT_GE(stops.size(), 26u);
    // stops[0] is step 0, where it already stood; then the 24 steps anticlockwise.
    for (int s = 0; s <= 25; ++s) {
        // Steps are 15 degrees apart and the factor turns degrees into radians. Step 1 is at 105
        // degrees, about (0.482, 2.932).
        const float a = (90 + 15.0f * static_cast<float>(s)) * 0.017453292f;
        ExpectNear(stops[static_cast<std::size_t>(s)],
                   eng::Vec2{1, 1} + eng::Vec2{std::cos(a), std::sin(a)} * 2);
    }
}

TEST_F(PlatformMovers, ClockwiseCircleStepsDownwards) {
    auto& circle = MakeMover<CirclePlatformMover>({0, 0}, [](CirclePlatformMover& m) {
        // Only the sign of the direction counts: -3 still moves one step of 15 degrees at a time,
        // not three.
        m.direction = -3;
        m.moveSpeed = 4;
    });
    Step();
    // Called directly, this starts the circle without any fighters.
    circle.BeginMoving();
    const std::vector<eng::Vec2> stops = Stops(circle.entity(), 120);
    ASSERT_GE(stops.size(), 2u);
    // With centre, radius and angle left at their defaults, the first step down is at -15 degrees
    // on the unit circle, about (0.966, -0.259).
    const float a = -15 * 0.017453292f;
    ExpectNear(stops[1], {std::cos(a), std::sin(a)});
}

TEST_F(PlatformMovers, CircleCancelReturnsStraightHomeAndBeginRestartsFromStepZero) {
    auto& circle =
        MakeMover<CirclePlatformMover>({0, 0}, [](CirclePlatformMover& m) { m.radius = 3; });
    Step();
    // Both fighters are present but autostart is off, so the ledge must stay at home.
    BothFightersCreated();
    StepSeconds(1);
    SCOPED_TRACE("no autostart");
    ExpectNear(circle.entity().Position(), circle.originalPosition);

    circle.BeginMoving();
    StepSeconds(2.5f);  // a few steps round, in the middle of a leg
    const eng::Vec2 away = circle.entity().Position();
    const float distance = eng::Vec2::Distance(away, circle.originalPosition);
    // The ledge has to be well away from home, or the half-way check below would prove little.
    ASSERT_GT(distance, 1.0f);
    circle.CancelMoving();
    // The flag drops at once, although the ledge still has its way home to travel.
    EXPECT_FALSE(circle.isRunning);
    StepSeconds(distance / 2);  // half way at one unit per second
    // The midpoint of the straight line home; a ledge going back along the circle would miss it.
    const eng::Vec2 halfway = (away + circle.originalPosition) * 0.5f;
    ExpectNear(circle.entity().Position(), halfway, 0.05f);
    // Twice the time the remaining half needs, so the ledge has arrived whatever the rounding.
    StepSeconds(distance);
    ExpectNear(circle.entity().Position(), circle.originalPosition);
    StepSeconds(1);
    SCOPED_TRACE("rests after returning");
    ExpectNear(circle.entity().Position(), circle.originalPosition);

    circle.BeginMoving();
    EXPECT_TRUE(circle.isRunning);
    const std::vector<eng::Vec2> stops = Stops(circle.entity(), 120);
    ASSERT_GE(stops.size(), 2u);
    SCOPED_TRACE("the new loop starts at step 0");
    // The first stop is home, where the loop begins, so the second must be step 1 and not the step
    // the cancelled loop was heading for.
    ExpectNear(stops[1], circle.CirclePoint(1));
}

// A fighter standing on a ledge stays where it stands on it, whichever way the ledge goes:
// sideways (no friction to hold it), down (faster than it would fall on its own), up, round.
struct Ride {
    // Compared as text in MakeLedge; anything but "circle" or "sideways" gives the vertical path.
    const char* path;
    int framesPerSecond;
};

class CarriedFighter : public PlatformMovers, public ::testing::WithParamInterface<Ride> {
  protected:
    eng::Entity& MakeLedge(std::string_view path) {
        constexpr float speed = 3;
        if (path == "circle")
            return MakeMover<CirclePlatformMover>({0, 0},
                                                  [&](CirclePlatformMover& m) {
                                                      // Centre (-3, 2) with radius 2 at -90 degrees puts
                                                      // step 0 at (-3, 0), the same start as the other two
                                                      // paths.
                                                      m.centerTr = &Waypoint({-3, 2});
                                                      m.radius = 2;
                                                      m.startingDegree = -90;
                                                      m.moveSpeed = speed;
                                                      m.autostart = true;
                                                  })
                .entity();
        const bool sideways = path == "sideways";
        std::vector<eng::Entity*> points = {
            &Waypoint(sideways ? eng::Vec2{3, 0} : eng::Vec2{-3, 3}), &Waypoint({-3, 0})};
        return MakeMover<PlatformMover>({-3, 0},
                                        [&](PlatformMover& m) {
                                            m.positionTrs = points;
                                            m.moveSpeed = speed;
                                        })
            .entity();
    }
};

TEST_P(CarriedFighter, RidesWithoutSlidingOrJitter) {
    const float dt = 1.0f / static_cast<float>(GetParam().framesPerSecond);
    const eng::Entity& ledge = MakeLedge(GetParam().path);
    // A separate floor for the right fighter, away from the ledge's path.
    MakePlatform({8, -2}, {3, 0.4f});
    Fighter& rider = MakeFighter(Side::left, ledge.Position() + eng::Vec2{0, 0.9f});
    Step(1, dt);  // lands before the ledge may move
    // The second side completes the pair and sets the ledge going, so the rider must already be
    // standing on it.
    MakeFighter(Side::right, {8, -1});
    StepSeconds(0.3f, dt);
    ASSERT_TRUE(rider.isOnGround);
    // The rider is carried as a child of the ledge, so losing this parent means losing the ride.
    ASSERT_EQ(rider.entity().parent(), &ledge);
    // Taken once the rider has settled; drift is then any change in its place relative to the
    // ledge, whatever the ledge itself does.
    const eng::Vec2 offset = rider.entity().Position() - ledge.Position();
    const eng::Vec2 ledgeStart = ledge.Position();
    float worstDrift = 0, worstStep = 0, ledgeTravel = 0;
    int framesInTheAir = 0;
    eng::Vec2 last = rider.entity().Position();
    for (float t = 0; t < 6; t += dt) {
        Step(1, dt);
        const eng::Vec2 now = rider.entity().Position();
        const eng::Vec2 drift = now - ledge.Position() - offset;
        worstDrift = std::max(worstDrift, drift.Length());
        // Measured in the world, since a jump made by ledge and rider together would leave the
        // drift at zero.
        worstStep = std::max(worstStep, eng::Vec2::Distance(now, last));
        // The farthest distance from the start, not the length of the path. It guards against
        // passing with a ledge that stood still.
        ledgeTravel = std::max(ledgeTravel, eng::Vec2::Distance(ledge.Position(), ledgeStart));
        last = now;
        framesInTheAir += !rider.isOnGround;
    }
    ASSERT_GT(ledgeTravel, 2.0f) << "the ledge never went anywhere";
    EXPECT_EQ(framesInTheAir, 0) << "lost the ledge on the way";
    EXPECT_LT(worstDrift, 0.02f) << "slid on the ledge";
    // Three units per second, at most two physics steps per frame: no jumps beyond that.
    EXPECT_LT(worstStep, 3.0f * 2 * eng::Time::fixedDeltaTime + 0.01f) << "jittered";
}

std::vector<Ride> Rides() {
    std::vector<Ride> rides;
    // Three paths at three frame rates make nine rides; the names must match what MakeLedge
    // compares with.
    for (const char* path : {"sideways", "up and down", "circle"})
        for (int fps : {30, 60, 120}) rides.push_back({path, fps});
    return rides;
}

INSTANTIATE_TEST_SUITE_P(PathsAndFrameRates, CarriedFighter, ::testing::ValuesIn(Rides()),
                         [](const ::testing::TestParamInfo<Ride>& ride) {
                             std::string name = ride.param.path;
                             // Test names may not contain spaces, so "up and down" at 30 becomes
                             // "upanddown30".
                             std::erase(name, ' ');
                             return name + std::to_string(ride.param.framesPerSecond);
                         });

}  // namespace
}  // namespace cd
