// The ninja's weaving shot: from zero sideways speed it swings to one side of its straight
// path and back, 2 x amplitude / 10 at most, at an unchanged forward speed; a shot launched
// just above something always weaves upward first.
#include "bosses/projectile_ninja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/projectile.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "support/harness.h"
#include "testing/empty_effect.h"

namespace cd {
namespace {

// Launches single shots under fixed random seeds and measures how far each strays from the
// straight line it would have flown. Launch creates the shot from the shared template and
// initialises it, after which its chosen side can be read from ogDirPerp without a step. One test
// follows the velocity and position frame by frame, the other only collects the sides chosen near
// a ledge. Each shot is destroyed, and a step taken, before the next is launched.
class NinjaShot : public testing_support::Harness {
  protected:
    ProjectileNinja& Launch(eng::Vec2 at, eng::Vec2 dir, float speed, float amplitude = 1) {
        eng::Entity& e = scene().Instantiate(shot, at);
        auto& wobble = *e.GetComponent<ProjectileNinja>();
        // The amplitude is set before Init, so the shot has its final value from the moment it
        // starts to fly.
        wobble.amplitude = amplitude;
        e.GetComponent<Projectile>()->Init(nullptr, {dir, 0}, speed);
        return wobble;
    }

    eng::Template shot{"NinjaShot", [](eng::Entity& e) {
                           auto& rb = e.AddComponent<eng::Rigidbody>();
                           // Gravity would add its own vertical speed, and the test reads all
                           // vertical deviation as wobble.
                           rb.gravityScale = 0;
                           auto& c = e.AddComponent<eng::CircleCollider>();
                           c.radius = 0.15f;
                           c.isTrigger = true;
                           auto& p = e.AddComponent<Projectile>();
                           p.shootVfx = p.hitVfx = &testing::EmptyEffect();
                           e.AddComponent<ProjectileNinja>();
                       }};
};

TEST_F(NinjaShot, WeavesToOneSideOfItsPathAndBackAtAnUnchangedForwardSpeed) {
    struct Case {
        eng::Vec2 dir;
        float speed, amplitude;
    };
    // The second direction is slanted and not of unit length: (-1, 0.5) at speed 8 must fly at
    // about (-7.16, 3.58), so the direction has to be normalised and the wobble added on top of a
    // rising path.
    for (const Case& c : {Case{{1, 0}, 10, 1}, Case{{-1, 0.5f}, 8, 2.5f}}) {
        std::set<float> sides;
        // Eight seeds are tried because the check after the loop needs both sides to have come up
        // at least once.
        for (int seed = 0; seed < 8; ++seed) {
            SCOPED_TRACE("amplitude " + std::to_string(c.amplitude) + ", seed " +
                         std::to_string(seed));
            eng::Random::Seed(seed);
            ProjectileNinja& w = Launch({0, 0}, c.dir, c.speed, c.amplitude);
            auto& body = *w.GetComponent<eng::Rigidbody>();
            const eng::Vec2 forward = c.dir.Normalized() * c.speed;
            ASSERT_TRUE(w.isInitialized);
            EXPECT_EQ(std::abs(w.ogDirPerp.y), 1) << "the wobble is vertical";
            sides.insert(w.ogDirPerp.y);
            const eng::Vec2 side = w.ogDirPerp.xy();
            // Both start beyond the largest expected offset of 0.5, on the wrong side, so the
            // first frame replaces them.
            float lowest = 1, highest = -1;
            for (int i = 1; i <= 90; ++i) {
                Step();
                const eng::Vec2 v = body.velocity();
                EXPECT_NEAR(v.x, forward.x, 1e-4f) << "frame " << i;
                // Taking off the forward part and multiplying by the side makes positive mean
                // toward the chosen side, whether that is up or down.
                const float sideways = (v.y - forward.y) * side.y;
                if (i == 1) {
                    EXPECT_GT(sideways, 0) << "it first moves toward its side";
                    EXPECT_LT(sideways, c.amplitude * 0.2f) << "from nearly no sideways speed";
                }
                const eng::Vec2 straight = forward * (i * kFrame);
                const float offset = (w.entity().Position().y - straight.y) * side.y;
                lowest = std::min(lowest, offset);
                highest = std::max(highest, offset);
            }
            // Amplitude 1 gives a swing of 0.2, so the peak must lie between 0.18 and 0.21;
            // amplitude 2.5 gives 0.5, with a peak between 0.45 and 0.525.
            const float swing = 2 * c.amplitude / 10;
            EXPECT_GT(lowest, -0.01f * swing) << "it never crosses its straight path";
            EXPECT_LT(highest, swing * 1.05f);
            EXPECT_GT(highest, swing * 0.9f);
            w.entity().Destroy();
            Step();
        }
        EXPECT_EQ(sides, (std::set<float>{-1, 1})) << "either side, at random";
    }
}

TEST_F(NinjaShot, LaunchedJustAboveSomethingItWeavesUpward) {
    eng::Entity& ledge = scene().CreateEntity("Ledge");
    ledge.SetPosition({0, -0.5f});
    ledge.AddComponent<eng::BoxCollider>().size = {40, 0.2f};  // top at -0.4
    struct Case {
        float launchedAt;
        std::set<float> sides;
    };
    // The ledge's top is at -0.4, so the shots start 0.3 and 0.6 above it. At 0.3 each seed must
    // choose up; at 0.6 the ledge no longer matters and both sides must turn up.
    for (const Case& c : {Case{-0.1f, {1}}, Case{0.2f, {-1, 1}}}) {
        std::set<float> sides;
        for (int seed = 0; seed < 12; ++seed) {
            eng::Random::Seed(seed);
            ProjectileNinja& w = Launch({0, c.launchedAt}, {1, 0}, 10);
            sides.insert(w.ogDirPerp.y);
            w.entity().Destroy();
            Step();
        }
        EXPECT_EQ(sides, c.sides) << "launched " << c.launchedAt + 0.4f << " above the ledge";
    }
}

}  // namespace
}  // namespace cd
