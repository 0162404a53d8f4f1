/*
 * Feeds pointer input through Devices into a one-canvas scene and checks which widgets and buttons
 * hear of it. Most tests queue presses, moves or lifts, run Step() so that a frame handles them,
 * and then compare what was recorded. Relay records the raw handler calls a widget gets, while
 * Counts tallies the events a UIButton raises. The stacking test asks UIEvents::Raycast directly
 * and needs no frame in between.
 */
#include <string>
#include <vector>

#include "platform/graphics/ui/pointer_handlers.h"
#include "platform/graphics/ui/ui_events.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_toggle.h"
#include "platform/runtime.h"
#include "ui_fixture.h"

using namespace eng;

namespace {

// A game component relaying every pointer report of its widget, like the on-screen buttons.
class Relay : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IDragHandler {
  public:
    // One letter per call, in order of arrival, so "duc" proves that the up came before the click
    // as well as that each came once.
    std::string log;
    // One entry per drag report, so the size tells how many reports came and not how many moves
    // were queued.
    std::vector<Vec2> drags;
    FingerId lastFinger = 0;
    void OnPointerDown(const PointerEventData& d) override { log += "d", lastFinger = d.finger; }
    void OnPointerUp(const PointerEventData&) override { log += "u"; }
    void OnPointerClick(const PointerEventData&) override { log += "c"; }
    void OnDrag(const PointerEventData& d) override { drags.push_back(d.DeltaUp()); }
};

// The callbacks hold this object's address, so it must stay where it was built while subs keeps
// the subscriptions.
struct Counts {
    int clicks = 0, pressed = 0, released = 0;
    std::vector<Subscription> subs;
    explicit Counts(UIButton& b) {
        subs.push_back(b.clickEvent.Subscribe([this] { ++clicks; }));
        subs.push_back(b.pressedEvent.Subscribe([this] { ++pressed; }));
        subs.push_back(b.releasedEvent.Subscribe([this] { ++released; }));
    }
};

// At() gives window pixels, which Devices and Raycast take as they are. The entity must have a
// UIRect, as the pointer is not checked.
class PointerTest : public UITest {
  protected:
    // Centre of a widget in window pixels.
    static Vec2 At(const Entity& e) { return e.GetComponent<UIRect>()->ScreenBounds().Center(); }
};

}  // namespace

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameWidget) {
    UIButton& a = Button("a", {0.25f, 0.5f}, {100, 100});
    UIButton& b = Button("b", {0.75f, 0.5f}, {100, 100});
    Counts ca(a), cb(b);
    // Tap queues the down and the up before a single Step, so a press that begins and ends within
    // one frame must still raise all three events.
    Tap(kMouseFinger, At(a.entity()));
    EXPECT_EQ(ca.clicks, 1);
    EXPECT_EQ(ca.pressed, 1);
    EXPECT_EQ(ca.released, 1);

    // Down on a, slide off, lift on b: a is released but nobody is clicked.
    Devices::PointerDown(kMouseFinger, At(a.entity()));
    // A frame between down and up makes the held state visible to the two checks below.
    Step();
    EXPECT_TRUE(a.IsPressed());
    EXPECT_EQ(a.CurrentState(), UIButton::State::Pressed);
    Devices::PointerUp(kMouseFinger, At(b.entity()));
    Step();
    EXPECT_EQ(ca.clicks, 1);
    EXPECT_EQ(ca.released, 2);
    // The counters only go up, so a sum of zero means that each of them is zero.
    EXPECT_EQ(cb.clicks + cb.pressed + cb.released, 0);
    Tap(kMouseFinger, {1, 1});  // on nothing at all
    EXPECT_EQ(ca.clicks + cb.clicks, 1);
}

// Each finger keeps its own press: lifting finger 2 ends only the right widget's press, though
// both went down in the same frame.
TEST_F(PointerTest, TwoFingersHoldTwoButtonsIndependently) {
    Entity& leftJump = Widget("left", {0.1f, 0.2f}, {120, 120});
    Entity& rightJump = Widget("right", {0.9f, 0.2f}, {120, 120});
    auto& l = leftJump.AddComponent<Relay>();
    auto& r = rightJump.AddComponent<Relay>();
    Devices::PointerDown(1, At(leftJump));
    Devices::PointerDown(2, At(rightJump));
    Step();
    EXPECT_EQ(l.log, "d");
    EXPECT_EQ(r.log, "d");
    // lastFinger starts at 0, so 1 and 2 can only have come from the events.
    EXPECT_EQ(l.lastFinger, 1);
    EXPECT_EQ(r.lastFinger, 2);
    Devices::PointerUp(2, At(rightJump));
    Step();
    EXPECT_EQ(l.log, "d");  // the left one is still held
    EXPECT_EQ(r.log, "duc");
    Devices::PointerUp(1, At(leftJump));
    Step();
    EXPECT_EQ(l.log, "duc");
}

// Pressed and released follow the button as a whole, clicks follow each finger. Two downs and one
// up reach the first frame, giving one press and no release; the second lift then brings the one
// release.
TEST_F(PointerTest, OneButtonHeldByTwoFingersIsReleasedByTheLast) {
    UIButton& b = Button("b", {0.5f, 0.5f}, {300, 300});
    Counts c(b);
    Devices::PointerDown(1, At(b.entity()));
    Devices::PointerDown(2, At(b.entity()) + Vec2(20, 0));
    Devices::PointerUp(1, At(b.entity()));
    Step();
    EXPECT_EQ(c.pressed, 1);
    EXPECT_EQ(c.released, 0);
    EXPECT_TRUE(b.IsPressed());
    Devices::PointerUp(2, At(b.entity()));
    Step();
    EXPECT_EQ(c.released, 1);
    // Both fingers went down and up on the button, so each earns a click of its own.
    EXPECT_EQ(c.clicks, 2);
}

// A drag report carries the movement since the last one, and the press decides who gets it,
// wherever the finger has gone since.
TEST_F(PointerTest, DragsGoToThePressedWidgetWithEachFramesMovement) {
    Entity& handle = Widget("handle", {0.5f, 0.5f}, {50, 50});
    auto& relay = handle.AddComponent<Relay>();
    Vec2 p = At(handle);
    Devices::PointerDown(3, p);
    Step();
    Devices::PointerMove(3, p + Vec2(30, 0));
    Devices::PointerMove(3, p + Vec2(60, -10));  // same frame: one report
    Step();
    Devices::PointerMove(3, p + Vec2(400, -10));  // far off the widget: still its drag
    Step();
    Devices::PointerUp(3, p + Vec2(400, -10));
    Step();
    // An assert, because the lines below index both entries.
    ASSERT_EQ(relay.drags.size(), 2u);
    EXPECT_EQ(relay.drags[0], Vec2(60, 10));  // y up: the finger moved up the screen
    // From x + 60 to x + 400 is 340, with y unchanged. The lift at that same point adds no third
    // report.
    EXPECT_EQ(relay.drags[1], Vec2(340, 0));
    EXPECT_EQ(relay.log, "du");  // lifted elsewhere: no click
}

TEST_F(PointerTest, DisabledButtonIgnoresPressesButStillCatchesThem) {
    Entity& under = Widget("under", {0.5f, 0.5f}, {200, 200});
    auto& relay = under.AddComponent<Relay>();
    // Made after "under" with the same place and size, so it lies on top and is the first to meet
    // the tap.
    UIButton& b = Button("b", {0.5f, 0.5f}, {200, 200});
    b.interactable = false;
    Counts c(b);
    Tap(1, At(b.entity()));
    EXPECT_EQ(c.pressed + c.released + c.clicks, 0);
    // The tap stopped at the disabled button and did not fall through to the widget behind it.
    EXPECT_EQ(relay.log, "");
    Step();
    EXPECT_EQ(b.targetGraphic->tint, b.disabledColor);

    // Disabled in the middle of a press: the release comes, the click does not.
    b.interactable = true;
    Devices::PointerDown(1, At(b.entity()));
    Step();
    b.interactable = false;
    Devices::PointerUp(1, At(b.entity()));
    Step();
    EXPECT_EQ(c.pressed, 1);
    EXPECT_EQ(c.released, 1);
    EXPECT_EQ(c.clicks, 0);

    // A locked group locks the buttons below it.
    b.interactable = true;
    // The button's own flag is true again, so only the group on its parent, the canvas entity, can
    // hold the click back.
    canvasEntity->AddComponent<UIGroup>().interactable = false;
    Tap(1, At(b.entity()));
    EXPECT_EQ(c.clicks, 0);
}

TEST_F(PointerTest, TopmostWidgetWinsByCanvasOrderThenTreeOrder) {
    Entity& first = Widget("first", {0.5f, 0.5f}, {200, 200});
    Entity& second = Widget("second", {0.5f, 0.5f}, {200, 200});  // later sibling: on top
    Vec2 p = At(first);
    EXPECT_EQ(UIEvents::Raycast(scene(), p), &second);

    Entity& overlayRoot = scene().CreateEntity("Overlay");
    auto& overlay = overlayRoot.AddComponent<Canvas>();
    Entity& popup = scene().CreateEntity("popup", &overlayRoot);
    popup.AddComponent<UIRect>().sizeDelta = {50, 50};
    popup.AddComponent<UIImage>();
    overlay.sortOrder = -1;  // below the first canvas
    EXPECT_EQ(UIEvents::Raycast(scene(), p), &second);
    // Raycast reads the order afresh: no frame runs between this change and the next query.
    overlay.sortOrder = 5;
    EXPECT_EQ(UIEvents::Raycast(scene(), p), &popup);

    // Not hit: inactive, not a raycast target, disabled, or under a group letting them through.
    popup.SetActive(false);
    // Each change takes away the widget that won last, so the next one down must answer: popup,
    // second, first, then nothing.
    second.GetComponent<UIImage>()->raycastTarget = false;
    EXPECT_EQ(UIEvents::Raycast(scene(), p), &first);
    first.GetComponent<UIImage>()->SetEnabled(false);
    EXPECT_EQ(UIEvents::Raycast(scene(), p), nullptr);
    // The image is switched on again so that the null below can come only from the group.
    first.GetComponent<UIImage>()->SetEnabled(true);
    first.AddComponent<UIGroup>().blocksRaycasts = false;
    EXPECT_EQ(UIEvents::Raycast(scene(), p), nullptr);
}

TEST_F(PointerTest, ChildrenOfAButtonPassItsPressesUp) {
    UIButton& b = Button("b", {0.5f, 0.5f}, {300, 120});
    // It spans 40 to 80 of the button's 300 units across, so a tap on the button's centre at 150
    // misses it and the two taps take different paths.
    Entity& icon = Widget("icon", {0.2f, 0.5f}, {40, 40}, &b.entity());
    Entity& caption = scene().CreateEntity("caption", &b.entity());
    caption.AddComponent<UIRect>().Stretch();
    caption.AddComponent<UILabel>().text = "Fight";  // labels do not catch pointers
    Counts c(b);
    Tap(1, At(icon));
    Tap(1, At(b.entity()));
    // The caption is stretched over the whole button, yet the hit is the button itself.
    EXPECT_EQ(UIEvents::Raycast(scene(), At(b.entity())), &b.entity());
    EXPECT_EQ(c.clicks, 2);
}

TEST_F(PointerTest, ToggleFlipsOnClickUnlessLocked) {
    Entity& e = Widget("toggle", {0.5f, 0.5f}, {60, 60});
    auto& toggle = e.AddComponent<UIToggle>();
    // While shown, the check covers the toggle's centre. The first tap meets the toggle, as the
    // check is still hidden; the second lands on the check and must not flip the locked toggle
    // through it.
    Entity& check = Widget("check", {0.5f, 0.5f}, {40, 40}, &e);
    toggle.graphic = check.GetComponent<UIImage>();
    std::vector<bool> changes;
    auto sub = toggle.changedEvent.Subscribe([&](bool on) { changes.push_back(on); });
    Step();
    EXPECT_FALSE(toggle.graphic->enabled());
    Tap(1, At(e));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic->enabled());
    toggle.interactable = false;
    Tap(1, At(e));
    toggle.SetIsOn(false, /*notify=*/false);
    // One entry, from the first tap: neither the locked tap nor the silent SetIsOn reported a
    // change.
    EXPECT_EQ(changes, std::vector<bool>{true});
    sub.Reset();
}

TEST_F(PointerTest, WidgetsGoingAwayMidPressLeaveNothingStuck) {
    UIButton& b = Button("b", {0.5f, 0.5f}, {100, 100});
    Counts c(b);
    Devices::PointerDown(1, At(b.entity()));
    Step();
    b.entity().SetActive(false);  // the control group hides the button under the finger
    // No Step has run since SetActive, so hiding a held button must release it at once. The later
    // lift then must not turn into a click.
    EXPECT_EQ(c.released, 1);
    Devices::PointerUp(1, At(b.entity()));
    Step();
    EXPECT_EQ(c.clicks, 0);

    b.entity().SetActive(true);
    Devices::PointerDown(2, At(b.entity()));
    Step();
    // After this only c is read: b refers to a button that is going away.
    b.entity().Destroy();
    Step();
    Devices::PointerMove(2, {0, 0});
    Devices::PointerUp(2, {0, 0});
    Step();  // the widget is gone: nothing to report to, and no crash
    EXPECT_EQ(c.clicks, 0);
}
