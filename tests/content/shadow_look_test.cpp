// Platform shadows as a player sees them in a real versus arena (at 2400x1080, where the shadow
// layer's low resolution shows most): each is one even patch, with no darker seam where the
// pieces of its picture meet, and visibly darker than what lies under it.
#include <algorithm>

#include "content/scenes.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/sdl/sdl_display.h"
#include "support/harness.h"

namespace cd {
namespace {

class ShadowLook : public testing_support::Harness {
  protected:
    ShadowLook() {
        RegisterContent();
        eng::sdl::DisplayOptions o;
        o.width = 2400, o.height = 1080;
        o.sizeGiven = o.offscreen = true;
        display = std::make_unique<eng::sdl::Display>(o);
    }
    ~ShadowLook() override { display.reset(); }

    // The first frame of the match, drawn.
    eng::Image LoadAndDraw() {
        EXPECT_TRUE(runtime().LoadSceneNow("VsGame"));
        Step(2);
        runtime().draw = [this] { display->DrawFrame(runtime()); };
        Step();
        return display->ReadPixels();
    }

    // A row of window pixels through the strip of shadow below the highest ledge, whose
    // shadow falls on open sky, clear of the HUD and the buttons.
    struct Row {
        int y, fromX, toX;
    };
    Row ShadowRow() {
        const eng::BoxCollider* ledge = nullptr;
        for (const eng::BoxCollider* box : scene().FindAll<eng::BoxCollider>())
            if (box->entity().tag == "Platform" &&
                (!ledge || box->entity().Position().y > ledge->entity().Position().y))
                ledge = box;
        EXPECT_NE(ledge, nullptr);
        if (!ledge) return {};
        // Shadows fall 0.3 right and down.
        const eng::Camera& cam = *eng::Camera::Main(scene());
        const eng::Vec2 at = ledge->entity().Position(), size = ledge->size;
        const float y = at.y - size.y / 2 - 0.15f;
        const eng::Vec2 from = cam.WorldToScreen({at.x - size.x / 2 + 0.35f, y});
        const eng::Vec2 to = cam.WorldToScreen({at.x + size.x / 2, y});
        return {int(from.y), int(from.x), int(to.x)};
    }
    static int Green(const eng::Image& pixels, int x, int y) {
        return (pixels.rgba.at(std::size_t(y) * pixels.width + x) >> 16) & 0xff;
    }

    std::unique_ptr<eng::sdl::Display> display;
};

TEST_F(ShadowLook, ALedgeShadowIsOneEvenPatch) {
    ASSERT_TRUE(display->ok()) << display->error();
    const eng::Image pixels = LoadAndDraw();
    const Row row = ShadowRow();
    // The shadow keeps the faint marks of the ledge's picture; a seam is far darker.
    int darkest = 255, lightest = 0;
    for (int x = row.fromX; x < row.toX; ++x) {
        const int green = Green(pixels, x, row.y);
        darkest = std::min(darkest, green);
        lightest = std::max(lightest, green);
    }
    EXPECT_LE(lightest - darkest, 6);
}

TEST_F(ShadowLook, ALedgeShadowVisiblyDarkensTheSkyUnderIt) {
    ASSERT_TRUE(display->ok()) << display->error();
    const eng::Image shadowed = LoadAndDraw();
    // The same frame again without the shadow layer: nothing moves between the two.
    scene().FindEntity("ShadowQuad")->SetActive(false);
    display->DrawFrame(runtime());
    const eng::Image bare = display->ReadPixels();

    const Row row = ShadowRow();
    ASSERT_LT(row.fromX, row.toX);
    double withShadow = 0, without = 0;
    for (int x = row.fromX; x < row.toX; ++x) {
        withShadow += Green(shadowed, x, row.y);
        without += Green(bare, x, row.y);
    }
    const double kept = withShadow / without;
    EXPECT_LT(kept, 0.85) << "a shadow a player can see";
    EXPECT_GT(kept, 0.3) << "the sky still shows through";
}

}  // namespace
}  // namespace cd
