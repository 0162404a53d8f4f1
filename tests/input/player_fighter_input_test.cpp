// A person's fighter input, driven through the device layer as a player would.
#include "input/player_fighter_input.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/fighter.h"
#include "core/fighter_stats.h"
#include "core/health.h"
#include "core/match_fixture.h"
#include "input/side_buttons.h"
#include "platform/input/devices.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/harness.h"

namespace {

using cd::Side;
using eng::GamepadButton;
using eng::Key;
using eng::Devices::KeyDown;
using eng::Devices::KeyUp;

class PlayerInput : public testing_support::Harness {
  protected:
    // Records the five commands of an input source, and where usedInputSystemEvent fell.
    struct Commands {
        std::vector<std::string> log;
        std::vector<eng::Subscription> subs;
        explicit Commands(cd::PlayerFighterInput& in) {
            // The handlers keep the address of this object, so it must stay where it was built for
            // as long as it is subscribed.
            subs.push_back(in.jumpButtonDownEvent.Subscribe([this] { log.push_back("jump"); }));
            subs.push_back(in.jumpButtonUpEvent.Subscribe([this] { log.push_back("release"); }));
            subs.push_back(in.shootButtonDownEvent.Subscribe([this] { log.push_back("shoot"); }));
            subs.push_back(in.useSupershotEvent.Subscribe([this] { log.push_back("use"); }));
            subs.push_back(in.switchSupershotEvent.Subscribe([this] { log.push_back("switch"); }));
        }
        // The input stays in the scene after a local Commands has gone, so the subscriptions are
        // ended here, before a later command could write to a dead log.
        ~Commands() {
            for (auto& s : subs) s.Reset();
        }
    };

    cd::PlayerFighterInput& MakeInput(Side side) {
        auto& in = scene().CreateEntity("input").AddComponent<cd::PlayerFighterInput>();
        // The side is set before TurnOn, so the input already knows whose keys it takes when it
        // starts to listen.
        in.Initialize(side);
        in.TurnOn();
        return in;
    }

    // Press and release get a frame each, so the input sees two separate changes.
    void Tap(Key key) {
        KeyDown(key);
        Step();
        KeyUp(key);
        Step();
    }
};

TEST_F(PlayerInput, EachSideKeepsOnlyItsOwnKeys) {
    auto& left = MakeInput(Side::left);
    auto& right = MakeInput(Side::right);
    Commands l(left), r(right);
    // Four taps give five commands, because only the jump reports its release.
    for (Key k : {Key::X, Key::C, Key::D, Key::LeftShift}) Tap(k);
    EXPECT_THAT(l.log, testing::ElementsAre("jump", "release", "shoot", "use", "switch"));
    EXPECT_TRUE(r.log.empty());
    for (Key k : {Key::N, Key::M, Key::J, Key::Slash}) Tap(k);
    EXPECT_THAT(r.log, testing::ElementsAre("jump", "release", "shoot", "use", "switch"));
    // Still five entries, so the right side's keys added nothing to the left.
    EXPECT_EQ(l.log.size(), 5u);
}

// The first pad drives the left side and the second the right; when the first goes away the
// second moves up and drives the left side.
TEST_F(PlayerInput, EachPadDrivesItsOwnSide) {
    auto& left = MakeInput(Side::left);
    auto& right = MakeInput(Side::right);
    Commands l(left), r(right);
    // Presses the four buttons in the order of the expected commands: South jumps, West shoots,
    // LeftShoulder uses and DpadUp switches.
    auto playAll = [&](int pad) {
        for (GamepadButton b : {GamepadButton::South, GamepadButton::West,
                                GamepadButton::LeftShoulder, GamepadButton::DpadUp}) {
            eng::Devices::PadButton(pad, b, true);
            Step();
            eng::Devices::PadButton(pad, b, false);
            Step();
        }
    };
    // A pad's jump has no release command: it is always a full jump.
    const std::vector<std::string> all = {"jump", "shoot", "use", "switch"};
    // These are device ids, not positions. Pad 10 connects first and gets the left side, pad 11
    // the right.
    eng::Devices::PadConnected(10);
    eng::Devices::PadConnected(11);
    playAll(10);
    EXPECT_EQ(l.log, all);
    EXPECT_TRUE(r.log.empty());
    // Each log is emptied after its check, so the next comparison covers one round of presses
    // only.
    l.log.clear();
    playAll(11);
    EXPECT_TRUE(l.log.empty());
    EXPECT_EQ(r.log, all);
    r.log.clear();

    eng::Devices::PadDisconnected(10);
    // Same device and same buttons as in the round before, but now the commands must land on the
    // left.
    playAll(11);
    EXPECT_EQ(l.log, all) << "the pad left is the first now";
    EXPECT_TRUE(r.log.empty());
}

TEST_F(PlayerInput, AfterTurnOffTouchStillReachesTheFighterButKeysAndPadDoNot) {
    auto& left = MakeInput(Side::left);
    Commands l(left);
    left.TurnOff();
    eng::Devices::PadConnected(1);
    Tap(Key::X);
    // The pad is tried after the key: TurnOff has to silence both, even for a pad that connected
    // later.
    eng::Devices::PadButton(1, GamepadButton::West, true);
    Step();
    EXPECT_TRUE(l.log.empty());
    // Raising the class events directly does what the on-screen buttons would do, without building
    // any. The last raise is for the right side and must leave no entry, so three commands come
    // from four raises.
    cd::JumpButton::downEvent().Raise(Side::left);
    cd::ShootButton::downEvent().Raise(Side::left);
    cd::JumpButton::upEvent().Raise(Side::left);
    cd::ShootButton::downEvent().Raise(Side::right);  // the other side's button
    EXPECT_THAT(l.log, testing::ElementsAre("jump", "shoot", "release"));
}

TEST_F(PlayerInput, UsedInputSystemEventComesBeforeTheCommand) {
    auto& left = MakeInput(Side::left);
    std::vector<std::string> order;
    // This event is shared by all inputs and passes the side, so the handler can name who used a
    // device.
    auto used = cd::PlayerFighterInput::usedInputSystemEvent().Subscribe(
        [&](Side s) { order.push_back(s == Side::left ? "used-left" : "used-right"); });
    auto shot = left.shootButtonDownEvent.Subscribe([&] { order.push_back("shoot"); });
    // The key gives "used-left" and then "shoot". The touch adds only the second "shoot", and
    // releasing C adds nothing.
    Tap(Key::C);
    // Touch does not count as using the keyboard or pad.
    cd::ShootButton::downEvent().Raise(Side::left);
    used.Reset();
    shot.Reset();
    EXPECT_THAT(order, testing::ElementsAre("used-left", "shoot", "shoot"));
}

TEST_F(PlayerInput, DestroyedInputHearsNothingMore) {
    auto& left = MakeInput(Side::left);
    int commands = 0;
    auto sub = left.jumpButtonDownEvent.Subscribe([&] { ++commands; });
    // The frame after Destroy lets the removal take effect. The touch event lives on without the
    // input, so a subscription left behind would still be called by the raise below.
    left.entity().Destroy();
    Step();
    Tap(Key::X);
    cd::JumpButton::downEvent().Raise(Side::left);
    sub.Reset();
    EXPECT_EQ(commands, 0);
}

// The fighter side of it: releasing the key cuts the jump short, the pad's release does not,
// and a press reaches the fighter's velocity on the next frame.
class PersonFighter : public cd::testing::MatchFixture {
  protected:
    // The match fixture's fighter, driven by a person's input as a Player's fighter is.
    PersonFighter() {
        // The input is added before the fighter's own parts, so it is already on the entity when
        // they are built. The builder reads fighterTemplate through the fixture at the time of
        // spawning, so the fixture must outlive its use.
        personTemplate = {"Person", [this](eng::Entity& root) {
                              root.AddComponent<cd::PlayerFighterInput>();
                              fighterTemplate.build(root);
                          }};
        eng::Entity& ground = scene().CreateEntity("ground");
        ground.tag = "Platform";
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, and a fighter spawned
        // at 0.6 drops onto it.
        ground.SetPosition({0, -0.5f});
        ground.AddComponent<eng::BoxCollider>().size = {40, 1};
    }

    cd::Fighter& Spawn(Side side) {
        eng::Entity& e =
            scene().Instantiate(personTemplate, {side == Side::left ? -3.f : 3.f, 0.6f});
        auto& f = *e.GetComponent<cd::Fighter>();
        wiring.Init(f, side);
        StepSeconds(0.5f);  // settle on the ground
        return f;
    }

    // Returns the highest point above the height at the call. The button is held for three frames
    // and the climb is then sampled for 120 more. Because the peak starts at the start height, a
    // jump that never happens gives 0, not a negative number.
    float PeakHeightAfter(cd::Fighter& f, const std::function<void()>& press,
                          const std::function<void()> release) {
        float start = f.entity().Position().y;
        press();
        Step(3);
        release();
        float peak = start;
        for (int i = 0; i < 120; ++i) {
            Step();
            peak = std::max(peak, f.entity().Position().y);
        }
        return peak - start;
    }

    eng::Template personTemplate;
};

TEST_F(PersonFighter, KeyReleaseCutsTheJumpShortButThePadReleaseDoesNot) {
    cd::Fighter& f = Spawn(Side::left);
    eng::Devices::PadConnected(3);
    float keyJump = PeakHeightAfter(
        f, [] { KeyDown(Key::X); }, [] { KeyUp(Key::X); });
    // Lets the fighter come to rest, since the second jump is measured from wherever it stands
    // now.
    StepSeconds(0.5f);
    float padJump = PeakHeightAfter(
        f, [] { eng::Devices::PadButton(3, GamepadButton::South, true); },
        [] { eng::Devices::PadButton(3, GamepadButton::South, false); });
    // Both jumps hold the button equally long, so the gap comes from the release alone. If the
    // pad's jump reached 3, the key's would have to stay below 1.8. The next check ties the pad's
    // jump to the full height in the stats.
    EXPECT_LT(keyJump, padJump * 0.6f);
    EXPECT_NEAR(padJump, stats.maxJumpHeightData.Value, 0.35f);
}

TEST_F(PersonFighter, KeyPressReachesTheVelocityOnTheNextFrame) {
    cd::Fighter& f = Spawn(Side::right);
    auto* body = f.GetComponent<eng::Rigidbody>();
    // At rest first, so the upward speed checked below can only come from the press.
    ASSERT_NEAR(body->velocity().y, 0, 0.05f);
    KeyDown(Key::N);
    Step();  // the press is delivered in this frame's input phase
    EXPECT_GT(body->velocity().y, 1.0f);
}

}  // namespace
