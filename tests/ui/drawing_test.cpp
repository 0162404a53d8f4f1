#include "platform/graphics/ui/ui_label.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"
#include "ui_fixture.h"

using namespace eng;

using UIDrawingTest = UITest;

TEST_F(UIDrawingTest, CanvasDrawsItsTreeInOrderOnItsLayerInScreenPixels) {
    canvas->sortOrder = 7;
    Entity& back = Widget("back", {0.5f, 0.5f}, {200, 100});
    back.GetComponent<UIImage>()->color = Color::Hex(0x336699);
    Entity& label = scene().CreateEntity("label", &back);
    label.AddComponent<UIRect>().Stretch();
    auto& text = label.AddComponent<UILabel>();
    text.text = "3<sprite=1>";
    text.style.sizePx = 30;
    Entity& hidden = Widget("hidden", {0.5f, 0.5f}, {10, 10});
    hidden.SetActive(false);
    Screen::width = 2560;  // twice the reference both ways: everything doubles
    Screen::height = 1440;

    DrawList list;
    canvas->Collect(list);
    ASSERT_EQ(list.commands().size(), 2u);
    const DrawCommand& rect = list.commands()[0];
    EXPECT_EQ(rect.kind, DrawCommand::Kind::Rect);
    EXPECT_EQ(rect.space, Space::Screen);
    EXPECT_EQ(rect.layer, 7);
    EXPECT_EQ(rect.color, Color::Hex(0x336699));
    // The unit square lands on the widget: centre (1280, 720), 400 x 200 pixels.
    EXPECT_EQ(rect.transform.Point({-0.5f, 0.5f}), Vec2(1080, 620));
    EXPECT_EQ(rect.transform.Point({0.5f, -0.5f}), Vec2(1480, 820));
    const DrawCommand& t = list.commands()[1];
    EXPECT_EQ(t.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(t.text, "3<sprite=1>");
    EXPECT_FLOAT_EQ(t.style.sizePx, 60);
    EXPECT_FLOAT_EQ(t.box.x, 1080);
    EXPECT_FLOAT_EQ(t.box.y, 620);
    EXPECT_FLOAT_EQ(t.box.w, 400);
}

TEST_F(UIDrawingTest, FillsSlicesAndButtonLooks) {
    Sprite pressed{"pressed"}, panel{"panel", 1, 0, 0, 32, 32};
    panel.borderLeft = panel.borderRight = panel.borderTop = panel.borderBottom = 8;
    UIButton& b = Button("b", {0.5f, 0.5f}, {200, 50});
    b.pressedSprite = &pressed;
    UIImage& img = *b.GetComponent<UIImage>();
    img.sprite = &panel;
    img.type = UIImage::Type::Sliced;

    Devices::PointerDown(1, b.GetComponent<UIRect>()->ScreenBounds().Center());
    Step();
    EXPECT_EQ(img.ActiveSprite(), &pressed);
    EXPECT_EQ(img.tint, b.pressedColor);
    Devices::PointerUp(1, {0, 0});
    Step();
    EXPECT_EQ(img.ActiveSprite(), &panel);

    DrawList list;
    canvas->Collect(list);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& sliced = list.commands()[0];
    EXPECT_EQ(sliced.mode, DrawCommand::Mode::Sliced);
    // 200 x 50 canvas units at 16 sprite pixels per unit: 12.5 x 3.125 sprite units, each
    // drawn 16 pixels wide, so the 8-pixel borders stay 8 pixels.
    EXPECT_FLOAT_EQ(sliced.drawSize.x, 12.5f);
    EXPECT_FLOAT_EQ(sliced.transform.a, 16);

    img.sprite = nullptr;
    img.type = UIImage::Type::Filled;
    img.fillAmount = 0.25f;
    list.Clear();
    canvas->Collect(list);
    ASSERT_EQ(list.commands().size(), 1u);
    // A plain bar a quarter full: 50 units wide from the left edge at x = 540.
    EXPECT_EQ(list.commands()[0].kind, DrawCommand::Kind::Rect);
    EXPECT_FLOAT_EQ(list.commands()[0].transform.Point({-0.5f, 0}).x, 540);
    EXPECT_FLOAT_EQ(list.commands()[0].transform.Point({0.5f, 0}).x, 590);
    img.fillMethod = DrawCommand::FillMethod::Radial360;
    img.fillAmount = 0;  // an empty timer draws nothing
    list.Clear();
    canvas->Collect(list);
    EXPECT_TRUE(list.commands().empty());
}

// The player's text size grows a label as far as its rectangle allows, never below the
// authored size; the headless measure counts 0.55 of the size per glyph, 1.2 a line.
TEST_F(UIDrawingTest, TextSizeGrowsLabelsAsFarAsTheirRectangleHolds) {
    struct Case {
        const char* text;
        Vec2 box;
        bool wrap;
        float expectedPx;
    };
    const std::vector<Case> cases = {
        // Grown text keeps 8 % of its box clear, and its number of lines.
        {"Play", {400, 100}, true, 45},        // room for all of 150 %
        {"Settings", {220, 100}, false, 45},   // 8 x 0.55 x 45 = 198 of 202: just fits
        {"Settings!", {220, 100}, false, 41},  // 150 % would be 223 wide: as much as fits
        {"Much too long for its box", {100, 40}, false, 30},  // overflows already: as authored
        // 16 glyphs wrap to two lines at 30 px; at 150 % they would take three, which the box
        // holds but the layout never planned for: they grow only while two lines hold them.
        {"Two lines of it!", {150, 200}, true, 31},
    };
    Settings::Instance().SetInt(stored::kTextSize, 2);
    for (const Case& c : cases) {
        Entity& e = Widget(c.text, {0.5f, 0.5f}, c.box);
        auto& label = e.AddComponent<UILabel>();
        label.text = c.text;
        label.style.sizePx = 30;
        label.style.wrap = c.wrap;
        DrawList list;
        canvas->Collect(list);
        float drawn = 0;
        for (const DrawCommand& d : list.commands())
            if (d.text == c.text) drawn = d.style.sizePx;
        EXPECT_NEAR(drawn, c.expectedPx, 1.0f) << c.text;
        e.Destroy();
        Step();
    }
}
