/*
 * Drives the focus with keys, gamepad buttons and pointer taps sent through Devices, then checks
 * which widget UIFocus names and how often each button clicked. Input takes effect only when a
 * frame is stepped, so the tests send it, step, and then look. The focus is reached through static
 * calls and is shared by all canvases, which is what lets the window tests follow it from one
 * canvas to another and back.
 */
#include <string>
#include <vector>

#include "platform/graphics/ui/layout_group.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_toggle.h"
#include "ui_fixture.h"

using namespace eng;

namespace {

// Counts the back presses that reach it. With wants set to false it declines them, so a test can
// see where the press goes instead.
class Cancel : public Component, public ICancelHandler {
  public:
    int calls = 0;
    bool wants = true;
    void OnCancel() override { ++calls; }
    bool WantsCancel() const override { return wants; }
};

// The id under which the pad is both connected and pressed; the two must match for the presses to
// come from the connected pad.
constexpr int kPad = 7;

class FocusTest : public UITest {
  protected:
    // Makes a 100 x 60 button that can take the focus and counts its clicks under its entity. The
    // count starts at 0 so that a button never clicked has an entry too.
    UIFocusable& Focusable(const char* name, Vec2 anchor, Entity* parent = nullptr) {
        UIButton& b = Button(name, anchor, {100, 60}, parent);
        clicks[&b.entity()] = 0;
        subs.push_back(b.clickEvent.Subscribe([this, e = &b.entity()] { ++clicks[e]; }));
        return b.entity().AddComponent<UIFocusable>();
    }
    // A canvas of its own over the first one, as a window opened on top.
    Entity& Window(int sortOrder) {
        // The root has no parent, so hiding or destroying the window leaves the first canvas
        // alone.
        Entity& root = scene().CreateEntity("Window");
        root.AddComponent<Canvas>().sortOrder = sortOrder;
        return root;
    }
    // Both edges go in before the one frame, so the key is never held across frames and cannot
    // start repeating.
    void Press(Key key) {
        Devices::KeyDown(key);
        Devices::KeyUp(key);
        Step();
    }
    void Press(GamepadButton button) {
        Devices::PadButton(kPad, button, true);
        Devices::PadButton(kPad, button, false);
        Step();
    }
    // Gives the name rather than the pointer, so a failed check prints which widget had the focus,
    // and "none" stands for no focus at all.
    static std::string Focused() {
        UIFocusable* f = UIFocus::Current();
        return f ? f->entity().name : "none";
    }

    std::map<Entity*, int> clicks;
    std::vector<Subscription> subs;
};

TEST_F(FocusTest, ArrowsAndDpadWalkAGridToItsNearestNeighbourWithoutWrapping) {
    // a b c
    // d e f
    // g h i
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    std::map<std::string, UIFocusable*> grid;
    // Anchors count upwards, so the first row has the largest y. For "f", i is 5: column 2 gives x
    // = 0.75 and row 1 gives y = 0.5.
    for (int i = 0; i < 9; ++i)
        grid[names[i]] = &Focusable(names[i], {0.25f + 0.25f * (i % 3), 0.75f - 0.25f * (i / 3)});
    Devices::PadConnected(kPad);
    Step();

    struct Case {
        const char* from;
        Key key;
        GamepadButton pad;
        const char* to;
    };
    const Case cases[] = {
        {"e", Key::Up, GamepadButton::DpadUp, "b"},
        {"e", Key::Down, GamepadButton::DpadDown, "h"},
        {"e", Key::Left, GamepadButton::DpadLeft, "d"},
        {"e", Key::Right, GamepadButton::DpadRight, "f"},
        {"a", Key::Down, GamepadButton::DpadDown, "d"},
        {"c", Key::Right, GamepadButton::DpadRight, "c"},  // the edge: no wrap-around
        {"a", Key::Up, GamepadButton::DpadUp, "a"},
        {"i", Key::Left, GamepadButton::DpadLeft, "h"},
    };
    for (const Case& c : cases) {
        UIFocus::Set(grid[c.from]);
        Press(c.key);
        EXPECT_EQ(Focused(), c.to) << "key from " << c.from;
        // The key has already moved the focus, so it goes back first. Otherwise a dead d-pad would
        // pass: after Down from "e" the focus would simply still be on "h".
        UIFocus::Set(grid[c.from]);
        Press(c.pad);
        EXPECT_EQ(Focused(), c.to) << "d-pad from " << c.from;
    }
}

TEST_F(FocusTest, HeldArrowRepeatsAfterAPauseUntilReleased) {
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    std::vector<UIFocusable*> row;
    for (int i = 0; i < 6; ++i) row.push_back(&Focusable(names[i], {0.1f + 0.15f * i, 0.5f}));
    Step();
    UIFocus::Set(row[0]);
    // Checked half-way between repeats: 0.4 s after the press, then every 0.1 s.
    Devices::KeyDown(Key::Right);
    // The checks fall after 12, 28 and 34 frames, at about 0.2, 0.47 and 0.57 s: before the first
    // repeat at 0.4 s, between it and the second at 0.5 s, and before the third at 0.6 s.
    Step(12);  // 0.2 s held: the press moved once
    EXPECT_EQ(Focused(), "b");
    Step(16);  // 0.45 s
    EXPECT_EQ(Focused(), "c");
    Step(6);  // 0.55 s
    EXPECT_EQ(Focused(), "d");
    Devices::KeyUp(Key::Right);
    // Half a second is time for several repeats, and "e" and "f" are still free to the right, so a
    // repeat that outlived the release would show.
    Step(30);
    EXPECT_EQ(Focused(), "d");
}

TEST_F(FocusTest, FirstPressOnlyShowsTheDefaultWidget) {
    Focusable("first", {0.5f, 0.8f});
    UIFocusable& play = Focusable("play", {0.5f, 0.5f});
    // The default is the middle button, so landing on it cannot be mistaken for taking the first
    // or the last.
    play.isDefault = true;
    Focusable("last", {0.5f, 0.2f});
    Step();
    EXPECT_EQ(Focused(), "none");
    Press(Key::Down);
    EXPECT_EQ(Focused(), "play");
    Press(Key::Down);
    EXPECT_EQ(Focused(), "last");

    // Without a default the first in tree order takes it; a submit shows it without clicking.
    UIFocus::Clear();
    play.isDefault = false;
    Press(Key::Enter);
    EXPECT_EQ(Focused(), "first");
    // Neither the former default nor the button that has just taken the focus was clicked by
    // Enter.
    EXPECT_EQ(clicks[&play.entity()] + clicks[&UIFocus::Current()->entity()], 0);
}

TEST_F(FocusTest, ColumnPrefersItsOwnLineAndTakesExplicitNeighbours) {
    // A column of uneven buttons laid out top-down, and a button between its first two rows.
    Entity& column = scene().CreateEntity("column", canvasEntity);
    auto& rect = column.AddComponent<UIRect>();
    rect.anchorMin = rect.anchorMax = {0.3f, 0.5f};
    rect.sizeDelta = {300, 500};
    column.AddComponent<VerticalLayoutGroup>().spacing = 100;
    UIFocusable& top = Focusable("top", {}, &column);
    UIFocusable& wide = Focusable("wide", {}, &column);
    // Three times as wide as its neighbours, so the rows share a line but not their edges.
    wide.entity().GetComponent<UIRect>()->sizeDelta = {300, 60};
    UIFocusable& bottom = Focusable("bottom", {}, &column);
    // Nearer to "top" than "wide" is, but off the column's line.
    Focusable("side", {0.3125f, 0.722f});
    Step();

    UIFocus::Set(&top);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "wide");
    Press(Key::Down);
    EXPECT_EQ(Focused(), "bottom");
    Press(Key::Down);
    // Without an explicit neighbour the end of the column holds the focus; the link set below
    // changes just that.
    EXPECT_EQ(Focused(), "bottom");
    UIFocus::Set(&top);
    Press(Key::Right);
    EXPECT_EQ(Focused(), "side");

    bottom.down = &top;  // the menu wraps
    UIFocus::Set(&bottom);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "top");
}

TEST_F(FocusTest, SkipsWidgetsAPlayerCouldNotUse) {
    UIFocusable& start = Focusable("start", {0.1f, 0.5f});
    start.isDefault = true;
    // Each of these five is out of use for a different reason: locked, inactive, fully
    // transparent, scaled to nothing, or its focusable switched off. All lie on the line between
    // "start" and "reachable", so a missing check would stop the focus on one of them.
    Focusable("locked", {0.25f, 0.5f}).GetComponent<UIButton>()->interactable = false;
    Focusable("hidden", {0.4f, 0.5f}).entity().SetActive(false);
    Focusable("faded", {0.55f, 0.5f}).entity().AddComponent<UIGroup>().alpha = 0;
    Focusable("shrunk", {0.7f, 0.5f}).entity().localScale = {0, 0};
    Focusable("unmarked", {0.75f, 0.5f}).SetEnabled(false);
    UIFocusable& reachable = Focusable("reachable", {0.9f, 0.5f});
    Step();

    UIFocus::Set(&start);
    Press(Key::Right);
    EXPECT_EQ(Focused(), "reachable");

    // The focused widget going away hands the focus to its canvas's default.
    reachable.entity().SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "start");
}

TEST_F(FocusTest, WindowOnTopTakesTheFocusAndGivesItBackOnClose) {
    Focusable("play", {0.5f, 0.7f});
    UIFocusable& settings = Focusable("settings", {0.5f, 0.3f});
    Entity& window = Window(10);
    Focusable("ok", {0.4f, 0.5f}, &window);
    UIFocusable& cancel = Focusable("cancel", {0.6f, 0.5f}, &window);
    cancel.isDefault = true;
    // Hidden before the first frame, so the window's opening is first seen after "settings" has
    // the focus.
    window.SetActive(false);
    Step();

    UIFocus::Set(&settings);
    window.SetActive(true);
    Step();
    EXPECT_EQ(Focused(), "cancel");
    Press(Key::Left);
    EXPECT_EQ(Focused(), "ok");
    Press(Key::Down);  // nothing below in the window: the screen behind is out of reach
    EXPECT_EQ(Focused(), "ok");

    window.SetActive(false);
    Step();
    // "play" comes first in the tree, so landing on "settings" shows that the earlier focus was
    // remembered and not chosen afresh.
    EXPECT_EQ(Focused(), "settings");

    // A window destroyed rather than hidden gives the focus back too.
    window.SetActive(true);
    Step();
    EXPECT_EQ(Focused(), "cancel");
    window.Destroy();
    Step(2);
    EXPECT_EQ(Focused(), "settings");
}

TEST_F(FocusTest, WindowOpeningLeavesAMouseUserWithoutAHighlight) {
    Focusable("play", {0.5f, 0.5f});
    Entity& window = Window(10);
    Focusable("ok", {0.5f, 0.5f}, &window);
    Step(2);
    // Unlike in the test above, nothing had the focus when the window appeared, so its opening
    // gives it to nothing. The first key press then picks from the window, though "play" lies at
    // the same spot behind it.
    EXPECT_EQ(Focused(), "none");
    Press(Key::Up);
    EXPECT_EQ(Focused(), "ok");
}

TEST_F(FocusTest, SubmitPressesAndClicksAsAFingerWould) {
    UIFocusable& play = Focusable("play", {0.5f, 0.5f});
    UIButton& button = *play.GetComponent<UIButton>();
    Devices::PadConnected(kPad);
    Step();
    UIFocus::Set(&play);

    // Sends one edge at a time, unlike Press, so a frame can run while the button is held down.
    struct Source {
        const char* name;
        std::function<void(bool)> send;
    };
    const Source sources[] = {
        {"Enter",
         [](bool down) { down ? Devices::KeyDown(Key::Enter) : Devices::KeyUp(Key::Enter); }},
        {"Space",
         [](bool down) { down ? Devices::KeyDown(Key::Space) : Devices::KeyUp(Key::Space); }},
        {"pad south", [](bool down) { Devices::PadButton(kPad, GamepadButton::South, down); }},
    };
    int expected = 0;
    for (const Source& s : sources) {
        s.send(true);
        Step();
        EXPECT_TRUE(button.IsPressed()) << s.name;
        // The button is pressed and focused at once, so its tint is the product of both colours.
        EXPECT_EQ(button.targetGraphic->tint, button.pressedColor * play.focusedTint) << s.name;
        EXPECT_EQ(clicks[&button.entity()], expected) << s.name << ": clicks on release";
        s.send(false);
        Step();
        EXPECT_FALSE(button.IsPressed()) << s.name;
        // The count runs on across the sources: 1, 2, then 3 after the pad, and the overlapping
        // keys below bring it to 4.
        EXPECT_EQ(clicks[&button.entity()], ++expected) << s.name;
    }

    // A second submit key while the first is held is the same press, not a second click.
    Devices::KeyDown(Key::Enter);
    Devices::KeyDown(Key::Space);
    Devices::KeyUp(Key::Space);
    Devices::KeyUp(Key::Enter);
    Step();
    EXPECT_EQ(clicks[&button.entity()], ++expected);

    // Toggles flip by the same press.
    Entity& t = Widget("toggle", {0.5f, 0.2f}, {60, 60});
    auto& toggle = t.AddComponent<UIToggle>();
    // Made focusable by hand, since Focusable() would add a button.
    UIFocus::Set(&t.AddComponent<UIFocusable>());
    Press(Key::Space);
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(FocusTest, PressEndsWithoutAClickWhenTheFocusLeavesOrTheButtonLocks) {
    UIFocusable& a = Focusable("a", {0.3f, 0.5f});
    Focusable("b", {0.7f, 0.5f});
    Step();
    UIFocus::Set(&a);
    UIButton& button = *a.GetComponent<UIButton>();

    // All three edges fall in one frame: the focus moves away while Enter is down, so its release
    // finds no press left to turn into a click.
    Devices::KeyDown(Key::Enter);
    Devices::KeyDown(Key::Right);
    Devices::KeyUp(Key::Enter);
    Step();
    EXPECT_EQ(Focused(), "b");
    EXPECT_FALSE(button.IsPressed());  // released, not stuck
    EXPECT_EQ(clicks[&button.entity()], 0);

    UIFocus::Set(&a);
    Devices::KeyDown(Key::Enter);
    Step();
    // Here the press has already been seen by a frame; the lock comes before the release, which
    // must then end the press without a click.
    button.interactable = false;
    Devices::KeyUp(Key::Enter);
    Step();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks[&button.entity()], 0);
}

TEST_F(FocusTest, BackReachesTheNearestCancelHandlerElseTheTopCanvas) {
    auto& screenBack = canvasEntity->AddComponent<Cancel>();
    UIFocusable& play = Focusable("play", {0.5f, 0.5f});
    Entity& window = Window(10);
    Entity& panel = scene().CreateEntity("panel", &window);
    panel.AddComponent<UIRect>().Stretch();
    // The handler sits on the panel between the window's root and "ok", so a back press from "ok"
    // has to look above the focused widget to find it.
    auto& windowBack = panel.AddComponent<Cancel>();
    UIFocusable& ok = Focusable("ok", {0.5f, 0.5f}, &panel);
    Devices::PadConnected(kPad);
    Step();

    Press(Key::Escape);  // nothing focused: the topmost canvas holding a handler
    EXPECT_EQ(windowBack.calls, 1);
    UIFocus::Set(&ok);
    Press(GamepadButton::East);
    EXPECT_EQ(windowBack.calls, 2);

    window.SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "play");
    Press(Key::Escape);
    EXPECT_EQ(screenBack.calls, 1);
    EXPECT_EQ(windowBack.calls, 2);
    EXPECT_EQ(clicks[&play.entity()] + clicks[&ok.entity()], 0);

    // A window whose handler sits on its always-active root, with nothing shown, declines:
    // the back goes on to the screen below.
    Entity& hidden = Window(20);
    auto& hiddenBack = hidden.AddComponent<Cancel>();
    hiddenBack.wants = false;
    // With the focus cleared, the search starts from the topmost canvas, which is now the one at
    // 20 whose handler declines.
    UIFocus::Clear();
    Step();
    Press(Key::Escape);
    EXPECT_EQ(hiddenBack.calls, 0);
    EXPECT_EQ(screenBack.calls, 2);
}

TEST_F(FocusTest, PointerPressMovesTheFocusAndItsHighlight) {
    UIFocusable& a = Focusable("a", {0.3f, 0.5f});
    UIFocusable& b = Focusable("b", {0.7f, 0.5f});
    Entity& frame = Widget("frame", {0.5f, 0.5f}, {110, 70}, &b.entity());
    // The frame is a child of the button and larger than it, so as a raycast target it could catch
    // the tap meant for the button.
    frame.GetComponent<UIImage>()->raycastTarget = false;
    b.frame = frame.GetComponent<UIImage>();
    std::vector<bool> changes;
    // Keeps every change in order, so a doubled or missing event shows in the list compared below.
    subs.push_back(b.focusChangedEvent.Subscribe([&](bool on) { changes.push_back(on); }));
    Step();
    EXPECT_FALSE(b.frame->enabled());
    UIFocus::Set(&a);
    Step();

    Tap(kMouseFinger, b.GetComponent<UIRect>()->ScreenBounds().Center());
    EXPECT_EQ(Focused(), "b");
    EXPECT_TRUE(b.frame->enabled());
    EXPECT_EQ(b.GetComponent<UIImage>()->tint, b.focusedTint);
    EXPECT_EQ(a.GetComponent<UIImage>()->tint, Color::White());
    EXPECT_EQ(clicks[&b.entity()], 1);
    Press(Key::Enter);  // one click from each path, none doubled
    EXPECT_EQ(clicks[&b.entity()], 2);

    Press(Key::Left);
    EXPECT_FALSE(b.frame->enabled());
    // One gain from the tap and one loss from the arrow key; pressing Enter in between changed
    // nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // A press on a locked button leaves the focus where it was.
    b.GetComponent<UIButton>()->interactable = false;
    Tap(1, b.GetComponent<UIRect>()->ScreenBounds().Center());
    EXPECT_EQ(Focused(), "a");
}

}  // namespace
