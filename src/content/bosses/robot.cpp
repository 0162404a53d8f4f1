// The robot: fast straight shots, and now and then a big blast down the lane toward the
// person that it charges up first, so it can be jumped. The blast is what makes it hard, so
// its ordinary shots come slowly and its blasts seldom enough that a fight lasts a while.
#include "content/bosses/boss_cast.h"
#include "content/bosses/robot_pieces.h"
#include "content/sounds/sound_library.h"

namespace cd::content {
namespace {

// "robot charge" and "robot blast", on its blast's timeline.
const SoundGroupsRegistration kRobotSounds{"RobotSounds"};

const BossRegistration kBossRobot{{
    .fighter = {.rosterPlace = 70,
                .stats = {.name = "BossRobot",
                          .defaultUnlock = false,
                          .jumpsAmountData = {2},
                          .reloadDurationData = {0.9f},
                          .accuracyData = {0.1f},
                          .maxHealthData = {7},
                          .bulletSpeedData = {13},
                          .maxJumpHeightData = {2.2f},
                          .cratesAmountData = {4}},
                .bodySize = {0.9f, 1.1f},
                .look = {.sprite = "boss_robot", .height = 1.45f, .bodyHeight = 1.1f},
                .portrait = "boss_robot"},
    // The brain sets its own jump and shoot waits on its first frame.
    .timings = {},
    .brain = &RobotBrain,
}};

}  // namespace
}  // namespace cd::content
