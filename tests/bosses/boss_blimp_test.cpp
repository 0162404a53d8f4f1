// The blimp: no jump at all, and a body held on its slow figure around where it started,
// until it is shot down.
#include "bosses/boss_blimp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bosses/boss_recorder.h"
#include "core/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/harness.h"

namespace cd {
namespace {

class Blimp : public testing_support::Harness, protected testing::BossRecorder {
  protected:
    void SetUp() override {
        blimp = &Attach<BossBlimp>(scene(), [](eng::Entity& e) {
            e.AddComponent<eng::Rigidbody>().gravityScale = 4;  // a fighter's body falls
            e.AddComponent<eng::BoxCollider>();
            e.AddComponent<Health>().Init(3);
        });
        blimp->entity().localPosition = kStart;
        PersonSpawns();
    }
    void TearDown() override { StopRecording(); }

    eng::Vec2 Position() const { return blimp->entity().Position(); }
    // Where the figure puts it this long after its first frame.
    static eng::Vec2 OnFigure(float t) {
        return kStart + eng::Vec2{2 * std::sin(t), 2 * std::sin(t / 3)};
    }

    static constexpr eng::Vec2 kStart{3, 1};
    BossBlimp* blimp = nullptr;
};

TEST_F(Blimp, PressesNoJumpAtAll) {
    blimp->minWaitJumpTime = blimp->maxWaitJumpTime = 0.01f;  // a jump due every frame
    StepSeconds(60);
    EXPECT_TRUE(jumps.empty());
    EXPECT_EQ(releases, 0);
    EXPECT_FALSE(shots.empty()) << "it still shoots";
}

TEST_F(Blimp, FollowsItsFigureAroundWhereItStarted) {
    Step();
    const float start = blimp->startFlyingTime;
    float worst = 0, right = 0, top = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        // The body moves on the physics step, before the frame draws the figure on.
        const eng::Vec2 off = Position() - OnFigure(eng::Time::time - kFrame - start);
        worst = std::max(worst, off.Length());
        right = std::max(right, Position().x - kStart.x);
        top = std::max(top, Position().y - kStart.y);
    }
    EXPECT_LT(worst, 0.03f);
    EXPECT_GT(right, 1.95f) << "it swings the full 2 units sideways";
    EXPECT_GT(top, 1.95f) << "and up";
}

TEST_F(Blimp, AShotDownBlimpFallsOffItsFigure) {
    StepSeconds(2);
    blimp->GetComponent<Health>()->damage(nullptr, 10, {-1, 0, 0});
    const float y = Position().y;
    StepSeconds(1);
    EXPECT_LT(Position().y, y - 1);
}

}  // namespace
}  // namespace cd
