// The arena props: art that spans the view or keeps its size under a scaled parent, a mask
// that copies its sprite, the spring step, the anti-aliasing pass and the screenshot maker.
#include <filesystem>
#include <fstream>
#include <memory>

#include "arena/foreground.h"
#include "arena/fxaa.h"
#include "arena/reverse_scale_from_parent.h"
#include "arena/screenshot_maker.h"
#include "arena/spring_anim.h"
#include "arena/sprite_mask_copyier.h"
#include "platform/graphics/screen.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_display.h"
#include "support/harness.h"
#include "testing/wired_cam.h"

namespace cd {
namespace {

// Puts single props into small scenes, steps the frame loop and checks what each prop did to its
// entity, its material or the log. The fixture catches log lines through the process-wide sink, so
// tests can count messages as well as read state. The sink and the static screen size outlive a
// test, so the destructor resets both. SpringAnim needs no scene and is tested as plain
// arithmetic.
class ArenaProps : public testing_support::Harness {
  protected:
    ArenaProps() {
        // The sink holds this fixture's address, so it must be removed before `lines` is gone.
        eng::Log::SetSink(
            [this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~ArenaProps() override {
        eng::Log::SetSink({});
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
    }
    // Matches whole lines only. Counting rather than searching also catches a message repeated on
    // every frame.
    int Logged(std::string_view line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    std::vector<std::string> lines;
};

class ForegroundAspects : public ArenaProps, public ::testing::WithParamInterface<int> {};

TEST_P(ForegroundAspects, SpansTheWholeViewKeepingItsHeight) {
    // The screen is sized before the camera exists, so the view is wired for the tested aspect
    // from the start.
    eng::Screen::width = GetParam();
    eng::Screen::height = 1080;
    eng::Entity& camera = scene().CreateEntity("Camera");
    const Cam& cam = testing::AddWiredCam(camera);
    eng::Entity& strip = scene().CreateEntity("Strip");
    auto& art = strip.AddComponent<eng::SpriteRenderer>();
    art.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    art.size = {3, 0.75f};
    strip.AddComponent<Foreground>();
    Step();
    EXPECT_FLOAT_EQ(art.size.x, 2 * cam.ScreenWidth());
    EXPECT_FLOAT_EQ(art.size.y, 0.75f);
}

// These are 4:3, 16:9 and 20:9 at a height of 1080, so the strip has to both shrink and grow.
INSTANTIATE_TEST_SUITE_P(ScreenWidth, ForegroundAspects, ::testing::Values(1440, 1920, 2400));

TEST_F(ArenaProps, AChildKeepsItsSizeWhileItsParentIsScaledEvenThroughNothing) {
    eng::Entity& parent = scene().CreateEntity("Platform");
    eng::Entity& sign = parent.AddChild("Sign");
    sign.localScale = {2, 1};
    sign.AddComponent<ReverseScaleFromParent>();
    // This step runs while the parent is still unscaled, so (2, 1) is the size to keep. A parent
    // scale of (4, 0.5) then needs 2 / 4 = 0.5 and 1 / 0.5 = 2.
    Step();
    parent.localScale = {4, 0.5f};
    Step();
    EXPECT_FLOAT_EQ(sign.localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(sign.localScale.y, 2);
    EXPECT_FLOAT_EQ(sign.LossyScale().x, 2) << "drawn the size it was";

    // Squashed flat on x and grown back: the axis waits while there is nothing to undo.
    parent.localScale = {0, 0.5f};
    // Undoing a zero scale would mean 2 / 0, and an infinity stored here would spoil the later
    // frames. Once x is back at 2 the answer is 2 / 2 = 1.
    Step();
    parent.localScale = {2, 0.5f};
    Step();
    EXPECT_TRUE(std::isfinite(sign.localScale.x));
    EXPECT_FLOAT_EQ(sign.localScale.x, 1);
    EXPECT_FLOAT_EQ(sign.localScale.x * parent.localScale.x, 2);
}

TEST_F(ArenaProps, AMaskTakesTheSpriteItsRendererDraws) {
    eng::Sprite picture;
    // The builder adds the renderer with its sprite and the mask before the copier, and no step
    // follows, so the copy has to happen during creation.
    eng::Entity& e = scene().Instantiate(
        [&](eng::Entity& built) {
            built.AddComponent<eng::SpriteRenderer>(&picture);
            built.AddComponent<eng::SpriteMask>();
            built.AddComponent<SpriteMaskCopyier>();
        },
        "Masked");
    EXPECT_EQ(e.GetComponent<eng::SpriteMask>()->sprite, &picture);
}

TEST(SpringAnim, OneImplicitStepAndASettledSpring) {
    float x = 0, v = 0;
    // f = 1 + 2 h zeta omega = 3, det = f + h^2 omega^2 = 4.
    SpringAnim::springFloat(x, v, 1, 1, 10, 0.1f);
    // From rest the new speed is h omega^2 / det = 0.1 * 100 / 4 = 2.5, and the position is h
    // times that, 0.25.
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(v, 2.5f);

    eng::Vec3 p{0, 5, -2}, pv{};
    // Ten seconds of game time, far longer than this spring needs to settle; each axis starts on a
    // different side of or distance from its target.
    for (int i = 0; i < 600; ++i) SpringAnim::springVector3(p, pv, {1, 2, 3}, 0.5f, 8, 1.0f / 60);
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
    EXPECT_NEAR(p.z, 3, 1e-4f);
    // A huge step stays bounded: the implicit step never blows up.
    float big = 0, bigV = 0;
    // Here f = 1 + 2 * 0.1 * 50 = 11 and det = 11 + 2500 = 2511, so x lands at 2500 / 2511, just
    // short of the target.
    SpringAnim::springFloat(big, bigV, 1, 0.1f, 50, 1);
    EXPECT_LE(big, 1);
}

TEST_F(ArenaProps, TheAntiAliasingPassTurnsItselfOffWhereTheRendererCannotRunIt) {
    const eng::PostShader shader{"FXAA", "..."};
    eng::Entity& camera = scene().CreateEntity("Camera");
    auto& fxaa = camera.AddComponent<FXAA>();
    fxaa.shader = &shader;
    // Three frames but one message: having disabled itself, the pass does not try again.
    Step(3);
    EXPECT_EQ(Logged(FXAA::kNotSupported), 1);
    EXPECT_FALSE(fxaa.enabled());
    EXPECT_EQ(fxaa.mat, nullptr);
}

TEST_F(ArenaProps, WhereItCanThePassRunsEveryFrameWithTheScreensPixelSize) {
    eng::Screen::width = 1280;
    eng::Screen::height = 720;
    eng::PostProcessing& post = runtime().Service<eng::PostProcessing>();
    int blits = 0;
    post.makeMaterial = [](const eng::PostShader& s) {
        auto m = std::make_unique<eng::PostMaterial>();
        m->shader = &s;
        return m;
    };
    post.blit = [&](const eng::PostMaterial&) { ++blits; };
    const eng::PostShader shader{"FXAA", "..."};
    auto& fxaa = scene().CreateEntity("Camera").AddComponent<FXAA>();
    fxaa.shader = &shader;
    Step(3);
    EXPECT_EQ(Logged(FXAA::kNotSupported), 0);
    ASSERT_NE(fxaa.mat, nullptr);
    EXPECT_EQ(blits, 3);
    using V = std::array<float, 4>;
    // The first vector is the size of one pixel; the second holds two pixels and then half a
    // pixel, on x and y.
    EXPECT_EQ(fxaa.mat->vectors.at("_rcpFrame"), (V{1 / 1280.f, 1 / 720.f, 0, 0}));
    EXPECT_EQ(fxaa.mat->vectors.at("_rcpFrameOpt"),
              (V{2 / 1280.f, 2 / 720.f, 0.5f / 1280, 0.5f / 720}));
    // The blit hook refers to the local counter, so the hooks are dropped before it goes out of
    // scope.
    post = {};
}

TEST_F(ArenaProps, AScreenshotIsTheNextDrawnFrameWrittenAsAPngOrAWarningWhy) {
    eng::sdl::DisplayOptions o;
    o.width = 320, o.height = 180;
    o.sizeGiven = o.offscreen = true;
    auto display = std::make_unique<eng::sdl::Display>(o);
    ASSERT_TRUE(display->ok()) << display->error();
    runtime().draw = [&] { display->DrawFrame(runtime()); };
    auto& maker = scene().CreateEntity("Camera").AddComponent<ScreenshotMaker>();
    const std::filesystem::path png = dataDir() / "shot.png";
    const std::string nowhere = (dataDir() / "missing" / "shot.png").string();
    // Both requests are made before a single step, so one drawn frame has to answer them both. The
    // second path lies in a folder that is not created, which makes the write fail.
    maker.Take(png.string());
    maker.Take(nowhere);
    Step();
    // The draw hook uses the display, so it is cleared before the display is destroyed.
    runtime().draw = nullptr;
    display.reset();
    std::ifstream in(png, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // A PNG file begins with the byte 0x89 followed by the letters PNG, hence the skipped first
    // byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_EQ(Logged("wrote " + png.string()), 1);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        // A prefix match, since the reason that follows the path is not fixed.
        return l.rfind("cannot write " + nowhere, 0) == 0;
    }));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
}  // namespace cd
