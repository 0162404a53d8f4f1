// A shake lasts its duration in game time, so a paused game holds it.
#include "arena/cam.h"
#include "platform/time.h"
#include "support/harness.h"
#include "testing/wired_cam.h"

namespace cd {
namespace {

using ShakeTime = testing_support::Harness;

TEST_F(ShakeTime, PauseHoldsTheShakeUntilGameTimeRunsAgain) {
    Cam& cam = testing::AddWiredCam(scene().CreateEntity("Camera"));
    Step();
    cam.Shake(0.3f, 0.1f, {1, 0, 0});
    eng::Time::timeScale = 0;
    StepSeconds(0.5f);
    EXPECT_TRUE(cam.shaking) << "real time passed, game time did not";
    eng::Time::timeScale = 1;
    StepSeconds(0.15f);
    EXPECT_FALSE(cam.shaking);
}

}  // namespace
}  // namespace cd
