/*
 * Feeds raw key, pad and finger reports into Devices and checks what Keyboard, Gamepads and
 * Pointers then say. The reports only queue up; Step delivers them, updating the held state and
 * calling subscribers, and the pressed and released flags hold for that one frame. Pads go in by
 * device id and come out by index in connection order. Subscribers write to locals of the test, so
 * they are reset before those locals are checked.
 */
#include <vector>

#include "input_fixture.h"

using namespace eng;

using DevicesTest = InputTest;

TEST_F(DevicesTest, KeyStateChangesOnlyInTheInputPhaseAndStampsTheFrame) {
    Devices::KeyDown(Key::X);
    EXPECT_FALSE(Keyboard::IsHeld(Key::X));  // queued, not yet delivered
    Step();
    EXPECT_TRUE(Keyboard::IsHeld(Key::X));
    EXPECT_TRUE(Keyboard::WasPressed(Key::X));
    // A step with no new report ends the pressed flag but leaves the key held.
    Step();
    EXPECT_TRUE(Keyboard::IsHeld(Key::X));
    EXPECT_FALSE(Keyboard::WasPressed(Key::X));
    Devices::KeyUp(Key::X);
    Step();
    EXPECT_FALSE(Keyboard::IsHeld(Key::X));
    EXPECT_TRUE(Keyboard::WasReleased(Key::X));
}

// Five reports go in and two events come out: the first release has no press before it, the second
// press repeats a held key, and Unknown is no key at all.
TEST_F(DevicesTest, DoubledAndOrphanKeyEventsAreDropped) {
    std::vector<std::pair<Key, bool>> seen;
    auto sub = Devices::keyEvent.Subscribe([&](Key k, bool down) { seen.emplace_back(k, down); });
    Devices::KeyUp(Key::N);  // released before we ever saw it pressed (focus came back)
    Devices::KeyDown(Key::N);
    Devices::KeyDown(Key::N);
    Devices::KeyUp(Key::N);
    Devices::KeyDown(Key::Unknown);
    Step();
    sub.Reset();
    EXPECT_EQ(seen, (std::vector<std::pair<Key, bool>>{{Key::N, true}, {Key::N, false}}));
    // A tap inside one frame is both pressed and released this frame.
    EXPECT_TRUE(Keyboard::WasPressed(Key::N));
    EXPECT_TRUE(Keyboard::WasReleased(Key::N));
    EXPECT_FALSE(Keyboard::IsHeld(Key::N));
}

// Follows two pads through connecting, pressing and unplugging. Index 0 goes to pad 70, which was
// reported first, although its id is the larger.
TEST_F(DevicesTest, PadsAreIndexedInConnectionOrderAndUnpluggingReleasesTheirButtons) {
    EXPECT_EQ(Gamepads::Count(), 0);
    EXPECT_FALSE(Gamepads::IsHeld(0, GamepadButton::South));  // no pad at all is fine
    Devices::PadConnected(70);
    Devices::PadConnected(42);
    Devices::PadConnected(70);  // reported twice
    Devices::PadButton(70, GamepadButton::South, true);
    Devices::PadButton(42, GamepadButton::West, true);
    Devices::PadButton(99, GamepadButton::West, true);  // not connected: ignored
    Step();
    ASSERT_EQ(Gamepads::Count(), 2);
    EXPECT_EQ(Gamepads::DeviceId(0), 70);
    EXPECT_EQ(Gamepads::DeviceId(1), 42);
    EXPECT_TRUE(Gamepads::IsHeld(0, GamepadButton::South));

    // Subscribed after the first Step, so the lists hold only what the unplugging causes.
    std::vector<std::tuple<int, GamepadButton, bool>> buttons;
    std::vector<std::pair<int, bool>> connections;
    auto b = Devices::padButtonEvent.Subscribe(
        [&](int i, GamepadButton g, bool d) { buttons.emplace_back(i, g, d); });
    auto c = Devices::padConnectionEvent.Subscribe(
        [&](int i, bool on) { connections.emplace_back(i, on); });
    Devices::PadDisconnected(70);
    Step();
    b.Reset();
    c.Reset();
    // The release comes with the pad's old index, before it goes away.
    EXPECT_EQ(
        buttons,
        (std::vector<std::tuple<int, GamepadButton, bool>>{{0, GamepadButton::South, false}}));
    EXPECT_EQ(connections, (std::vector<std::pair<int, bool>>{{0, false}}));
    ASSERT_EQ(Gamepads::Count(), 1);
    EXPECT_EQ(Gamepads::DeviceId(0), 42);  // the later pad moved down
    // The held button moves with its pad from index 1 to index 0 and is not released on the way.
    EXPECT_TRUE(Gamepads::IsHeld(0, GamepadButton::West));
}

// The first frame gives four events: two downs, then one merged move for each finger. The second
// gives a move and an up. The hover before the first press gives none.
TEST_F(DevicesTest, MovesOfAFingerWithinAFrameAreMergedIntoOneReport) {
    std::vector<PointerEvent> events;
    auto sub = Devices::pointerEvent.Subscribe([&](const PointerEvent& e) { events.push_back(e); });
    Devices::PointerMove(kMouseFinger, {5, 5});  // hovering: not a finger yet
    Devices::PointerDown(kMouseFinger, {10, 10});
    Devices::PointerDown(7, {100, 100});
    Devices::PointerMove(kMouseFinger, {12, 10});
    Devices::PointerMove(7, {100, 90});
    Devices::PointerMove(kMouseFinger, {20, 14});
    Step();
    Devices::PointerMove(kMouseFinger, {25, 14});
    Devices::PointerUp(kMouseFinger, {30, 14});
    Step();
    sub.Reset();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[2].finger, kMouseFinger);
    EXPECT_EQ(events[2].phase, PointerPhase::Move);
    // From (10, 10) by way of (12, 10) to (20, 14): the steps (2, 0) and (8, 4) add up.
    EXPECT_EQ(events[2].delta, Vec2(10, 4));  // both moves, whole
    EXPECT_EQ(events[3].delta, Vec2(0, -10));
    EXPECT_EQ(events[4].delta, Vec2(5, 0));  // a move just before the lift is kept
    EXPECT_EQ(events[5].phase, PointerPhase::Up);
    // Finger 7 was never lifted, so it alone is still down.
    EXPECT_EQ(Pointers::Down(), std::vector<FingerId>{7});
}

// Holds one key, one button and one finger, then checks that ReleaseAll and a step end all three
// and leave the pad connected.
TEST_F(DevicesTest, ReleaseAllLiftsEveryKeyButtonAndFinger) {
    Devices::PadConnected(1);
    Devices::KeyDown(Key::C);
    Devices::PadButton(1, GamepadButton::DpadUp, true);
    Devices::PointerDown(3, {1, 1});
    Step();
    int ups = 0;
    // Subscribed after the presses were delivered, so it sees only what ReleaseAll brings about.
    auto sub = Devices::pointerEvent.Subscribe(
        [&](const PointerEvent& e) { ups += e.phase == PointerPhase::Up; });
    Devices::ReleaseAll();
    Step();
    sub.Reset();
    EXPECT_FALSE(Keyboard::IsHeld(Key::C));
    EXPECT_FALSE(Gamepads::IsHeld(0, GamepadButton::DpadUp));
    EXPECT_EQ(Gamepads::Count(), 1);  // still plugged in
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(Pointers::Down().empty());
}

TEST_F(DevicesTest, KeyAndButtonNamesRoundTrip) {
    // Starts at 1, while the button loop starts at 0, so button 0 must have a name that parses
    // back.
    for (int i = 1; i < kKeyCount; ++i) {
        auto k = static_cast<Key>(i);
        EXPECT_EQ(ParseKey(KeyName(k)), k) << KeyName(k);
    }
    for (int i = 0; i < kGamepadButtonCount; ++i) {
        auto b = static_cast<GamepadButton>(i);
        EXPECT_EQ(ParseGamepadButton(GamepadButtonName(b)), b);
    }
    // Parsing accepts more than the names it writes: other letter case, the character itself for
    // Slash, and "A" for South. An unknown name gives an empty optional and not Key::Unknown.
    EXPECT_EQ(ParseKey("leftshift"), Key::LeftShift);
    EXPECT_EQ(ParseKey("/"), Key::Slash);
    EXPECT_EQ(ParseGamepadButton("A"), GamepadButton::South);
    EXPECT_EQ(ParseKey("Hyper"), std::nullopt);
}
