/*
 * Checks how canvas scale, anchors, pivots and layout groups turn into rectangles on the window.
 * Each test sets the window or canvas, adds widgets through the fixture, and compares ScreenBounds
 * with numbers worked out by hand. Anchors and offsets count y upwards from the bottom, while
 * ScreenBounds counts it downwards from the top, so expected values are often flipped by the
 * window's height. Sizes are in canvas units, which equal pixels at 1280x720.
 */
#include <cmath>
#include <string>

#include "platform/graphics/ui/layout_group.h"
#include "ui_fixture.h"

using namespace eng;

using LayoutTest = UITest;

namespace {
// Compares field by field, so a failure says which of position or size is off; the tolerance
// absorbs float rounding.
void ExpectRect(const Rect& r, Rect want, float tol = 0.01f) {
    EXPECT_NEAR(r.x, want.x, tol);
    EXPECT_NEAR(r.y, want.y, tol);
    EXPECT_NEAR(r.w, want.w, tol);
    EXPECT_NEAR(r.h, want.h, tol);
}
}  // namespace

struct Aspect {
    int w, h;
    // 0 follows the width ratio, 1 the height ratio, and values between blend them geometrically:
    // for 2400x1080 the ratios are 1.875 and 1.5, and 0.5 gives the root of their product,
    // 1.677051.
    float match;
    float scale;  // expected window pixels per canvas unit, reference 1280x720
};

class CanvasAspectTest : public UITest, public ::testing::WithParamInterface<Aspect> {};

TEST_P(CanvasAspectTest, CornerWidgetsStayInTheirCornersAndStretchFills) {
    const Aspect a = GetParam();
    Screen::width = a.w;
    Screen::height = a.h;
    canvas->matchWidthOrHeight = a.match;
    EXPECT_NEAR(canvas->ScaleFactor(), a.scale, 1e-3f);

    // A 100x50 jump button 20 units in from the lower-right corner.
    Entity& corner = Widget("corner", {1, 0}, {100, 50});
    auto* r = corner.GetComponent<UIRect>();
    // With the pivot on the anchored corner, the offset is measured from corner to corner: 20 left
    // and 20 up. At scale 2 in 2560x1440 that puts the top left at 2560 - 240 = 2320 and 1440 -
    // 140 = 1300.
    r->pivot = {1, 0};
    r->anchoredPosition = {-20, 20};
    const float s = a.scale;
    ExpectRect(r->ScreenBounds(), {a.w - 120 * s, a.h - 70 * s, 100 * s, 50 * s});

    Entity& full = Widget("full", {0, 0}, {});
    full.GetComponent<UIRect>()->Stretch({10, 10}, {10, 10});
    ExpectRect(full.GetComponent<UIRect>()->ScreenBounds(),
               {10 * s, 10 * s, a.w - 20 * s, a.h - 20 * s});
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasAspectTest,
                         ::testing::Values(Aspect{1280, 720, 0.5f, 1}, Aspect{2560, 1440, 0.5f, 2},
                                           // wide phone: 1.875 wide, 1.5 tall
                                           Aspect{2400, 1080, 0, 1.875f},
                                           Aspect{2400, 1080, 1, 1.5f},
                                           Aspect{2400, 1080, 0.5f, 1.677051f},
                                           // tall phone held upright
                                           Aspect{1080, 2340, 0, 0.84375f},
                                           Aspect{1080, 2340, 1, 3.25f}),
                         [](const ::testing::TestParamInfo<Aspect>& c) {
                             // The match value is part of the name because several cases share a
                             // window size and test names must differ, as in "2400x1080_match50".
                             const Aspect& a = c.param;
                             return std::to_string(a.w) + "x" + std::to_string(a.h) + "_match" +
                                    std::to_string(static_cast<int>(a.match * 100));
                         });

TEST_F(LayoutTest, ConstantPixelSizeIgnoresTheWindow) {
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 2;
    // Only the width changes: 640 / 2 gives 320, and the default height of 720 gives 360.
    Screen::width = 640;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_EQ(canvas->Size(), Vec2(320, 360));
}

TEST_F(LayoutTest, NestedRectsPivotsAndScaleAroundThePivot) {
    // A panel centred in the canvas, a child anchored to the panel's top edge.
    Entity& panel = Widget("panel", {0.5f, 0.5f}, {400, 200});
    Entity& child = Widget("child", {0.5f, 1}, {100, 40}, &panel, {0, -30});
    child.GetComponent<UIRect>()->pivot = {0.5f, 1};
    // Panel: x 440..840, y (up) 260..460. Child top at 460 - 30 = 430, down to 390.
    ExpectRect(child.GetComponent<UIRect>()->ScreenBounds(), {590, 720 - 430, 100, 40});

    // At half size the panel's top is at 360 + 50 = 410 counted upwards. The child's offset of 30
    // becomes 15, so its top is at 395, and its 50 units of width start at 640 - 25 = 615.
    panel.localScale = {0.5f, 0.5f};  // a window opening: scales about its centre
    ExpectRect(panel.GetComponent<UIRect>()->ScreenBounds(), {540, 310, 200, 100});
    // The child's offset shrinks with its parent.
    ExpectRect(child.GetComponent<UIRect>()->ScreenBounds(), {615, 720 - 395, 50, 20});
    EXPECT_EQ(child.GetComponent<UIRect>()->canvas(), canvas);
}

TEST_F(LayoutTest, RowsAndColumnsPlaceChildrenInTreeOrder) {
    Entity& row = Widget("row", {0, 0}, {});
    row.GetComponent<UIRect>()->Stretch();
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.paddingLeft = 10;
    h.paddingTop = 5;
    h.spacing = 4;
    h.childAlignment = {0, 1};
    Entity& a = Widget("a", {}, {100, 30}, &row);
    Entity& skipped = Widget("skipped", {}, {999, 30}, &row);
    // An inactive child takes neither width nor spacing, so b starts at 10 + 100 + 4 = 114.
    skipped.SetActive(false);
    Entity& b = Widget("b", {}, {50, 20}, &row);
    ExpectRect(a.GetComponent<UIRect>()->ScreenBounds(), {10, 5, 100, 30});
    ExpectRect(b.GetComponent<UIRect>()->ScreenBounds(), {114, 5, 50, 20});

    Entity& column = Widget("column", {0.5f, 0.5f}, {200, 200});
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    v.spacing = 10;
    v.childAlignment = {0.5f, 0};  // the run sits at the bottom
    // Widens the children from their own 10 to the column's 200. Their heights stay, so the run is
    // 40 + 10 + 60 = 110 and starts at 460 - 110 = 350.
    v.controlCrossSize = true;
    Entity& top = Widget("top", {}, {10, 40}, &column);
    Entity& bottom = Widget("bottom", {}, {10, 60}, &column);
    // Column: x 540..740, y (down) 260..460; 110 units of children at its bottom.
    ExpectRect(top.GetComponent<UIRect>()->ScreenBounds(), {540, 350, 200, 40});
    ExpectRect(bottom.GetComponent<UIRect>()->ScreenBounds(), {540, 400, 200, 60});
}

TEST_F(LayoutTest, TinyAndExtremeWindowsStayFinite) {
    Entity& w = Widget("w", {1, 1}, {100, 100});
    // Zero, negative and very lopsided sizes are where a ratio or logarithm in the scale could
    // turn into infinity or NaN and spread to every rectangle.
    for (auto [width, height] : {std::pair{0, 0}, {1, 1}, {20000, 10}, {10, 20000}, {-5, 300}}) {
        Screen::width = width;
        Screen::height = height;
        Rect r = w.GetComponent<UIRect>()->ScreenBounds();
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) &&
                    std::isfinite(r.h))
            << width << "x" << height;
        Devices::PointerDown(1, {0, 0});
        Devices::PointerUp(1, {0, 0});
        Step();  // and pointer routing copes
    }
}
