// A touch button's stored layout: recorded whole the first time, followed every frame, and
// always shown where a finger can reach it, whatever was stored and whatever the window's
// shape. And its handle on the set-up screen: drags, bounds, reset, and the first-run seed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "controls/control_position_button.h"
#include "controls/input_button_customizable_pos.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/log.h"
#include "platform/stored_keys.h"
#include "platform/time.h"
#include "support/harness.h"

namespace cd {
namespace {

using eng::Vec2;

constexpr Vec2 kAuthoredAt{110, 130};  // from the bottom left corner
constexpr Vec2 kAuthoredSize{170, 170};

class ButtonLayoutTest : public testing_support::Harness {
  protected:
    ButtonLayoutTest() {
        data.key = "test_jump_";
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
        });
    }

    // A screen canvas (laid out for 1280 x 720, grown to the window) holding one rectangle
    // of the authored size at `at` from its `anchor`.
    static eng::Entity& OnScreen(eng::Entity& root, const char* name, Vec2 anchor, Vec2 at) {
        root.AddComponent<eng::Canvas>().scaleMode = eng::Canvas::ScaleMode::Expand;
        eng::Entity& e = root.AddChild(name);
        auto& rect = e.AddComponent<eng::UIRect>();
        rect.SetAnchors(anchor, anchor);
        rect.anchoredPosition = at;
        rect.sizeDelta = kAuthoredSize;
        return e;
    }

    // A button in the bottom left corner, as a match lays it out.
    eng::UIRect& AddButton(CustomizedInputButtonData& d, Vec2 anchor = {0, 0},
                           Vec2 at = kAuthoredAt) {
        eng::UIRect* made = nullptr;
        scene().Instantiate(
            [&](eng::Entity& root) {
                eng::Entity& button = OnScreen(root, "button", anchor, at);
                button.AddComponent<InputButtonCustomizablePos>().dataRef = &d;
                made = button.GetComponent<eng::UIRect>();
            },
            "Touch");
        return *made;
    }

    // The button on screen, in window pixels, lies inside the window and is not too small.
    static void ExpectReachable(const eng::UIRect& rect) {
        const eng::Rect px = rect.ScreenBounds();
        EXPECT_GE(px.x, -0.5f);
        EXPECT_GE(px.y, -0.5f);
        EXPECT_LE(px.x + px.w, eng::Screen::width + 0.5f);
        EXPECT_LE(px.y + px.h, eng::Screen::height + 0.5f);
        EXPECT_GE(px.w, 47.5f) << "a fingertip, 48 px without a known density";
        EXPECT_GE(px.h, 47.5f);
    }

    CustomizedInputButtonData data;
    std::vector<std::string> warnings;
};

TEST_F(ButtonLayoutTest, TheFirstRunRecordsTheAuthoredLayoutAsOneRecord) {
    UseSettingsOnDisk();
    eng::Settings::Instance().SetInt("unrelated", 1);  // the file exists: changes go to the journal
    AddButton(data);
    EXPECT_TRUE(data.IsCustom());
    EXPECT_EQ(data.position(), kAuthoredAt);
    EXPECT_EQ(data.ogPosition(), kAuthoredAt);
    EXPECT_EQ(data.size(), kAuthoredSize);
    EXPECT_EQ(data.ogSize(), kAuthoredSize);
    // One journal line holds all nine keys, so a kill keeps the record whole or not at all.
    std::ifstream journal(dataDir() / "settings.json.journal");
    std::vector<std::string> lines;
    for (std::string line; std::getline(journal, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    for (const std::string& key : {data.isCustomKey(), data.positionXKey(), data.positionYKey(),
                                   data.ogPositionXKey(), data.ogPositionYKey(), data.sizeXKey(),
                                   data.sizeYKey(), data.ogSizeXKey(), data.ogSizeYKey()})
        EXPECT_NE(lines[0].find('"' + key + '"'), std::string::npos) << key;
    // The placeholder key of an asset nobody named still makes distinct keys.
    EXPECT_EQ(CustomizedInputButtonData{}.positionXKey(), "FILL IT IN!position_x");
}

TEST_F(ButtonLayoutTest, AStoredEditShowsOnTheNextFrameAndAResetRestoresIt) {
    eng::UIRect& rect = AddButton(data);
    Step();
    data.CustomizePosition({300, 200});
    data.CustomizeSize({90, 120});
    Step();
    EXPECT_EQ(rect.anchoredPosition, Vec2(300, 200));
    EXPECT_EQ(rect.sizeDelta, Vec2(90, 120));
    data.Reset();
    Step();
    EXPECT_EQ(rect.anchoredPosition, kAuthoredAt);
    EXPECT_EQ(rect.sizeDelta, kAuthoredSize);
    EXPECT_TRUE(data.IsCustom());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ButtonLayoutTest, StoredLayoutsOutOfReachAreShownInsideWithOneWarning) {
    struct Case {
        const char* name;
        Vec2 at, size;
    };
    const Case cases[] = {
        {"negative size", kAuthoredAt, {-50, -80}},
        {"shrunk to nothing", kAuthoredAt, {0, 0}},
        {"huge", kAuthoredAt, {1e30f, 1e30f}},
        {"off the left and the bottom", {-900, -600}, kAuthoredSize},
        {"far off the top right", {1e9f, 1e9f}, kAuthoredSize},
    };
    eng::UIRect& rect = AddButton(data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        data.CustomizePosition(c.at);
        data.CustomizeSize(c.size);
        Step(3);
        ExpectReachable(rect);
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_EQ(data.position(), c.at) << "the store keeps what the player left";
    }
}

// Positions are offsets from the button's own corner in canvas units, and the canvas always
// holds the 1280 x 720 reference area: what fits there fits in every shape.
TEST_F(ButtonLayoutTest, ALayoutStoredInOneWindowShapeIsReachableInAnother) {
    CustomizedInputButtonData right;
    right.key = "test_right_";
    eng::UIRect& left = AddButton(data);
    eng::UIRect& mirrored = AddButton(right, {1, 0}, {-kAuthoredAt.x, kAuthoredAt.y});
    // At 1280 x 720: one in the far top right, the other large and in the top left.
    data.CustomizePosition({1280 - 60, 720 - 60});
    data.CustomizeSize({120, 120});
    right.CustomizePosition({-1280 + 200, 720 - 200});
    right.CustomizeSize({400, 400});
    for (auto [w, h] : {std::pair{1280, 720}, {2400, 1080}, {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        eng::Screen::width = w;
        eng::Screen::height = h;
        warnings.clear();
        Step();
        ExpectReachable(left);
        ExpectReachable(mirrored);
        EXPECT_TRUE(warnings.empty()) << "nothing needed bringing in";
    }
    // Placed at the far right of a wide window, the button comes in on a tall one, and goes
    // back where it was once the window is wide again.
    data.CustomizePosition({1600 - 60, 100});
    Step();
    eng::Screen::width = 1080;
    eng::Screen::height = 2340;
    Step();
    ExpectReachable(left);
    eng::Screen::width = 2400;
    eng::Screen::height = 1080;
    Step();
    EXPECT_EQ(left.anchoredPosition, Vec2(1600 - 60, 100));
}

// The set-up screen's handle for the same stored layout.
class ControlPositionButtonTest : public ButtonLayoutTest {
  protected:
    ControlPositionButton& AddHandle(CustomizedInputButtonData& d) {
        ControlPositionButton* made = nullptr;
        scene().Instantiate(
            [&](eng::Entity& root) {
                eng::Entity& e = OnScreen(root, "handle", {0, 0}, kAuthoredAt);
                e.AddComponent<eng::UIImage>();
                eng::Entity& grip = e.AddChild("grip");
                auto& gripRect = grip.AddComponent<eng::UIRect>();
                gripRect.SetAnchors({1, 1}, {1, 1});
                gripRect.sizeDelta = {44, 44};
                grip.AddComponent<eng::UIImage>();
                made = &e.AddComponent<ControlPositionButton>();
                made->dataRef = &d;
                made->positionTrigger = &e.AddComponent<DragArea>();
                made->sizeTrigger = &grip.AddComponent<DragArea>();
                made->resetClickEvent = &resetClick;
            },
            "SetupControls");
        Step();
        return *made;
    }

    // A finger pressed at `from` (window pixels) and moved by `by`, one report a frame.
    void Drag(Vec2 from, Vec2 by, int reports = 1) {
        eng::Devices::PointerDown(1, from);
        Step();
        for (int i = 0; i < reports; ++i) {
            from += by;
            eng::Devices::PointerMove(1, from);
            Step();
        }
        eng::Devices::PointerUp(1, from);
        Step();
    }

    static Vec2 CentreOf(const eng::UIRect& r) {
        const eng::Rect px = r.ScreenBounds();
        return {px.x + px.w / 2, px.y + px.h / 2};
    }

    eng::Event<> resetClick;
};

TEST_F(ControlPositionButtonTest, DragsMoveAndResizeAtTenTimesTheRealFrameTimeEvenPaused) {
    ControlPositionButton& handle = AddHandle(data);
    eng::Time::timeScale = 0;  // a paused game: the drag counts real time
    Drag(CentreOf(*handle.rect), {60, 0});
    EXPECT_NEAR(data.positionX(), kAuthoredAt.x + 10, 1e-3f);
    EXPECT_NEAR(data.positionY(), kAuthoredAt.y, 1e-3f);
    eng::UIRect& grip = *handle.sizeTrigger->GetComponent<eng::UIRect>();
    Drag(CentreOf(grip), {0, -60});  // upwards on the screen
    EXPECT_NEAR(data.sizeY(), kAuthoredSize.y + 10, 1e-3f);
    EXPECT_EQ(handle.rect->anchoredPosition, data.position());
    EXPECT_EQ(handle.rect->sizeDelta, data.size());
}

TEST_F(ControlPositionButtonTest, NoDragTakesAHandleOffTheScreenOrBelowAFingertip) {
    ControlPositionButton& handle = AddHandle(data);
    Drag(CentreOf(*handle.rect), {-600, 600}, 20);  // far off the bottom left
    ExpectReachable(*handle.rect);
    eng::UIRect& grip = *handle.sizeTrigger->GetComponent<eng::UIRect>();
    Drag(CentreOf(grip), {-600, 600}, 20);  // shrunk far past nothing
    ExpectReachable(*handle.rect);
    EXPECT_GE(data.sizeX(), 48);
    Drag(CentreOf(grip), {600, -600}, 40);  // grown far past the screen
    ExpectReachable(*handle.rect);
    EXPECT_LE(data.sizeY(), 720);
    // What is stored is what is shown, so the match shows it there too.
    EXPECT_EQ(handle.rect->anchoredPosition, data.position());
    EXPECT_EQ(handle.rect->sizeDelta, data.size());
}

// The set-up screen opened before any match has recorded the layouts.
TEST_F(ControlPositionButtonTest, AFirstOpenSeedsTheAuthoredLayoutAndResetPutsEveryHandleBack) {
    CustomizedInputButtonData other;
    other.key = "test_other_";
    ControlPositionButton& a = AddHandle(data);
    ControlPositionButton& b = AddHandle(other);
    EXPECT_EQ(data.ogPosition(), kAuthoredAt) << "not the store's (0, 0)";
    EXPECT_EQ(data.ogSize(), kAuthoredSize) << "not the store's 40 x 40";
    eng::PointerEventData drag;
    drag.delta = {-200, 100};
    a.ON_DRAG_POSITION(drag);
    b.ON_DRAG_SIZE(drag);
    ASSERT_NE(data.position(), kAuthoredAt);
    ASSERT_NE(other.size(), kAuthoredSize);

    resetClick.Raise();
    for (const ControlPositionButton* h : {&a, &b}) {
        EXPECT_EQ(h->rect->anchoredPosition, kAuthoredAt);
        EXPECT_EQ(h->rect->sizeDelta, kAuthoredSize);
        EXPECT_EQ(h->dataRef->position(), kAuthoredAt);
        EXPECT_EQ(h->dataRef->size(), kAuthoredSize);
        EXPECT_TRUE(h->dataRef->IsCustom());
    }
}

}  // namespace
}  // namespace cd
