// What reaches the pixels: positions, mirrors, turns, slicing, render targets, masks, lines
// and the overlay, read back from an offscreen frame.
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/render_target.h"
#include "platform/graphics/screen_overlay.h"
#include "render_fixture.h"

namespace {
using namespace graphics_test;
using eng::Vec2;

TEST_F(RenderTest, SpritesAndScreenRectsLandWhereTheyShould) {
    eng::Sprite red = SpriteOf(Solid({kRed}, 16, 16), 16, 16);
    Add(&red, {-4, 2});
    struct ScreenBox : eng::Component, eng::Drawable {
        void Collect(eng::DrawList& list) const override {
            eng::DrawCommand c;
            c.kind = eng::DrawCommand::Kind::Rect;
            c.space = eng::Space::Screen;
            // Scale 20 by 20 around the centre (20, 160), so the box reaches 10 pixels to each
            // side.
            c.transform = {20, 0, 0, 20, 20, 160};  // pixels 10..30 x 150..170
            c.color = eng::Color(0, 1, 0);
            list.Add(std::move(c));
        }
    };
    scene().CreateEntity("ui").AddComponent<ScreenBox>();
    const eng::Image& img = Draw();
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 180);
    // Four units left and two up from the centre is pixel (88, 54). The square spans 79 to 97
    // across, so 96 is inside and 98 is outside.
    EXPECT_EQ(At(160 - 72, 90 - 36), kRed) << "world (-4, 2)";
    EXPECT_EQ(At(160 - 72 + 10, 90 - 36), kBackground) << "one unit is 18 pixels: 9 each side";
    EXPECT_EQ(At(160 - 72 + 8, 90 - 36 + 8), kRed);
    EXPECT_EQ(At(20, 160), kGreen);
    EXPECT_EQ(At(31, 160), kBackground);
    EXPECT_EQ(At(300, 10), kBackground);
}

// The window's clear is left out under an opaque picture over all of it (the sky); wherever
// the picture leaves a pixel to see, the clear shows there, not the frame before.
TEST_F(RenderTest, TheClearShowsWhereverTheFirstPictureLeavesTheWindowUncovered) {
    // 360 x 202 pixels at 18 a unit: past every edge of the 320 x 180 window when centred.
    eng::Sprite solid = SpriteOf(Solid({kBlue}, 32, 18), 32, 18, 1.6f);
    // Columns 11 to 21 of the 32 are transparent, which at 11.25 window pixels a column covers
    // roughly x = 104 to 227, with the checked pixel 160 well inside.
    eng::Sprite holed = SpriteOf(Solid({kBlue, 0, kBlue}, 32, 18), 32, 18, 1.6f);
    struct Case {
        const char* name;
        const eng::Sprite* sprite;
        Vec2 at;
        int x;  // a pixel of row 90 that must show the clear
    };
    // Ten units are 180 pixels, so the moved picture's left edge goes from -20 to 160 and pixel 10
    // is bare.
    const Case cases[] = {
        {"moved off the left part of the window", &solid, {10, 0}, 10},
        {"see-through in its middle third", &holed, {0, 0}, 160},
    };
    eng::SpriteRenderer& sky = Add(&solid, {0, 0}, -30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first fills the window with blue. If the clear were then wrongly left out, the
        // old blue would still be at the checked pixel.
        sky.sprite = &solid;
        sky.entity().localPosition = {0, 0};
        Draw();
        ASSERT_EQ(CountNot(kBlue, {0, 0, 320, 180}), 0) << "covered whole";
        sky.sprite = c.sprite;
        sky.entity().localPosition = c.at;
        Draw();
        EXPECT_EQ(At(c.x, 90), kBackground);
    }
    sky.sprite = &solid;
    // The picture still covers the window, but half its alpha must blend with the clear, so the
    // pixel is neither pure blue nor pure background.
    sky.color = eng::Color::White().WithAlpha(0.5f);
    Draw();
    EXPECT_NE(At(160, 90), kBlue) << "a tinted picture lets the clear through";
    EXPECT_NE(At(160, 90), kBackground);
}

TEST_F(RenderTest, MirrorsFlipsAndTurnsOrientThePicture) {
    eng::Sprite lr = SpriteOf(Solid({kGreen, kBlue}, 16, 16), 16, 16);  // green | blue
    // A zero in left, right or top means that point is not checked.
    struct Case {
        bool mirrored, flipX;
        float rotation;
        std::uint32_t left, right, top;
    } cases[] = {
        {false, false, 0, kGreen, kBlue, 0}, {true, false, 0, kBlue, kGreen, 0},
        {false, true, 0, kBlue, kGreen, 0},  {true, true, 0, kGreen, kBlue, 0},
        {false, false, 90, 0, 0, kBlue},  // counter-clockwise: the right half goes up
    };
    eng::SpriteRenderer& r = Add(&lr, {0, 0});
    // Two units wide, so the points half a unit from the centre fall in the middle of each colour.
    r.entity().localScale = {2, 2};
    for (const Case& c : cases) {
        // One renderer serves all the cases, so the three settings are written each time.
        // Mirroring the entity and flipping the sprite each swap the sides; both together cancel
        // out.
        r.entity().mirrored = c.mirrored;
        r.flipX = c.flipX;
        r.entity().localRotation = c.rotation;
        Draw();
        std::string what = "mirrored " + std::to_string(c.mirrored) + " flipX " +
                           std::to_string(c.flipX) + " turn " + std::to_string(c.rotation);
        // After the quarter turn the seam between the colours lies along y = 0, where the left and
        // right points are, so that case checks the top alone.
        if (c.left) {
            EXPECT_EQ(AtWorld({-0.5f, 0}), c.left) << what;
        }
        if (c.right) {
            EXPECT_EQ(AtWorld({0.5f, 0}), c.right) << what;
        }
        if (c.top) {
            EXPECT_EQ(AtWorld({0, 0.5f}), c.top) << what;
        }
    }
}

TEST_F(RenderTest, SlicedBordersKeepTheirSizeAtAnyLength) {
    // 8x8: a 2-pixel red border round a green middle.
    eng::Image img;
    img.width = img.height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            img.rgba.push_back(x < 2 || x > 5 || y < 2 || y > 5 ? kRed : kGreen);
    eng::Sprite s = SpriteOf(eng::Textures::Register("sliced", img), 8, 8, 8);
    // Two pixels at 8 pixels per unit make a border of a quarter unit.
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = 2;
    eng::SpriteRenderer& r = Add(&s, {0, 0});
    r.drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    // The strip runs from -4 to 4, so the left border ends at -3.75, between the two points
    // checked. Plain stretching would make the border 2 units wide and turn -3.6 red.
    r.size = {8, 2};  // borders: 0.25 units = 4.5 pixels
    Draw();
    EXPECT_EQ(AtWorld({-3.9f, 0}), kRed) << "left border";
    EXPECT_EQ(AtWorld({-3.6f, 0}), kGreen) << "middle starts after a quarter unit";
    EXPECT_EQ(AtWorld({3.6f, 0}), kGreen);
    EXPECT_EQ(AtWorld({3.9f, 0}), kRed) << "right border";
    EXPECT_EQ(AtWorld({4.2f, 0}), kBackground);
    EXPECT_EQ(AtWorld({0, 0.9f}), kRed) << "top border";

    r.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    // The strip runs from -1.25 to 1.25 and its tiles start at -1.25, -0.25 and 0.75, the last one
    // cut in half.
    r.size = {2.5f, 1};  // two and a half tiles of one unit
    Draw();
    EXPECT_EQ(AtWorld({-1.2f, 0}), kRed) << "first tile's left border";
    EXPECT_EQ(AtWorld({-0.25f + 0.02f, 0}), kRed) << "second tile's left border";
    EXPECT_EQ(AtWorld({1.3f, 0}), kBackground) << "the strip ends at 2.5 units";
}

TEST_F(RenderTest, ALayerDrawnAtAThirdOfTheResolutionIsCompositedByTheMainCamera) {
    constexpr int kShadow = -10;
    eng::Sprite blue = SpriteOf(Solid({kBlue}, 16, 16), 16, 16);
    Add(&blue, {-1.9f, 0}, kShadow);  // left edge at x = -2.4: pixel 117 at full size
    // With the layer excluded, this first frame must show background. Blue at the same point later
    // can therefore come only through the render target.
    camera_->excludedLayers = {kShadow};
    Draw();
    EXPECT_EQ(AtWorld({-2, 0}), kBackground) << "the main camera leaves the layer out";

    eng::Entity& sc = scene().CreateEntity("shadow camera", camEntity_);
    eng::Camera& shadowCam = sc.AddComponent<eng::Camera>();
    // The 3 divides the window size: 320 / 3 gives a width of 106.
    shadowCam.target = eng::RenderTargets::Acquire("render-test-shadow", 3);
    shadowCam.onlyLayers = {kShadow};
    // Transparent, so the quad doesn't hide the main camera's background where the layer is empty.
    shadowCam.backgroundColor = eng::Color::Clear();
    eng::Entity& quad = scene().CreateEntity("quad", camEntity_);
    // Twice the half sizes makes the quad as large as the main camera's view.
    quad.localScale = {2 * camera_->HalfWidth(), 2 * camera_->HalfHeight()};
    quad.AddComponent<eng::TargetQuad>().target = shadowCam.target;
    Draw();
    EXPECT_EQ(AtWorld({-2, 0}), kBlue);
    EXPECT_EQ(AtWorld({2, 0}), kBackground) << "a clear target shows the picture under it";
    // A window of another shape: a quad that covers the view follows it.
    quad.GetComponent<eng::TargetQuad>()->coverView = camera_;
    // The quad's scale was worked out for 320 x 180 and is not changed here, so coverView has to
    // fit it to the new view. The square reaches half a unit up, so 0.3 is inside it and 0.8 is
    // outside.
    SDL_SetWindowSize(display_->window(), 180, 320);
    display_->UpdateScreenSize();
    Draw();
    EXPECT_EQ(AtWorld({-1.9f, 0.3f}), kBlue);
    EXPECT_EQ(AtWorld({-1.9f, 0.8f}), kBackground);
    // Back to the first size, which the pixel numbers below rely on.
    SDL_SetWindowSize(display_->window(), 320, 180);
    display_->UpdateScreenSize();
    Draw();

    // The target is 106 pixels wide: the square's edge falls on a boundary of its pixels,
    // each about three window pixels wide.
    EXPECT_EQ(eng::RenderTargets::Width(shadowCam.target), 106);
    // Finds the first blue pixel on the row through the square's middle.
    int left = 0;
    while (At(left, 90) != kBlue && left < 320) ++left;
    // A target column is about 3.02 window pixels wide. An edge at 118 gives 118 / 3.02 = 39.1,
    // rounded to 39, and 39 columns end at 117.7, within the tolerance. An edge midway in a column
    // would be 1.5 off and fail.
    float step = 320.0f / 106, cell = std::round(left / step);
    EXPECT_NEAR(cell * step, left, 1.0f) << "edge at pixel " << left;
    EXPECT_NE(left, 117) << "where the full-resolution edge would be";
}

TEST_F(RenderTest, MasksClipAndLinesAndOverlaysDraw) {
    eng::Sprite red = SpriteOf(Solid({kRed}, 16, 16), 16, 16);
    eng::Entity& maskEntity = scene().CreateEntity("mask");
    maskEntity.AddComponent<eng::SpriteMask>().sprite = &red;  // one unit square at the origin
    eng::SpriteRenderer& bar = Add(&red, {0, 0});
    bar.entity().SetParent(&maskEntity);
    // The bar reaches from -3 to 3 but the mask only from -0.5 to 0.5, so x = 1.5 is on the bar
    // and still must not show.
    bar.entity().localScale = {6, 1};
    bar.maskInteraction = eng::MaskInteraction::VisibleInsideMask;

    eng::Entity& lineEntity = scene().CreateEntity("line");
    eng::LineRenderer& line = lineEntity.AddComponent<eng::LineRenderer>();
    line.points = {{-6, -3}, {6, -3}};
    // Centred on y = -3, the line covers -3.25 to -2.75.
    line.width = 0.5f;
    line.color = eng::Color(0, 1, 0);
    Draw();
    EXPECT_EQ(AtWorld({0.4f, 0}), kRed);
    EXPECT_EQ(AtWorld({1.5f, 0}), kBackground) << "clipped to the mask";
    EXPECT_EQ(AtWorld({0, -3}), kGreen);
    EXPECT_EQ(AtWorld({0, -3.4f}), kBackground) << "a quarter unit each side";

    struct Flash : eng::Component {
        void OnGui() override { eng::ScreenOverlay::Draw(eng::Color(1, 1, 1, 1)); }
    };
    // Added after the checks above, since it paints over the whole frame.
    scene().CreateEntity("flash").AddComponent<Flash>();
    Draw();
    EXPECT_EQ(At(5, 5), 0xffffffff) << "the overlay covers everything, last";
    EXPECT_EQ(AtWorld({0.4f, 0}), 0xffffffff);
}

TEST_F(RenderTest, TinyAndExtremeWindowsDrawWithoutFault) {
    eng::Sprite red = SpriteOf(Solid({kRed}, 16, 16), 16, 16);
    Add(&red, {0, 0}).drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    camera_->target = 0;
    // A single pixel, a very wide and a very tall window, then the usual size, drawn in turn on
    // one display.
    for (auto [w, h] : {std::pair{1, 1}, {3000, 40}, {40, 3000}, {320, 180}}) {
        SDL_SetWindowSize(display_->window(), w, h);
        display_->UpdateScreenSize();
        const eng::Image& img = Draw();
        // Compared with the engine's own screen width and not with w, so the check holds whatever
        // size the window really got.
        EXPECT_EQ(img.width, eng::Screen::width) << w << "x" << h;
        EXPECT_GT(img.height, 0);
    }
}

}  // namespace
