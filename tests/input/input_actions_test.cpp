/*
 * Checks how named actions, grouped into maps and bound to keys and pad buttons, turn device
 * events into started and canceled events. Each InputActions copy is built from a description with
 * its maps disabled, and reacts only after Enable. Device reports pass through the Devices queue,
 * so the helpers run one step after each, while disabling a map, rebinding an action or choosing
 * another pad cancels a held action at once. The last test covers the description's JSON form.
 */
#include "platform/input/input_actions.h"

#include <string>
#include <vector>

#include "input_fixture.h"
#include "support/expect_errors.h"

using namespace eng;

namespace {

// A description shaped like the game's: a keyboard map shared by both sides, a gamepad map,
// and a spawn map whose X and South share keys with the jumps.
InputActionAsset Description() {
    using B = InputBinding;
    // An asset is a name and a list of maps, a map a name and its actions, an action a name and
    // its bindings. Tests find an action by "Map/Action" or by its bare name.
    return {"TestActions",
            {{"Keys",
              {{"Jump Left", {B::OfKey(Key::X)}},
               {"Jump Right", {B::OfKey(Key::N)}},
               {"Switch Right", {B::OfKey(Key::Slash)}}}},
             {"Pad", {{"Jump", {B::OfButton(GamepadButton::South)}}}},
             {"Spawn", {{"Spawn Left", {B::OfKey(Key::X), B::OfButton(GamepadButton::South)}}}}}};
}

// Records the phases of one action as text: "+" started, "-" canceled.
struct Recorder {
    std::string log;
    std::vector<Subscription> subs;
    // The handlers capture this, so a Recorder has to stay where it was built. Tests declare it
    // after the actions it watches, so it goes first and unsubscribes while the action still
    // exists.
    explicit Recorder(InputAction& a) {
        subs.push_back(a.startedEvent.Subscribe([this](const ActionContext&) { log += "+"; }));
        subs.push_back(a.canceledEvent.Subscribe([this](const ActionContext&) { log += "-"; }));
    }
    ~Recorder() {
        for (auto& s : subs) s.Reset();
    }
};

// Key and Pad send one report and run one step, so each call is a frame of its own. The method Key
// hides the enum's plain name, which is why its parameter is written eng::Key; Key::X in the tests
// still finds the enum, because C++ ignores functions when it looks up a name before "::".
class InputActionsTest : public InputTest {
  protected:
    void Key(eng::Key k, bool down) {
        down ? Devices::KeyDown(k) : Devices::KeyUp(k);
        Step();
    }
    void Pad(int id, GamepadButton b, bool down) {
        Devices::PadButton(id, b, down);
        Step();
    }
};

}  // namespace

TEST_F(InputActionsTest, StartedOnPressCanceledOnReleaseOnlyWhileTheMapIsEnabled) {
    InputActions actions(Description());
    InputAction& jump = *actions.FindAction("Keys/Jump Left");
    Recorder rec(jump);
    Key(Key::X, true);  // maps of a fresh copy are disabled
    // Releases the key so that the next Key(Key::X, true) is a new press; a repeated press of a
    // held key would be dropped.
    Key(Key::X, false);
    EXPECT_EQ(rec.log, "");

    actions.FindMap("Keys")->Enable();
    Key(Key::X, true);
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_TRUE(jump.WasPressedThisFrame());
    // N starts Jump Right in the same map and must leave this recorder's log alone. It is never
    // released, so that action is still pressed at the end.
    Key(Key::N, true);  // another action's key
    Key(Key::X, false);
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    EXPECT_EQ(rec.log, "+-");
    EXPECT_EQ(actions.FindAction("Jump Right")->IsPressed(), true);
}

TEST_F(InputActionsTest, FindingByNameGivesNullForUnknownNames) {
    InputActions actions(Description());
    EXPECT_NE(actions.FindAction("Spawn/Spawn Left"), nullptr);
    // A bare name searches the maps, and this one is found in "Pad".
    EXPECT_NE(actions.FindAction("Jump"), nullptr);
    // With a map name the search stays in that map: it neither matches the start of "Jump Left"
    // nor falls back to the "Jump" in "Pad".
    EXPECT_EQ(actions.FindAction("Keys/Jump"), nullptr);
    EXPECT_EQ(actions.FindAction("Nope/Jump"), nullptr);
    EXPECT_EQ(actions.FindMap("keys"), nullptr);  // names are exact
}

// Two copies come from equal descriptions, so a shared enabled flag would make both logs fill.
TEST_F(InputActionsTest, EachCopyEnablesItsOwnMaps) {
    InputActions left(Description()), right(Description());
    left.FindMap("Keys")->Enable();
    Recorder l(*left.FindAction("Keys/Jump Left")), r(*right.FindAction("Keys/Jump Left"));
    Key(Key::X, true);
    Key(Key::X, false);
    EXPECT_EQ(l.log, "+-");
    EXPECT_EQ(r.log, "");
}

TEST_F(InputActionsTest, DisablingAMapCancelsItsHeldActionsOnce) {
    InputActions actions(Description());
    actions.Enable();
    Recorder rec(*actions.FindAction("Keys/Jump Left"));
    Key(Key::X, true);
    // No step runs before the check, so the cancel has to come from Disable itself and not from a
    // later frame.
    actions.FindMap("Keys")->Disable();
    EXPECT_EQ(rec.log, "+-");
    Key(Key::X, false);  // the release finds nothing held
    EXPECT_EQ(rec.log, "+-");
}

TEST_F(InputActionsTest, SpawnThenJumpWithTheSameKeyAcrossTwoCopies) {
    // The spawn handler disables its map and a new copy (the fighter's) enables its own maps
    // inside the same key event: the key spawns, and only its next press jumps.
    InputActions player(Description());
    player.FindMap("Spawn")->Enable();
    std::unique_ptr<InputActions> fighter;
    // Kept outside the handler, since the subscription has to last after the handler returns. It
    // is declared after the fighter and so is dropped before it.
    eng::Subscription jumpSub;
    int spawns = 0, jumps = 0;
    auto s = player.FindAction("Spawn Left")->startedEvent.Subscribe([&](const ActionContext&) {
        ++spawns;
        player.FindMap("Spawn")->Disable();
        // Built while the press of X is still being delivered. The new copy also binds X to Jump
        // Left, so reacting to that same event would count a jump too early.
        fighter = std::make_unique<InputActions>(Description());
        fighter->Enable();
        jumpSub =
            fighter->FindAction("Jump Left")->startedEvent.Subscribe([&](const ActionContext&) {
                ++jumps;
            });
    });
    Key(Key::X, true);
    EXPECT_EQ(spawns, 1);
    // The new copy's maps are enabled and X is down, yet only a fresh press may start the jump.
    EXPECT_EQ(jumps, 0);
    Key(Key::X, false);
    Key(Key::X, true);
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(jumps, 1);
    s.Reset();
}

// Spawn Left is bound to both X and South. The second control must not start the action again, and
// releasing the first must not end it while the other is held.
TEST_F(InputActionsTest, ActionHeldThroughTwoControlsEndsWithTheLast) {
    Devices::PadConnected(5);
    InputActions actions(Description());
    actions.Enable();
    Recorder rec(*actions.FindAction("Spawn Left"));
    Key(Key::X, true);
    Pad(5, GamepadButton::South, true);
    Key(Key::X, false);
    EXPECT_EQ(rec.log, "+");
    Pad(5, GamepadButton::South, false);
    EXPECT_EQ(rec.log, "+-");
}

TEST_F(InputActionsTest, APadLimitedCopyIgnoresOtherPadsAndFollowsTheFirstPad) {
    Devices::PadConnected(10);
    Devices::PadConnected(20);
    InputActions first(Description()), any(Description());
    // The argument is an index, not a device id: 0 means pad 10 for now. The other copy sets no
    // limit and hears both pads.
    first.SetGamepad(0);
    first.Enable();
    any.Enable();
    Recorder f(*first.FindAction("Pad/Jump")), a(*any.FindAction("Pad/Jump"));
    Pad(20, GamepadButton::South, true);
    Pad(20, GamepadButton::South, false);
    EXPECT_EQ(f.log, "");
    EXPECT_EQ(a.log, "+-");
    Pad(10, GamepadButton::South, true);
    Pad(10, GamepadButton::South, false);
    EXPECT_EQ(f.log, "+-");

    // With the first pad gone, the other one is the first pad now.
    Devices::PadDisconnected(10);
    Pad(20, GamepadButton::South, true);
    EXPECT_EQ(f.log, "+-+");
}

TEST_F(InputActionsTest, ReleaseOfAPadThatMovedIndexStillEndsItsPress) {
    Devices::PadConnected(10);
    Devices::PadConnected(20);
    InputActions second(Description());
    second.SetGamepad(1);
    second.Enable();
    Recorder rec(*second.FindAction("Pad/Jump"));
    Pad(20, GamepadButton::South, true);
    // The press came in at index 1, and the release arrives at index 0. Testing the release
    // against the chosen index alone would drop it and leave the action held for good.
    Devices::PadDisconnected(10);  // pad 20 becomes index 0 while held
    Pad(20, GamepadButton::South, false);
    EXPECT_EQ(rec.log, "+-");
}

// Two ways for a press to end without the button being released: its pad goes away, or the copy is
// told to follow a different pad.
TEST_F(InputActionsTest, UnpluggingMidPressCancelsAndChoosingAnotherPadReleasesTheOld) {
    Devices::PadConnected(10);
    Devices::PadConnected(20);
    InputActions actions(Description());
    actions.Enable();
    InputAction& jump = *actions.FindAction("Pad/Jump");
    Recorder rec(jump);
    Pad(10, GamepadButton::South, true);
    Devices::PadDisconnected(10);
    // PadDisconnected only queues, so this step is what delivers the release of the held button.
    Step();
    EXPECT_EQ(rec.log, "+-");
    EXPECT_FALSE(jump.IsPressed());

    Pad(20, GamepadButton::South, true);
    // Index 1 is now empty, so pad 20 no longer counts and its held press is canceled at once,
    // with no step in between.
    actions.SetGamepad(1);  // pad 20 is index 0 now: it no longer drives this copy
    EXPECT_EQ(rec.log, "+-+-");
    // The action has already ended, so the real release must not add a second cancel.
    Pad(20, GamepadButton::South, false);
    EXPECT_EQ(rec.log, "+-+-");
}

// Limits the copy to a pad that does not exist; the limit must not touch the key binding of the
// same action.
TEST_F(InputActionsTest, NoGamepadAtAllLeavesKeysWorking) {
    InputActions actions(Description());
    actions.SetGamepad(0);
    actions.Enable();
    Recorder rec(*actions.FindAction("Spawn Left"));
    Pad(1, GamepadButton::South, true);  // from a pad that never connected
    Key(Key::X, true);
    EXPECT_EQ(Gamepads::Count(), 0);
    EXPECT_EQ(rec.log, "+");
}

TEST_F(InputActionsTest, DisposingFromInsideAHandlerIsSafeAndCancels) {
    auto actions = std::make_unique<InputActions>(Description());
    actions->Enable();
    int canceled = 0;
    // This reference dies with the copy, so after the press the test looks only at the pointer and
    // the counter.
    InputAction& jump = *actions->FindAction("Keys/Jump Left");
    auto cancelSub = jump.canceledEvent.Subscribe([&](const ActionContext&) { ++canceled; });
    // Destroys the actions while their own started event is calling this handler. X is held at
    // that moment, so the destruction has to send the cancel that the counter expects.
    auto disposeSub = jump.startedEvent.Subscribe([&](const ActionContext&) { actions.reset(); });
    Key(Key::X, true);  // the copy goes away while its dispatch runs
    EXPECT_EQ(actions, nullptr);
    EXPECT_EQ(canceled, 1);
    // Delivers a release after the copy is gone, to show that it has left the device events.
    Key(Key::X, false);
}

TEST_F(InputActionsTest, RebindingIsAChangeOfData) {
    InputActionAsset desc = Description();
    // The first action of the first map is Jump Left. Its binding list is replaced, not added to,
    // so X no longer starts it.
    desc.maps[0].actions[0].bindings = {InputBinding::OfKey(Key::Space)};
    InputActions actions(desc);
    actions.Enable();
    InputAction& jump = *actions.FindAction("Jump Left");
    Recorder rec(jump);
    Key(Key::X, true);
    Key(Key::Space, true);
    EXPECT_EQ(rec.log, "+");
    // Space is still down, but it is no longer bound, so the press is canceled without waiting for
    // a step.
    jump.SetBindings({InputBinding::OfKey(Key::Enter)});  // at run time: the held press ends
    EXPECT_EQ(rec.log, "+-");
    Key(Key::Enter, true);
    EXPECT_EQ(rec.log, "+-+");
}

// Reads a description, checks how its binding texts are understood, writes it and reads it back,
// then tries broken ones.
TEST(InputActionAssetJson, ReadsWritesAndRejectsBadDescriptions) {
    testing_support::ExpectErrors expect("input actions");
    std::optional<InputActionAsset> asset = InputActionAsset::FromJson(R"({
        "name": "PlayerInputActions",
        "maps": [{"name": "Fighter Controls Keyboard", "actions": [
            {"name": "Switch Supershot Right", "bindings": ["Keyboard//"]},
            {"name": "Switch Supershot Left", "bindings": ["Keyboard/LeftShift"]}]},
          {"name": "Fighter Controls Gamepad", "actions": [
            {"name": "Switch Supershot", "bindings": ["Gamepad/DpadUp", "<Gamepad>/A"]}]}]})");
    ASSERT_TRUE(asset);
    ASSERT_EQ(asset->maps.size(), 2u);
    // Only the first slash separates device from control, so "Keyboard//" is the key named "/".
    // The brackets of "<Gamepad>" below are accepted as well, and "A" is another name for South.
    EXPECT_EQ(asset->maps[0].actions[0].bindings[0], InputBinding::OfKey(Key::Slash));
    EXPECT_EQ(asset->maps[1].actions[0].bindings[1], InputBinding::OfButton(GamepadButton::South));
    auto again = InputActionAsset::FromJson(asset->ToJson());
    ASSERT_TRUE(again);
    // The written texts are compared with each other and not with the input, because writing may
    // choose one form where reading allows several.
    EXPECT_EQ(again->ToJson(), asset->ToJson());

    // One flaw each: empty text, an array at the top, maps that are not a list, a map without a
    // name, an action without a name, an unknown key and an unknown device. Any one of them
    // rejects the whole description.
    for (const char* bad : {"", "[]", R"({"maps": 3})", R"({"maps": [{"actions": []}]})",
                            R"({"maps": [{"name": "M", "actions": [{"bindings": []}]}]})",
                            R"({"maps": [{"name": "M", "actions": [{"name": "A",
                                 "bindings": ["Keyboard/Hyper"]}]}]})",
                            R"({"maps": [{"name": "M", "actions": [{"name": "A",
                                 "bindings": ["Mouse/Left"]}]}]})"})
        EXPECT_FALSE(InputActionAsset::FromJson(bad)) << bad;
}
