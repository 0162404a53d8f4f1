// One busy frame at 1280x720: 300 sprites (a third of them turned), 20 labels and three
// bursts of small sprites, drawn through our layer (collect, sort, decompose, execute) and
// through the same SDL calls made directly. Software renderer by default; the accelerated
// variant runs when DISPLAY is set (Mesa's OpenGL under Xvfb counts).
//   ./build/default/crate-duel-bench --benchmark_filter=Render
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench_display.h"
#include "content/art/art.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_display.h"

namespace {
// Draws one fixed scene either through the engine's display or as a recorded list of bare SDL
// copies, and reports time per frame and draw calls per frame. Opening a Bench fills an empty
// scene with entities, then works out from those same entities the texture, rectangles and angle
// for each direct copy. RenderFrame picks one of the two paths, runs it untimed for 30 frames and
// then times it. No simulation step runs between frames, so the recorded copies keep matching the
// scene.
constexpr int kSprites = 300, kLabels = 20, kBursts = 3, kBurstSprites = 40;

// A screen-space text label. Collect hands over a fresh command holding a copy of the text, so the
// component keeps its own string for the next frame. The box is in pixels, whatever the camera
// shows.
class Caption : public eng::Component, public eng::Drawable {
  public:
    std::string text;
    eng::Rect box;
    void Collect(eng::DrawList& list) const override {
        eng::DrawCommand c;
        c.kind = eng::DrawCommand::Kind::Text;
        c.space = eng::Space::Screen;
        c.text = text;
        c.box = box;
        c.style.sizePx = 22;
        c.style.outline = eng::Color::Black();
        c.style.outlinePx = 2;
        list.Add(std::move(c));
    }
};

// Owns the display, the runtime and the recorded frame. Open must succeed before Direct or any
// drawing, as both pointers are null until then.
struct Bench {
    std::unique_ptr<eng::sdl::Display> display;
    std::unique_ptr<eng::Runtime> rt;
    // The same frame as plain SDL calls, recorded once.
    struct Copy {
        // Borrowed from the display's draw layer, so the destructor leaves it alone; only
        // labelTextures are created and destroyed here.
        SDL_Texture* tex;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
    };
    std::vector<Copy> copies;
    std::vector<SDL_Texture*> labelTextures;
    std::vector<SDL_FRect> labelRects;

    bool Open(bool accelerated, bool labels) {
        display = bench::OpenDisplay(accelerated, 1280, 720);
        if (!display) return false;
        rt = std::make_unique<eng::Runtime>();
        // The scene builder is empty because Build adds the entities itself once the scene is
        // loaded.
        eng::Runtime::RegisterScene("__RenderBench", [](eng::Scene&) {});
        rt->LoadSceneNow("__RenderBench");
        Build(labels);
        return true;
    }

    void Build(bool labels) {
        eng::Scene& s = rt->scene();
        cd::Art::Bake();
        // The fixed seed gives every run the same layout, so separate benchmarks time the same
        // picture.
        eng::Random::Seed(7);
        s.CreateEntity("camera").AddComponent<eng::Camera>();
        const char* names[] = {"crate",       "coin",         "heart",
                               "fighter_red", "fighter_blue", "projectile"};
        auto add = [&](const char* name, eng::Vec2 at, float turn, float scale) {
            eng::Entity& e = s.CreateEntity(name);
            e.localPosition = at;
            e.localRotation = turn;
            e.localScale = {scale, scale};
            e.AddComponent<eng::SpriteRenderer>(cd::Art::Sprite(name));
        };
        // Every sixth sprite shares a name, and every third index is turned, so the 100 turned
        // ones are all "crate" or "fighter_red". Setting NOTURN to any value leaves all of them
        // upright.
        for (int i = 0; i < kSprites; ++i)
            add(names[i % 6], {eng::Random::Range(-8.5f, 8.5f), eng::Random::Range(-4.5f, 4.5f)},
                i % 3 == 0 && !std::getenv("NOTURN") ? eng::Random::Range(5.0f, 355.0f) : 0, 1.5f);
        // Burst centres lie at x = -5, 0 and 5, with 40 sprites within 1.5 units of each. Together
        // with the main loop that makes 420 sprites.
        for (int b = 0; b < kBursts; ++b) {
            eng::Vec2 at{-5.0f + b * 5, 0};
            for (int i = 0; i < kBurstSprites; ++i)
                add("projectile", at + eng::Random::InsideUnitCircle() * 1.5f, 0, 0.6f);
        }
        if (labels)
            for (int i = 0; i < kLabels; ++i) {
                Caption& c = s.CreateEntity("label").AddComponent<Caption>();
                c.text = "Player " + std::to_string(i) + " <sprite=0> 12";
                // Four columns 300 pixels apart and five rows 130 apart: label 7 has column 3 and
                // row 1, so its box starts at (940, 170).
                c.box = {static_cast<float>(40 + (i % 4) * 300),
                         static_cast<float>(40 + (i / 4) * 130), 260, 40};
            }
        // Record what our layer draws as plain SDL calls, using its textures.
        eng::Camera* cam = s.FindFirst<eng::Camera>();
        for (eng::SpriteRenderer* r : s.FindAll<eng::SpriteRenderer>()) {
            const eng::Sprite* sp = r->sprite;
            eng::Vec2 c = cam->WorldToScreen(r->entity().Position());
            // The x scale serves both axes, which holds because add sets them equal.
            eng::Vec2 size = sp->Size() * r->entity().localScale.x * cam->PixelsPerUnit();
            // Moves from the pivot to the middle of the picture, with y negated since screen y
            // grows downwards. A centred pivot adds nothing; with pivot.y = 0 and a height of 60
            // pixels the middle is 30 pixels above the pivot.
            eng::Vec2 centre =
                c + eng::Vec2{(0.5f - sp->pivot.x) * size.x, -(0.5f - sp->pivot.y) * size.y};
            copies.push_back({display->draw().Texture(sp->texture),
                              {sp->x, sp->y, sp->width, sp->height},
                              {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y},
                              -r->entity().localRotation});
        }
        if (labels) {
            display->DrawFrame(*rt);  // rasterize once; the direct path reuses the pictures
            for (int i = 0; i < kLabels; ++i) {
                // The direct path's labels are flat translucent rectangles of 200 by 30 pixels, so
                // it pays for blending them but not for shaping any text.
                SDL_Surface* surf =
                    SDL_CreateRGBSurfaceWithFormat(0, 200, 30, 32, SDL_PIXELFORMAT_ARGB8888);
                SDL_FillRect(surf, nullptr, 0x80ffffff);
                labelTextures.push_back(SDL_CreateTextureFromSurface(display->renderer(), surf));
                SDL_FreeSurface(surf);
                labelRects.push_back({static_cast<float>(40 + (i % 4) * 300),
                                      static_cast<float>(45 + (i / 4) * 130), 200, 30});
            }
        }
    }

    void Direct() {
        SDL_Renderer* r = display->renderer();
        SDL_SetRenderDrawColor(r, 29, 43, 83, 255);
        SDL_RenderClear(r);
        for (const Copy& c : copies) {
            // Tint and alpha stay with a texture between copies, so both are set each time, even
            // for neighbours sharing one.
            SDL_SetTextureColorMod(c.tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.tex, 255);
            // An unturned sprite was recorded as -0.0, which still compares equal to 0 and takes
            // the plain copy. For the others the null centre turns the picture about the middle of
            // its rectangle.
            if (c.angle == 0)
                SDL_RenderCopyF(r, c.tex, &c.src, &c.dst);
            else
                SDL_RenderCopyExF(r, c.tex, &c.src, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
        }
        for (std::size_t i = 0; i < labelTextures.size(); ++i) {
            // Outline and fill, as our labels draw.
            SDL_RenderCopyF(r, labelTextures[i], nullptr, &labelRects[i]);
            SDL_RenderCopyF(r, labelTextures[i], nullptr, &labelRects[i]);
        }
        SDL_RenderPresent(r);
    }

    ~Bench() {
        // Destroying a renderer also frees its textures, so these must go while the display still
        // exists. After a failed Open the list is empty and both resets do nothing.
        for (SDL_Texture* t : labelTextures) SDL_DestroyTexture(t);
        rt.reset();
        display.reset();
    }
};

void RenderFrame(benchmark::State& state, bool accelerated, bool labels, bool direct,
                 bool prepared = true) {
    Bench b;
    if (!b.Open(accelerated, labels)) {
        state.SkipWithError(accelerated ? "no accelerated renderer (set DISPLAY, e.g. Xvfb)"
                                        : "no offscreen display");
        return;
    }
    state.SetLabel(b.display->RendererName());
    // Chosen before the warm-up, so that the untimed frames already run in the mode being
    // measured.
    b.display->draw().UsePreparedSprites(prepared);
    // Warm up: textures uploaded, labels rasterized, prepared pictures built.
    for (int i = 0; i < 30; ++i)
        direct ? b.Direct() : (b.display->DrawFrame(*b.rt), b.display->Present());
    // Drops the warm-up's draw calls; otherwise dividing by the timed iterations would give too
    // high a figure.
    b.display->draw().ResetCounters();
    for (auto _ : state) {
        if (direct) {
            b.Direct();
        } else {
            b.display->DrawFrame(*b.rt);
            b.display->Present();
        }
    }
    // The direct count is computed, not measured: one call per sprite and two per label, so 420 +
    // 2 * 20 = 460. It has to follow any change to Direct.
    double calls = direct ? static_cast<double>(b.copies.size() + 2 * b.labelTextures.size())
                          : b.display->draw().drawCalls() / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = calls;
}

void BM_RenderOurLayer_Software(benchmark::State& s) {
    RenderFrame(s, false, true, false);
}
void BM_RenderDirectSdl_Software(benchmark::State& s) {
    RenderFrame(s, false, true, true);
}
// Without captions; the gap to BM_RenderOurLayer_Software is what the 20 labels cost.
void BM_RenderOurLayerNoText_Software(benchmark::State& s) {
    RenderFrame(s, false, false, false);
}
// The same calls as the direct path (SDL scales and turns): our layer's own overhead.
void BM_RenderOurLayerUnprepared_Software(benchmark::State& s) {
    RenderFrame(s, false, true, false, false);
}
void BM_RenderOurLayer_Accelerated(benchmark::State& s) {
    RenderFrame(s, true, true, false);
}
void BM_RenderDirectSdl_Accelerated(benchmark::State& s) {
    RenderFrame(s, true, true, true);
}
void BM_RenderOurLayerNoText_Accelerated(benchmark::State& s) {
    RenderFrame(s, true, false, false);
}
// The library may call each function several times while settling on an iteration count. Each call
// builds and warms a new Bench outside the timed loop.
BENCHMARK(BM_RenderOurLayer_Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDirectSdl_Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderOurLayerNoText_Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderOurLayerUnprepared_Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderOurLayer_Accelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDirectSdl_Accelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderOurLayerNoText_Accelerated)->Unit(benchmark::kMillisecond);

}  // namespace
