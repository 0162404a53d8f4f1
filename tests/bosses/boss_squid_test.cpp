// The squid is the base boss as it is: from the same seed it presses exactly what the base
// brain presses on the squid's definition's timings.
#include "bosses/boss_squid.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "bosses/boss_recorder.h"
#include "content/bosses/boss_cast.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace cd {
namespace {

using Presses = std::tuple<std::vector<float>, std::vector<float>, std::vector<float>, int>;

// A minute of one boss alone in a fresh runtime, the person's fighter there from the start.
Presses PlayAMinute(const std::function<void(eng::Scene&, testing::BossRecorder&)>& spawn) {
    eng::Random::Seed(7);
    eng::Runtime runtime;
    testing::BossRecorder boss;
    spawn(runtime.scene(), boss);
    boss.PersonSpawns();
    for (int frame = 0; frame < 60 * 60; ++frame) runtime.Frame(1.0f / 60);
    boss.StopRecording();
    return {boss.jumps, boss.shots, boss.supershots, boss.releases};
}

TEST(BossSquid, PressesExactlyWhatTheBaseBrainPressesOnItsDefinitionsTimings) {
    const BossTimings* timings = content::Bosses().TimingsOf("BossSquid");
    ASSERT_NE(timings, nullptr);
    const Presses squid = PlayAMinute([](eng::Scene& scene, testing::BossRecorder& boss) {
        eng::Entity& e = scene.CreateEntity("BossSquid");
        boss.Record(content::Bosses().AttachBrain(e));
        ASSERT_NE(e.GetComponent<BossSquid>(), nullptr);
    });
    const Presses base = PlayAMinute([&](eng::Scene& scene, testing::BossRecorder& boss) {
        static_cast<BossTimings&>(boss.Attach<BossBaseBrain>(scene)) = *timings;
    });
    EXPECT_FALSE(std::get<0>(squid).empty());
    EXPECT_FALSE(std::get<1>(squid).empty());
    EXPECT_FALSE(std::get<2>(squid).empty());
    EXPECT_EQ(squid, base);
}

}  // namespace
}  // namespace cd
