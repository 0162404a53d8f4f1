// Platform shadows as a player sees them in a real versus arena (at 2400x1080, where the shadow
// layer's low resolution shows most): each is one even patch, with no darker seam where the
// pieces of its picture meet.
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

    std::unique_ptr<eng::sdl::Display> display;
};

TEST_F(ShadowLook, ALedgeShadowIsOneEvenPatch) {
    ASSERT_TRUE(display->ok()) << display->error();
    ASSERT_TRUE(runtime().LoadSceneNow("VsGame"));
    Step(2);
    runtime().draw = [this] { display->DrawFrame(runtime()); };
    Step();
    const eng::Image pixels = display->ReadPixels();
    const eng::Camera& cam = *eng::Camera::Main(scene());

    // The highest ledge: its shadow falls on open sky, clear of the HUD and the buttons.
    const eng::BoxCollider* ledge = nullptr;
    for (const eng::BoxCollider* box : scene().FindAll<eng::BoxCollider>())
        if (box->entity().tag == "Platform" &&
            (!ledge || box->entity().Position().y > ledge->entity().Position().y))
            ledge = box;
    ASSERT_NE(ledge, nullptr);
    // A row through the strip of shadow below the ledge (shadows fall 0.3 right and down).
    const eng::Vec2 at = ledge->entity().Position(), size = ledge->size;
    const float y = at.y - size.y / 2 - 0.15f;
    const eng::Vec2 from = cam.WorldToScreen({at.x - size.x / 2 + 0.35f, y});
    const eng::Vec2 to = cam.WorldToScreen({at.x + size.x / 2, y});
    // The shadow keeps the faint marks of the ledge's picture; a seam is far darker.
    int darkest = 255, lightest = 0;
    for (int x = int(from.x); x < int(to.x); ++x) {
        const int green = (pixels.rgba.at(std::size_t(from.y) * pixels.width + x) >> 16) & 0xff;
        darkest = std::min(darkest, green);
        lightest = std::max(lightest, green);
    }
    EXPECT_LE(lightest - darkest, 6);
}

}  // namespace
}  // namespace cd
