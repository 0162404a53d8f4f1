/*
 * Composes a still arena once and hands its builder to the runtime under a name. Fighters and
 * platforms are each drawn twice: in full on their own layer and as a dark, shifted copy on the
 * shadow layer. The main camera skips that layer, a second camera draws it into a small target,
 * and a quad shows the result between the hills and the arena. The art is baked before any sprite
 * is looked up, and the main camera is set up before the backdrop and ground, which take their
 * widths from it. Captions bypass the cameras' world and are added to the draw list in screen
 * space.
 */
#include "content/demo/demo_scene.h"

#include <algorithm>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "localisation/languages.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/render_target.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/runtime.h"

namespace cd {
namespace {
using eng::Vec2;
namespace L = DemoLayers;

// Screen-space captions: the title with icons and a size tag, and the four scripts.
class DemoCaptions : public eng::Component, public eng::Drawable {
  public:
    void Collect(eng::DrawList& list) const override {
        // The casts keep the ratios below in floating point. At 1920 by 1080 k is 1.5 and the 56
        // px title becomes 84 px; at 720 by 1280 the width decides, k is 0.5625 and the title is
        // 31.5 px.
        float w = static_cast<float>(eng::Screen::width),
              h = static_cast<float>(eng::Screen::height);
        // Sized for the shorter side, so a tall phone keeps the captions inside the screen.
        float k = std::min(w / 1280.0f, h / 720.0f);
        auto add = [&](std::string text, eng::Rect box, float size, eng::TextStyle::Align align,
                       const eng::TextScript& script) {
            eng::DrawCommand c;
            c.kind = eng::DrawCommand::Kind::Text;
            c.space = eng::Space::Screen;
            c.layer = 100;
            c.text = std::move(text);
            c.box = box;
            c.style.sizePx = size * k;
            c.style.align = align;
            c.style.color = Palette::kText;
            c.style.outline = Palette::kOutline;
            // The outline scales with the text, so its weight relative to the letters stays the
            // same on every screen size.
            c.style.outlinePx = 3 * k;
            c.style.bold = true;
            c.style.script = script;
            list.Add(std::move(c));
        };
        add("CRATE DUEL", {0, 12 * k, w, 70 * k}, 56, eng::TextStyle::Align::Center, {});
        add("<sprite=1> 12   <sprite=0><sprite=0><sprite=0>   <size=60%>x3</size> <sprite=7>",
            {24 * k, 20 * k, 400 * k, 48 * k}, 36, eng::TextStyle::Align::Left, {});
        // One script setting covers the whole line, the Cyrillic and Korean parts included. The
        // box ends 16 * k short of the screen's height.
        add("Дуэль ящиков · 木箱の決闘 · 상자 결투", {0, h - 64 * k, w, 48 * k}, 30,
            eng::TextStyle::Align::Center, RowOf(LocalizationSystem::Language::Japanese).script);
    }
};

// The art name doubles as the entity's name. Callers get the renderer back and reach the transform
// through its entity().
eng::SpriteRenderer& AddSprite(eng::Scene& s, const char* sprite, Vec2 at, int layer,
                               int order = 0) {
    eng::Entity& e = s.CreateEntity(sprite);
    e.localPosition = at;
    return e.AddComponent<eng::SpriteRenderer>(Art::Sprite(sprite), layer, order);
}

void Fighter(eng::Scene& s, const char* sprite, Vec2 at, bool mirrored) {
    eng::SpriteRenderer& r = AddSprite(s, sprite, at, L::kFighters);
    r.entity().localScale = {1.5f, 1.5f};
    r.entity().mirrored = mirrored;
    // Its shadow: the same shape, dark, on the low-resolution layer.
    eng::SpriteRenderer& shadow = AddSprite(s, sprite, at + Vec2{0.35f, -0.2f}, L::kShadow);
    // Scale and mirroring must match the fighter's, or the shadow would show a different shape.
    // The shift itself is not mirrored, so both fighters' shadows fall to the same side.
    shadow.entity().localScale = {1.5f, 1.5f};
    shadow.entity().mirrored = mirrored;
    shadow.color = eng::Color(0.05f, 0.05f, 0.2f, 0.35f);
}

void Platform(eng::Scene& s, Vec2 at, float width) {
    // Width goes into the sliced size, not the entity's scale, so a wide platform does not stretch
    // its end pieces.
    eng::SpriteRenderer& r = AddSprite(s, "platform", at, L::kArena);
    r.drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    r.size = {width, 0.75f};
    eng::SpriteRenderer& shadow = AddSprite(s, "platform", at + Vec2{0.3f, -0.3f}, L::kShadow);
    shadow.drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    shadow.size = r.size;
    shadow.color = eng::Color(0.05f, 0.05f, 0.2f, 0.35f);
}

void Build(eng::Scene& s) {
    Art::Bake();
    eng::Entity& camEntity = s.CreateEntity("Main Camera");
    eng::Camera& cam = camEntity.AddComponent<eng::Camera>();
    cam.orthographicSize = 5;
    cam.backgroundColor = Palette::kSkyTop;
    // Without this the shadows would also be drawn directly by the main camera, at full
    // resolution.
    cam.excludedLayers = {L::kShadow};

    // The shadow layer: drawn at a third of the resolution, then shown on a quad.
    eng::Entity& shadowCam = s.CreateEntity("Shadow Camera", &camEntity);
    eng::Camera& sc = shadowCam.AddComponent<eng::Camera>();
    // Must equal the main camera's size: the quad is fitted to the main view, so a different size
    // would shift and rescale the shadows against what casts them.
    sc.orthographicSize = 5;
    // The target needs a transparent background, because the quad lies in front of the sky and
    // hills and would otherwise cover them.
    sc.backgroundColor = eng::Color::Clear();
    sc.target = eng::RenderTargets::Acquire("shadow", 3);
    sc.onlyLayers = {L::kShadow};
    eng::Entity& quad = s.CreateEntity("Shadow Quad", &camEntity);
    eng::TargetQuad& q = quad.AddComponent<eng::TargetQuad>();
    q.target = sc.target;
    q.sortingLayer = L::kShadowQuad;
    q.coverView = &cam;

    // Backdrop, scaled to cover the view on any aspect.
    eng::SpriteRenderer& sky = AddSprite(s, "sky", {0, 0}, L::kSky);
    Vec2 skySize = sky.sprite->Size();
    // The larger ratio wins, so neither direction leaves a gap. A 20 by 10 view over a 10 by 10
    // picture gives ratios 2 and 1; scaling by 2 fills the width and lets the extra height run off
    // screen.
    float cover = std::max(2 * cam.HalfWidth() / skySize.x, 2 * cam.HalfHeight() / skySize.y);
    sky.entity().localScale = {cover, cover};
    eng::SpriteRenderer& hills = AddSprite(s, "hills", {0, -5}, L::kHills);
    hills.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    // Tiling repeats the hills across a wide view, and the width never drops below one whole
    // picture.
    hills.size = {std::max(2 * cam.HalfWidth(), hills.sprite->Size().x), hills.sprite->Size().y};
    AddSprite(s, "cloud", {-4.5f, 3.2f}, L::kHills, 1).entity().localScale = {2, 2};
    AddSprite(s, "cloud", {5.0f, 2.4f}, L::kHills, 1).entity().localScale = {1.5f, 1.5f};

    Platform(s, {-4.5f, -2.5f}, 5);
    Platform(s, {4.5f, -2.5f}, 5);
    Platform(s, {0, 0.6f}, 3);
    // The ground is one unit wider than the view, so its ends stay out of sight.
    Platform(s, {0, -4.6f}, 2 * cam.HalfWidth() + 1);

    // The height is the platforms' -2.5 plus half of their 0.75 thickness, which stands the
    // fighters on top.
    Fighter(s, "fighter_red", {-4.5f, -2.125f}, false);
    Fighter(s, "fighter_blue", {4.5f, -2.125f}, true);

    eng::SpriteRenderer& crate = AddSprite(s, "crate", {0.2f, 2.6f}, L::kArena, 1);
    crate.entity().localRotation = 18;
    crate.entity().localScale = {1.6f, 1.6f};
    for (int i = 0; i < 3; ++i) AddSprite(s, "coin", {-0.8f + i * 0.8f, 1.45f}, L::kArena, 2);
    AddSprite(s, "heart", {2.6f, 2.0f}, L::kArena, 2).entity().localScale = {1.4f, 1.4f};

    // A shot in flight with its trail.
    AddSprite(s, "projectile", {-1.8f, -0.9f}, L::kEffects).entity().localScale = {1.5f, 1.5f};
    eng::Entity& trail = s.CreateEntity("Trail");
    eng::LineRenderer& line = trail.AddComponent<eng::LineRenderer>();
    // The points run from the tail to just behind the projectile at (-1.8, -0.9). Order -1 below
    // keeps the line under it on the shared layer.
    line.points = {{-3.6f, -1.55f}, {-2.9f, -1.2f}, {-2.2f, -1.0f}, {-1.9f, -0.92f}};
    line.width = 0.12f;
    line.color = Palette::kGold.WithAlpha(0.8f);
    line.sortingLayer = L::kEffects;
    line.sortingOrder = -1;

    // A meter under each fighter: a full bar, clipped by a mask to how full it is.
    for (int side = 0; side < 2; ++side) {
        // The left end of the bar: 3.6 units from -6.3 reach -2.7, which centres the meter on the
        // fighter at -4.5. The right one runs from 2.7 to 6.3 around 4.5.
        float x = side == 0 ? -6.3f : 2.7f;
        eng::Entity& meter = s.CreateEntity("Meter");
        meter.localPosition = {x, -3.55f};
        eng::SpriteMask& mask = meter.AddComponent<eng::SpriteMask>();
        mask.sprite = Art::Sprite("bar");
        // The mask's horizontal scale is the fill level: 75% on the left, 40% on the right.
        meter.localScale = {side == 0 ? 3.6f * 0.75f : 3.6f * 0.4f, 1.5f};
        eng::Entity& bar = s.CreateEntity("Bar", &meter);
        bar.SetPosition({x, -3.55f});
        eng::SpriteRenderer& r =
            bar.AddComponent<eng::SpriteRenderer>(Art::Sprite("bar"), L::kEffects);
        r.drawMode = eng::SpriteRenderer::DrawMode::Sliced;
        // The bar inherits the mask's scale, so its width is divided by it to stay 3.6 units
        // whatever the fill. On the left 3.6 / 2.7 is about 1.33, on the right 3.6 / 1.44 is 2.5.
        // The meter's scale and the parenting must therefore be set first.
        r.size = {0.5f * 7.2f / bar.LossyScale().x, 0.25f};
        r.color = side == 0 ? Palette::kLeft : Palette::kRight;
        r.maskInteraction = eng::MaskInteraction::VisibleInsideMask;
    }

    s.CreateEntity("Captions").AddComponent<DemoCaptions>();
}
}  // namespace

// Has to run before the scene is requested by this name.
void RegisterDemoScene() {
    eng::Runtime::RegisterScene("Demo", &Build);
}

}  // namespace cd
