// The autopilot uses what it earns: a supershot that lands in its side's slot is fired a
// moment later, as a person would, and an empty slot is never pressed.
#include <gtest/gtest.h>

#include <vector>

#include "content/match_assets.h"
#include "platform/time.h"
#include "support/harness.h"
#include "testing/code_driven_fighter_input.h"
#include "testing/code_driven_player_controls.h"

namespace cd {
namespace {

class AutopilotSupershots : public testing_support::Harness {
  protected:
    ~AutopilotSupershots() override { sub_.Reset(); }

    // A fighter's autoplaying input that fires from `slot`, its presses written down.
    CodeDrivenFighterInput& Autopilot(const SupershotVariable* slot) {
        CodeDrivenFighterInput* input = nullptr;
        scene().Instantiate(
            [&](eng::Entity& e) {
                input = &e.AddComponent<CodeDrivenFighterInput>();
                input->autoplay = true;
                input->supershotSlot = slot;
            },
            "Fighter");
        Listen(*input);
        input->TurnOn();
        return *input;
    }
    void Listen(CodeDrivenFighterInput& input) {
        sub_ = input.useSupershotEvent.Subscribe([this] { fired.push_back(eng::Time::time); });
    }

    SupershotTemplate balloon;
    std::vector<float> fired;

  private:
    eng::Subscription sub_;
};

TEST_F(AutopilotSupershots, FiresAReceivedSupershotAfterADelayAndNeverAnEmptySlot) {
    SupershotVariable slot;
    CodeDrivenFighterInput& input = Autopilot(&slot);
    StepSeconds(10);
    EXPECT_TRUE(fired.empty()) << "nothing held, nothing pressed";

    const float received = eng::Time::time;
    slot.value = &balloon;
    ASSERT_TRUE(StepUntil([&] { return !fired.empty(); }, 600));
    const float delay = fired[0] - received;
    EXPECT_GE(delay, input.rhythm.minSupershotDelay);
    EXPECT_LE(delay, input.rhythm.maxSupershotDelay + 2 * kFrame);

    // The reserve moved up: it waits again before the next press.
    ASSERT_TRUE(StepUntil([&] { return fired.size() == 2; }, 600));
    EXPECT_GE(fired[1] - fired[0], input.rhythm.minSupershotDelay);

    slot.value = nullptr;
    const size_t before = fired.size();
    StepSeconds(10);
    EXPECT_EQ(fired.size(), before);
}

// Handed to code, each side's fighter fires from that side's own slot.
TEST_F(AutopilotSupershots, ASideHandedToCodeFiresFromItsOwnSlot) {
    for (Side side : {Side::left, Side::right}) {
        content::TheMatch().Reset();
        fired.clear();
        auto& controls = scene().CreateEntity("Player").AddComponent<CodeDrivenPlayerControls>();
        eng::Entity& fighter = scene().CreateEntity("Fighter");
        auto& input =
            static_cast<CodeDrivenFighterInput&>(controls.AttachFighterInput(fighter, side));
        Listen(input);
        input.TurnOn();
        content::Slots(side == Side::left ? Side::right : Side::left).current.value = &balloon;
        StepSeconds(6);
        EXPECT_TRUE(fired.empty()) << "the other side's supershot";
        content::Slots(side).current.value = &balloon;
        StepSeconds(6);
        EXPECT_FALSE(fired.empty()) << "its own";
        fighter.Destroy();
        controls.entity().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace cd
