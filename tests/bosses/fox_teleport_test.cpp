// The fox's teleports: never to the bush it stands at, on its own 4 to 8 s timer whether or
// not the person is there, moving it without touching its speed, a puff and a sound at both
// ends, and no endless redraw when there is no other bush to go to.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "bosses/boss_fighter_input.h"
#include "bosses/boss_fox.h"
#include "core/health.h"
#include "core/sfx.h"
#include "platform/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/time.h"
#include "support/expect_errors.h"
#include "support/harness.h"

namespace cd {
namespace {

// Marks where an effect was made.
struct Puff : eng::Component {};

// Floats a fox among three bushes and logs where and when each teleport ends. The event is static
// and its handler reads whichever fox MakeFox built last, so tests keep one fox at a time and
// destroy it before making the next. Tests either let the timer run for many seconds or set
// nextTeleportTime to bring a teleport on at once.
class FoxTeleport : public testing_support::Harness {
  protected:
    FoxTeleport() {
        bushes[0].value = {-4, -2, 0};
        bushes[1].value = {0, 1, 0};
        bushes[2].value = {4, -2, 0};
        arrivals_ = BossFox::teleportInEvent().Subscribe([this] {
            arrivals.push_back({fox->entity().Position(), eng::Time::time});
        });
    }
    ~FoxTeleport() override {
        arrivals_.Reset();
        // A test's sink may hold references to its local variables, so it is replaced here, which
        // also covers a test that stopped at a failed assertion.
        eng::Log::SetSink({});
    }

    // A fox floating at `at` (no gravity, so only a teleport moves it) with the three bushes.
    BossFox& MakeFox(Vector3Variable* standingAt, eng::Vec2 at = {8, 3}) {
        scene().Instantiate(
            [&](eng::Entity& e) {
                e.AddComponent<eng::Rigidbody>().gravityScale = 0;
                e.AddComponent<BossFighterInput>();
                fox = &e.AddComponent<BossFox>();
                for (Vector3Variable& b : bushes) fox->bushSpawnPositions.push_back(&b);
                // Null means the fox stands at no bush yet, which leaves every bush open to its
                // first teleport.
                fox->currPosRef = standingAt;
            },
            "Fox");
        // Placed before its first frame and, by default, away from all three bushes, so an arrival
        // can't be mistaken for the start.
        fox->entity().SetPosition(at);
        return *fox;
    }

    // Gives the index of the bush at p, or -1 when p is at none of them.
    int BushAt(eng::Vec2 p) const {
        for (int i = 0; i < 3; ++i)
            if ((bushes[i].value.xy() - p).Length() < 1e-4f) return i;
        return -1;
    }

    struct Arrival {
        eng::Vec2 at;
        float time;
    };
    std::array<Vector3Variable, 3> bushes;
    BossFox* fox = nullptr;
    std::vector<Arrival> arrivals;

  private:
    eng::Subscription arrivals_;
};

TEST_F(FoxTeleport, NeverArrivesAtTheBushItStandsAtAndFromNoBushMayGoToAny) {
    struct Case {
        const char* what;
        int standingAt;  // -1: at no bush yet
        std::set<int> firstGoesTo;
    };
    for (const Case& c : {Case{"from bush 1", 1, {0, 2}}, Case{"from no bush", -1, {0, 1, 2}}}) {
        std::set<int> firsts;
        for (int seed = 0; seed < 30; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            // Seeded before the fox exists, so all its draws repeat for a given seed.
            eng::Random::Seed(seed);
            arrivals.clear();
            BossFox& f = MakeFox(c.standingAt < 0 ? nullptr : &bushes[c.standingAt]);
            // Waits last at most 8 s, so 60 s holds at least seven of them (7 * 8 = 56).
            StepSeconds(60);
            ASSERT_GE(arrivals.size(), 7u);
            firsts.insert(BushAt(arrivals[0].at));
            // From no bush standingAt is -1, which is also BushAt's answer for a miss, so this
            // line then demands that the first arrival be at a bush.
            EXPECT_NE(BushAt(arrivals[0].at), c.standingAt);
            for (std::size_t i = 1; i < arrivals.size(); ++i) {
                ASSERT_GE(BushAt(arrivals[i].at), 0) << "arrived at no bush";
                EXPECT_NE(BushAt(arrivals[i].at), BushAt(arrivals[i - 1].at)) << "teleport " << i;
            }
            // The fox must keep currPosRef on the bush it reached last, since that is the one its
            // next draw leaves out.
            EXPECT_EQ(f.currPosRef, &bushes[BushAt(arrivals.back().at)]);
            f.entity().Destroy();
            Step();
        }
        // Equality checks both ways: over 30 seeds every permitted bush turns up as a first
        // choice, and no other does.
        EXPECT_EQ(firsts, c.firstGoesTo) << c.what;
    }
}

TEST_F(FoxTeleport, TeleportsEveryFourToEightSecondsFromItsFirstFrameWithNoPersonThere) {
    for (int seed = 0; seed < 20; ++seed) {
        eng::Random::Seed(seed);
        arrivals.clear();
        MakeFox(nullptr);
        Step();  // the fox's first frame
        const float firstFrame = eng::Time::time;
        // Ten waits of 8 s fill 80 s. Asking for nine leaves room for the frame each teleport may
        // come late.
        StepSeconds(80);
        ASSERT_GE(arrivals.size(), 9u) << "seed " << seed;
        float last = firstFrame;
        for (const Arrival& a : arrivals) {
            // The timer is checked once a frame, so a teleport may be late but not early: only the
            // upper bound gets a frame of slack, plus a little for rounding.
            EXPECT_GE(a.time - last, BossFox::minWaitTeleportTime) << "seed " << seed;
            EXPECT_LE(a.time - last, BossFox::maxWaitTeleportTime + kFrame * 1.01f)
                << "seed " << seed;
            last = a.time;
        }
        fox->entity().Destroy();
        Step();
    }
}

TEST_F(FoxTeleport, KeepsItsSpeedAndFliesOnFromTheNewSpot) {
    MakeFox(&bushes[0]);
    Step();
    auto& body = *fox->GetComponent<eng::Rigidbody>();
    const eng::Vec2 jumping{1.5f, 6};
    body.SetVelocity(jumping);
    // Makes the teleport due on the next frame instead of after 4 to 8 s.
    fox->nextTeleportTime = eng::Time::time;
    Step();
    ASSERT_EQ(arrivals.size(), 1u);
    const eng::Vec2 landed = arrivals[0].at;
    EXPECT_EQ(fox->entity().Position(), landed);
    EXPECT_EQ(body.velocity(), jumping);
    Step(6);
    // With no gravity the flight is straight: six frames at 1.5 and 6 units a second add 9 and 36
    // times kFrame.
    EXPECT_NEAR(fox->entity().Position().x, landed.x + jumping.x * 6 * kFrame, 1e-3f);
    EXPECT_NEAR(fox->entity().Position().y, landed.y + jumping.y * 6 * kFrame, 1e-3f);
}

TEST_F(FoxTeleport, LeavesAPuffAndASoundAtBothEnds) {
    // Both templates add the same Puff, so the entity's name is what tells the two ends apart.
    const eng::Template vanish{"Vanish", [](eng::Entity& e) { e.AddComponent<Puff>(); }};
    const eng::Template appear{"Appear", [](eng::Entity& e) { e.AddComponent<Puff>(); }};
    std::vector<std::string> heard;
    auto sounds = Sfx::playedEvent().Subscribe([&](const std::string& g) { heard.push_back(g); });
    std::vector<eng::Vec2> leftFrom;
    auto out = BossFox::teleportOutEvent().Subscribe(
        [&] { leftFrom.push_back(fox->entity().Position()); });
    // Stands away from the position of its bush, (4, -2), so the checks show that the puff marks
    // the fox's own spot and not the bush's.
    MakeFox(&bushes[2], {7, 0});
    // The effects are named the other way round from the events: teleportInVfx appears where the
    // fox leaves, while teleportInEvent is raised where it arrives.
    fox->teleportInVfx = &vanish;
    fox->teleportOutVfx = &appear;
    Step();
    fox->nextTeleportTime = eng::Time::time;
    Step();
    sounds.Reset();
    out.Reset();
    ASSERT_EQ(arrivals.size(), 1u);
    std::vector<eng::Vec2> vanishes, appears;
    for (Puff* p : scene().FindAll<Puff>())
        (p->entity().name == "Vanish" ? vanishes : appears).push_back(p->entity().Position());
    EXPECT_EQ(vanishes, (std::vector<eng::Vec2>{{7, 0}})) << "where it stood";
    EXPECT_EQ(appears, std::vector<eng::Vec2>{arrivals[0].at}) << "where it came out";
    EXPECT_EQ(heard, (std::vector<std::string>{"teleport out", "teleport in"}));
    EXPECT_EQ(leftFrom, (std::vector<eng::Vec2>{{7, 0}})) << "raised before it moves";
}

TEST_F(FoxTeleport, WithNoOtherBushToGoToItStaysPutAndSaysSoOnce) {
    testing_support::ExpectErrors expect("no other bush");
    std::vector<std::string> errors;
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    struct Case {
        const char* what;
        std::vector<int> list;  // bush indices, -1 for an empty entry
        int standingAt;
        int teleportsFirst;  // before it runs out of bushes
    };
    // A bush listed twice is still the same bush, and an empty entry is no destination. From no
    // bush, a single bush allows one teleport, after which the fox stands at it and has nowhere
    // left to go.
    for (const Case& c :
         {Case{"one bush, standing at it", {0}, 0, 0}, Case{"one bush listed twice", {0, 0}, 0, 0},
          Case{"an empty entry beside its own bush", {-1, 0}, 0, 0}, Case{"no bushes", {}, -1, 0},
          Case{"one bush, from no bush", {0}, -1, 1}}) {
        SCOPED_TRACE(c.what);
        errors.clear();
        arrivals.clear();
        BossFox& f = MakeFox(c.standingAt < 0 ? nullptr : &bushes[c.standingAt], {7, 0});
        // Swapped before the fox's first frame, so the fixture's three bushes play no part.
        f.bushSpawnPositions.clear();
        for (int i : c.list) f.bushSpawnPositions.push_back(i < 0 ? nullptr : &bushes[i]);
        // Holds at least three waits of 8 s, so a message repeated at each due time would show up
        // as more than one error.
        StepSeconds(30);  // several teleport times
        EXPECT_EQ(arrivals.size(), static_cast<std::size_t>(c.teleportsFirst));
        const eng::Vec2 stays = c.teleportsFirst ? bushes[0].value.xy() : eng::Vec2{7, 0};
        EXPECT_EQ(f.entity().Position(), stays);
        EXPECT_EQ(errors.size(), 1u);
        f.entity().Destroy();
        Step();
    }
}

TEST_F(FoxTeleport, ADeadFoxStaysOnItsWayOut) {
    MakeFox(&bushes[0], {7, 0});
    // The other foxes here have no Health and still teleport. This one gets it at 0 before its
    // first frame, and 20 s spans at least two full waits.
    Health& health = fox->entity().AddComponent<Health>();
    health.health = 0;
    StepSeconds(20);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(fox->entity().Position(), (eng::Vec2{7, 0}));
}

}  // namespace
}  // namespace cd
