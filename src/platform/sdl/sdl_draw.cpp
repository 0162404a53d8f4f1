/*
 * Draws a scene's command list through an SDL renderer. RenderScene collects the commands once,
 * replays the world ones for each camera through that camera's matrix, then the screen ones over
 * the window. Each command is sent by kind to a drawing method; pictures end in CopyQuad, while
 * turned rectangles, lines and radial fills become triangles for Geometry. Textures are uploaded
 * on first use and kept by id until the object goes. The draw blend mode is shared state set in
 * the constructor, so code that changes it has to put it back.
 */
#include "platform/sdl/sdl_draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/graphics/camera.h"
#include "platform/graphics/collect.h"
#include "platform/graphics/render_target.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/screen_overlay.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace eng::sdl {
namespace {
// Clamps before scaling, so out-of-range colours saturate instead of wrapping; 0.5 gives 127.5 and
// rounds to 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255));
}

// Compares the rounded bytes, not the floats: 0.999 becomes 255 and still counts as unmodulated.
bool Unmodulated(Color c) {
    const SDL_Color s = ToSdl(c);
    return s.r == 255 && s.g == 255 && s.b == 255 && s.a == 255;
}

Affine ScaleBy(float sx, float sy) {
    return {sx, 0, 0, sy, 0, 0};
}

// Maps world units (y up) to pixels (y down) with the centre in the middle of the viewport. A half
// height of 5 on 720 pixels gives 72 pixels a unit, so the point one unit above the centre lands
// at y 288. The lower bound on the half height prevents a division by zero.
Affine ViewOf(Vec2 center, float halfHeight, Vec2 viewport) {
    float ppu = viewport.y / (2 * std::max(halfHeight, 1e-4f));
    return {ppu, 0, 0, -ppu, viewport.x / 2 - center.x * ppu, viewport.y / 2 + center.y * ppu};
}

// Rounds outward so partly covered edge pixels stay inside: 10.2 to 19.5 becomes 10 to 20. The
// corners are sorted first because a view that flips y swaps top and bottom.
SDL_Rect PixelClip(const Rect& r, const Affine& m) {
    Vec2 a = m.Point({r.x, r.y}), b = m.Point({r.x + r.w, r.y + r.h});
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}
}  // namespace

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

Draw2D::Draw2D(SDL_Renderer* renderer)
    : renderer_(renderer), text_(renderer), prepared_(renderer), stretched_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // The caches of prepared and stretched pictures are used only with SDL's software renderer;
    // other renderers scale and turn the textures themselves.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) == "software";
    prepare_ = software_;
}

// Must run while the renderer still exists, because SDL destroys a renderer's textures along with
// it; Display resets its Draw2D first for that reason.
Draw2D::~Draw2D() {
    for (auto& [id, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

// Returns the SDL texture for an id, creating or refreshing it when needed, or null when there is
// nothing to draw. The texture stays owned by textures_, and a later call for the same id may
// destroy and replace it, so callers should fetch it again rather than keep it.
SDL_Texture* Draw2D::Texture(TextureId id) {
    if (id == 0) return nullptr;
    // Adds an empty entry for a new id, which stays behind when creation fails; that is why
    // texture pointers are tested before use.
    Uploaded& u = textures_[id];
    if (RenderTargets::IsTarget(id)) {
        int w = RenderTargets::Width(id), h = RenderTargets::Height(id);
        // A render target keeps its contents for as long as its size is unchanged; a new size
        // starts with a new texture.
        if (u.texture && u.width == w && u.height == h) return u.texture;
        if (u.texture) SDL_DestroyTexture(u.texture);
        u.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // The entry now holds null, so the next call tries again.
        if (!u.texture) {
            Log::Error(std::string("cannot create a render target: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeNearest);
        u.width = w, u.height = h;
        return u.texture;
    }
    std::uint32_t version = Textures::Version(id);
    // Pixels are uploaded again only when the version has moved on, so an unchanged picture costs
    // two lookups.
    if (u.texture && u.version == version) return u.texture;
    const Image* img = Textures::Find(id);
    if (!img || img->width <= 0 || img->height <= 0 ||
        img->rgba.size() < static_cast<std::size_t>(img->width) * img->height)
        return nullptr;
    // SDL cannot resize a texture, so a new picture size needs a new one; with the same size the
    // old texture is refilled below.
    if (u.texture && (u.width != img->width || u.height != img->height)) {
        SDL_DestroyTexture(u.texture);
        u.texture = nullptr;
    }
    if (!u.texture) {
        // ARGB is what the software renderer blends fastest and what GL takes as it is.
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      img->width, img->height);
        if (!u.texture) return nullptr;
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeNearest);  // crisp pixel art
    }
    std::vector<std::uint32_t> argb(img->rgba.size());
    // Moves alpha from the lowest byte to the highest: 0x11223344 (RGBA) becomes 0x44112233
    // (ARGB).
    for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = img->rgba[i] >> 8 | img->rgba[i] << 24;
    SDL_UpdateTexture(u.texture, nullptr, argb.data(), img->width * 4);
    u.version = version;
    u.width = img->width, u.height = img->height;
    return u.texture;
}

// Draws one frame of the scene without presenting it. Cameras with a target draw into their
// texture and the others into the window, in the order InDrawOrder gives.
void Draw2D::RenderScene(const Scene& scene) {
    CollectDrawables(scene, list_);
    std::vector<Camera*> cams = Camera::InDrawOrder(scene);
    bool windowCamera = false;
    for (Camera* cam : cams) {
        if (cam->target) {
            SDL_Texture* t = Texture(cam->target);
            // A camera whose target cannot be created or bound is skipped; drawing on would put
            // its picture on whatever was bound before.
            if (!t || SDL_SetRenderTarget(renderer_, t) != 0) continue;
        } else {
            SDL_SetRenderTarget(renderer_, nullptr);
            windowCamera = true;
        }
        // Under an opaque picture over the whole window (the sky) the clear would never show.
        if (cam->clear && !(software_ && !cam->target && FirstDrawCoversWindow(*cam))) {
            SDL_Color bg = ToSdl(cam->backgroundColor);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
            SDL_RenderClear(renderer_);
        }
        Execute(list_, cam->WorldToScreenMatrix(), cam->PixelsPerUnit(), cam, true, false);
        if (cam->target && software_) stretched_.Capture(cam->target);
    }
    // The last camera may have left its texture bound, and everything from here on belongs to the
    // window.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!windowCamera) {
        // No camera: a plain view of the origin, so a scene under construction still shows.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        Vec2 vp{static_cast<float>(std::max(Screen::width, 1)),
                static_cast<float>(std::max(Screen::height, 1))};
        // The half height of 5 makes the view ten units tall, so vp.y / 10 is the same pixels per
        // unit that ViewOf works out.
        Execute(list_, ViewOf({}, 5, vp), vp.y / 10, nullptr, true, false);
    }
    // Screen commands come after all the cameras, so they lie on top; their coordinates are
    // already pixels, hence the identity matrix and a scale of 1.
    Execute(list_, Affine{}, 1, nullptr, false, true);
    text_.EndFrame();
    prepared_.EndFrame();
    stretched_.EndFrame();
}

// Replays the list in its stored order, which decides what covers what. The two flags pick world
// or screen commands, and a camera given as filter also drops the world layers it does not draw; a
// null filter lets every layer through.
void Draw2D::Execute(const DrawList& list, const Affine& view, float pxPerUnit,
                     const Camera* filter, bool world, bool screen) {
    for (const DrawCommand& c : list.commands()) {
        bool isWorld = c.space == Space::World;
        if (isWorld ? !world : !screen) continue;
        if (isWorld && filter && !filter->DrawsLayer(c.layer)) continue;
        const Affine& space = isWorld ? view : Affine{};
        if (c.clipped) {
            SDL_Rect clip = PixelClip(c.clip, space);
            // With no area left inside the clip nothing could show, so the command is dropped
            // before any clip is set.
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        DrawCommandNow(c, space, isWorld ? pxPerUnit : 1);
        // The clip is renderer state and would otherwise cut the commands that follow.
        if (c.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// The shapes get the view already multiplied by the command's transform. Text is handed the
// command and the bare view instead, so the transform must not be multiplied in here as well.
void Draw2D::DrawCommandNow(const DrawCommand& c, const Affine& view, float pxPerUnit) {
    switch (c.kind) {
        case DrawCommand::Kind::Sprite:
            DrawSprite(c, view * c.transform);
            break;
        case DrawCommand::Kind::Rect:
            DrawRect(view * c.transform, c.color);
            break;
        case DrawCommand::Kind::Line:
            DrawLine(c, view * c.transform, pxPerUnit);
            break;
        case DrawCommand::Kind::Text:
            text_.Draw(*this, c, view, pxPerUnit);
            break;
        case DrawCommand::Kind::Fill:
            DrawFill(c, view * c.transform);
            break;
    }
}

// Turns a local box and a matrix into what SDL can copy: an upright rectangle, an angle about its
// middle and a flip. A unit box about the origin under a scale of 72 with y flipped and the origin
// at (640, 360) gives a 72 by 72 rectangle at (604, 324), with angle 0 and no flip.
Draw2D::Placement Draw2D::Place(Vec2 lo, Vec2 hi, const Affine& m) {
    Placement p;
    // The picture's x axis and its downward axis, on screen.
    Vec2 u = m.Direction({hi.x - lo.x, 0});
    Vec2 v = m.Direction({0, lo.y - hi.y});
    // Local y up maps to screen y down with a negative determinant; a positive one is a
    // mirror, drawn as a horizontal flip so a mirrored fighter needs no rotation.
    if (m.Determinant() > 0) {
        p.flip |= SDL_FLIP_HORIZONTAL;
        // Reversing the axis takes the mirror out of the angle: a plain left-right mirror ends at
        // angle 0. A top-bottom mirror ends at half a turn plus the horizontal flip, which is the
        // same picture.
        u = -u;
    }
    const float w = u.Length(), h = v.Length();
    // A box squashed to under a thousandth of a pixel either way stays at p's defaults, and
    // callers test visible before using the rest.
    if (w < 1e-3f || h < 1e-3f) return p;
    p.angle = std::atan2(u.y, u.x) * kRad2Deg;
    // Rounding noise in the matrix would otherwise keep an upright picture off the cheaper paths
    // that ask for an angle of exactly 0.
    if (std::fabs(p.angle) < 0.01) p.angle = 0;
    p.center = m.Point((lo + hi) * 0.5f);
    p.dst = {p.center.x - w / 2, p.center.y - h / 2, w, h};
    p.visible = true;
    return p;
}

// Truncates toward zero but keeps at least one pixel: a width of 12.9 becomes 12, and 0.4 becomes
// 1.
SDL_Rect Draw2D::Placement::Whole() const {
    return {static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
            std::max(static_cast<int>(dst.h), 1)};
}

// Draws the part src of a texture over the local box lo to hi. It tries a prepared picture first,
// then a stretched one, and falls back to SDL's own copy when neither cache serves the request.
void Draw2D::CopyQuad(SDL_Texture* tex, const SDL_Rect& src, Vec2 lo, Vec2 hi, const Affine& m,
                      Color color, TextureId id) {
    if (src.w <= 0 || src.h <= 0) return;
    const Placement place = Place(lo, hi, m);
    if (!place.visible) return;
    const double angle = place.angle;
    const int flip = place.flip;
    const Vec2 center = place.center;
    const SDL_FRect& dst = place.dst;
    SDL_Color col = ToSdl(color);
    int iw = static_cast<int>(std::lround(dst.w)), ih = static_cast<int>(std::lround(dst.h));
    // A picture that is upright, unflipped and already at its drawn size gains nothing from
    // preparation and goes straight to a copy.
    if (prepare_ && id && !(angle == 0 && flip == SDL_FLIP_NONE && iw == src.w && ih == src.h)) {
        if (const SpriteCache::Prepared* p = prepared_.Get(id, src, iw, ih, angle, flip)) {
            SDL_SetTextureColorMod(p->texture, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(p->texture, col.a);
            // Uses the prepared picture's own size about the same centre, rounded to whole pixels
            // so that it is not resampled again.
            SDL_FRect to{std::round(center.x - p->width / 2.0f),
                         std::round(center.y - p->height / 2.0f), static_cast<float>(p->width),
                         static_cast<float>(p->height)};
            ++drawCalls_;
            SDL_RenderCopyF(renderer_, p->texture, nullptr, &to);
            return;
        }
    }
    // Tint and alpha stay with the texture, which many commands share, so they are set before
    // every copy.
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    ++drawCalls_;
    if (software_ && angle == 0 && flip == SDL_FLIP_NONE) {
        // Whole pixels the way the software renderer truncates a copy's rectangle.
        const SDL_Rect whole = place.Whole();
        if ((whole.w != src.w || whole.h != src.h) && stretched_.Draw(id, tex, src, whole)) return;
    }
    if (angle == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

// Judges only the first world command this camera would draw and returns on it, whatever the
// answer. Any doubt gives false, which merely costs a clear; a wrong true would leave old pixels
// showing.
bool Draw2D::FirstDrawCoversWindow(const Camera& cam) {
    for (const DrawCommand& c : list_.commands()) {
        if (c.space != Space::World || !cam.DrawsLayer(c.layer)) continue;
        const Sprite* s = c.sprite;
        if (c.kind != DrawCommand::Kind::Sprite || c.mode != DrawCommand::Mode::Simple ||
            c.clipped || !s || s->width <= 0 || s->height <= 0 || !Unmodulated(c.color))
            return false;
        SDL_Texture* tex = Texture(s->texture);
        const Affine m = cam.WorldToScreenMatrix() * c.transform *
                         ScaleBy(c.flipX ? -1.f : 1.f, c.flipY ? -1.f : 1.f);
        const Vec2 lo{-s->pivot.x * s->Size().x, -s->pivot.y * s->Size().y};
        const Placement place = Place(lo, lo + s->Size(), m);
        if (!tex || !place.visible || place.angle != 0 || place.flip != SDL_FLIP_NONE) return false;
        const SDL_Rect whole = place.Whole();
        // CopyQuad hands only resized pictures to stretched_, so its answer would not apply to a
        // copy at the original size.
        if (whole.w == s->width && whole.h == s->height) return false;  // not stretched
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return stretched_.Covers(s->texture, tex, {s->x, s->y, s->width, s->height}, whole);
    }
    return false;
}

// Works out the sprite's box around its pivot and picks the way to fill it. A sliced command whose
// sprite has no usable borders falls through and is stretched to drawSize.
void Draw2D::DrawSprite(const DrawCommand& c, const Affine& transform) {
    const Sprite* s = c.sprite;
    if (!s || s->width <= 0 || s->height <= 0 || c.color.a <= 0) return;
    SDL_Texture* tex = Texture(s->texture);
    if (!tex) return;
    // Flips mirror the local picture about the pivot.
    Affine m = transform * ScaleBy(c.flipX ? -1.f : 1.f, c.flipY ? -1.f : 1.f);
    if (c.mode == DrawCommand::Mode::Sliced && s->Sliceable()) return DrawSliced(c, tex, m);
    if (c.mode == DrawCommand::Mode::Tiled) return DrawTiled(c, tex, m);
    Vec2 size = c.mode == DrawCommand::Mode::Simple ? s->Size() : c.drawSize;
    // The pivot is a fraction of the size that lands on the local origin: a 2 by 1 sprite with
    // pivot (0.5, 0.5) starts at (-1, -0.5).
    Vec2 lo{-s->pivot.x * size.x, -s->pivot.y * size.y};
    CopyQuad(tex, {s->x, s->y, s->width, s->height}, lo, lo + size, m, c.color, s->texture);
}

// Cuts the sprite into three columns and three rows along its borders. Corners keep their size,
// edges stretch one way and the middle both ways.
void Draw2D::DrawSliced(const DrawCommand& c, SDL_Texture* tex, const Affine& m) {
    const Sprite& s = *c.sprite;
    Vec2 size{std::max(c.drawSize.x, 0.f), std::max(c.drawSize.y, 0.f)};
    Vec2 lo{-s.pivot.x * size.x, -s.pivot.y * size.y};
    float ppu = s.pixelsPerUnit;
    // Borders in local units; squeezed evenly when the drawn size is smaller than both borders.
    float l = s.borderLeft / ppu, r = s.borderRight / ppu;
    float b = s.borderBottom / ppu, t = s.borderTop / ppu;
    // With borders of 1 and 1 on a width of 1, k is 0.5 and each shrinks to 0.5; the middle column
    // is then empty and skipped below.
    if (l + r > size.x && l + r > 0) {
        float k = size.x / (l + r);
        l *= k, r *= k;
    }
    if (b + t > size.y && b + t > 0) {
        float k = size.y / (b + t);
        b *= k, t *= k;
    }
    const float xs[4] = {lo.x, lo.x + l, lo.x + size.x - r, lo.x + size.x};
    const float ys[4] = {lo.y, lo.y + b, lo.y + size.y - t, lo.y + size.y};
    // Source columns left to right, rows from the top of the picture (pixels y down).
    const int sx[4] = {s.x, s.x + s.borderLeft, s.x + s.width - s.borderRight, s.x + s.width};
    // Runs downward in the picture while ys runs upward, so equal indices meet at the same cut.
    // For a 32-pixel sprite at y 0 with a bottom border of 8, row 0 reads 8 pixels from y 24.
    const int sy[4] = {s.y + s.height, s.y + s.height - s.borderBottom, s.y + s.borderTop, s.y};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (xs[i + 1] - xs[i] <= 1e-6f || ys[j + 1] - ys[j] <= 1e-6f) continue;
            SDL_Rect src{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
            CopyQuad(tex, src, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, m, c.color, s.texture);
        }
}

// Repeats the sprite at its natural size from the lower-left corner of the box, cutting the last
// column and row to fit.
void Draw2D::DrawTiled(const DrawCommand& c, SDL_Texture* tex, const Affine& m) {
    const Sprite& s = *c.sprite;
    Vec2 tile = s.Size();
    Vec2 size{std::max(c.drawSize.x, 0.f), std::max(c.drawSize.y, 0.f)};
    if (tile.x <= 0 || tile.y <= 0) return;
    Vec2 lo{-s.pivot.x * size.x, -s.pivot.y * size.y};
    // The small allowance stops rounding noise from adding a sliver: a ratio of 3.00001 still
    // gives 3 tiles, while 2.5 gives 3 with the last one cut.
    int nx = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
    int ny = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
    // A huge area of tiny tiles would stall the frame; such a strip is an authoring slip.
    if (static_cast<long>(nx) * ny > 4096) {
        nx = std::min(nx, 64), ny = std::min(ny, 64);
    }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            float x0 = lo.x + i * tile.x, y0 = lo.y + j * tile.y;
            // The share of this tile that fits. For a width of 2.5 and tiles of 1, the third gets
            // 0.5, so a 16-pixel sprite supplies 8 columns.
            float fx = std::min(1.f, (lo.x + size.x - x0) / tile.x);
            float fy = std::min(1.f, (lo.y + size.y - y0) / tile.y);
            // A cut tile keeps its lower-left part (the picture's bottom rows).
            int w = std::max(1, static_cast<int>(std::lround(s.width * fx)));
            int h = std::max(1, static_cast<int>(std::lround(s.height * fy)));
            SDL_Rect src{s.x, s.y + s.height - h, w, h};
            CopyQuad(tex, src, {x0, y0}, {x0 + tile.x * fx, y0 + tile.y * fy}, m, c.color,
                     s.texture);
        }
}

// Draws the unit square about the origin as placed by m, so size, position and turn all come from
// the matrix.
void Draw2D::DrawRect(const Affine& m, Color color) {
    if (color.a <= 0) return;
    SDL_Color col = ToSdl(color);
    ++drawCalls_;
    // Without shear or rotation terms the square stays upright and can be a plain fill; any other
    // matrix takes the two triangles below.
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
        Vec2 p = m.Point({-0.5f, -0.5f}), q = m.Point({0.5f, 0.5f});
        SDL_FRect r{std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x),
                    std::fabs(q.y - p.y)};
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        // The software renderer blends a fill pixel by pixel even when it is opaque; a plain
        // fill gives the very same pixels several times faster.
        const bool plain = software_ && col.a == 255;
        if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r);
        // The other draws count on the blending set in the constructor.
        if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    vertices_.clear();
    const Vec2 corners[6] = {{-.5f, -.5f}, {.5f, -.5f}, {.5f, .5f},
                             {-.5f, -.5f}, {.5f, .5f},  {-.5f, .5f}};
    for (Vec2 k : corners) {
        Vec2 p = m.Point(k);
        vertices_.push_back({{p.x, p.y}, col, {0, 0}});
    }
    Geometry(nullptr, vertices_);
}

// Builds one quad of two triangles per segment, in pixels. The points go through the matrix but
// the width is scaled by pxPerUnit alone, and never drops below one pixel: 0.01 units at 72 pixels
// a unit is 0.72 and draws as 1.
void Draw2D::DrawLine(const DrawCommand& c, const Affine& m, float pxPerUnit) {
    if (c.points.size() < 2 || c.color.a <= 0) return;
    float half = std::max(c.width * pxPerUnit, 1.0f) / 2;
    SDL_Color col = ToSdl(c.color);
    vertices_.clear();
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
        Vec2 a = m.Point(c.points[i]), b = m.Point(c.points[i + 1]);
        Vec2 d = (b - a).Normalized();
        // Two equal points have no direction to widen along, so the segment is left out.
        if (d.SqrLength() == 0) continue;
        // Each segment runs half a width past its ends, so joints show no notch.
        a -= d * half, b += d * half;
        // At right angles to the segment and half the width long, so the quad reaches equally far
        // to both sides.
        Vec2 n{-d.y * half, d.x * half};
        const Vec2 q[6] = {a + n, b + n, b - n, a + n, b - n, a - n};
        for (Vec2 p : q) vertices_.push_back({{p.x, p.y}, col, {0, 0}});
    }
    Geometry(nullptr, vertices_);
}

// Shows only a fraction of a picture or a plain square. The straight fills shrink the box and the
// source pixels together, so the picture is cut off rather than squeezed.
void Draw2D::DrawFill(const DrawCommand& c, const Affine& transform) {
    float amount = Mathf::Clamp01(c.fillAmount);
    if (amount <= 0 || c.color.a <= 0) return;
    const Sprite* s = c.sprite;
    SDL_Texture* tex = s ? Texture(s->texture) : nullptr;
    Affine m = transform * ScaleBy(c.flipX ? -1.f : 1.f, c.flipY ? -1.f : 1.f);
    // Without a sprite the fill covers the unit square.
    Vec2 size = tex ? s->Size() : Vec2{1, 1};
    Vec2 lo = tex ? Vec2{-s->pivot.x * size.x, -s->pivot.y * size.y} : Vec2{-0.5f, -0.5f};
    if (c.fillMethod != DrawCommand::FillMethod::Radial360) {
        bool horizontal = c.fillMethod == DrawCommand::FillMethod::Horizontal;
        // lo stays put, so a horizontal fill grows from the left and a vertical one from the
        // bottom.
        Vec2 hi = lo + Vec2{size.x * (horizontal ? amount : 1), size.y * (horizontal ? 1 : amount)};
        if (!tex) {
            Vec2 mid = (lo + hi) * 0.5f;
            // Rescales DrawRect's unit square to the filled part of the box.
            return DrawRect(m * Affine{hi.x - lo.x, 0, 0, hi.y - lo.y, mid.x, mid.y}, c.color);
        }
        // A quarter of a 64-pixel sprite takes 16 columns; a fraction that rounds to no pixels is
        // dropped by CopyQuad.
        int w = horizontal ? static_cast<int>(std::lround(s->width * amount)) : s->width;
        int h = horizontal ? s->height : static_cast<int>(std::lround(s->height * amount));
        SDL_Rect src{s->x, s->y + s->height - h, w, h};
        return CopyQuad(tex, src, lo, hi, m, c.color, s->texture);
    }
    // Radial: a fan from 12 o'clock, clockwise, over the fraction filled.
    SDL_Color col = ToSdl(c.color);
    int tw = 1, th = 1;
    // Geometry wants texture coordinates as fractions of the whole texture, not of the sprite, so
    // its full size is needed.
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    auto vertex = [&](Vec2 unit) {  // unit: 0..1 over the picture, y up
        Vec2 p = m.Point({lo.x + unit.x * size.x, lo.y + unit.y * size.y});
        SDL_FPoint uv{0, 0};
        if (tex) uv = {(s->x + unit.x * s->width) / tw, (s->y + (1 - unit.y) * s->height) / th};
        return SDL_Vertex{{p.x, p.y}, col, uv};
    };
    auto edge = [](float turn) {  // the point of the square's edge at this fraction of a turn
        float a = kPi / 2 - turn * 2 * kPi;
        Vec2 d{std::cos(a), std::sin(a)};
        // Stretches the direction until it meets the square: turn 0 gives the top middle (0.5, 1),
        // an eighth the corner (1, 1) and a quarter the right middle (1, 0.5).
        float k = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
        return Vec2{0.5f + d.x * k, 0.5f + d.y * k};
    };
    vertices_.clear();
    // A full turn takes 48 slices and half a turn 24; a tiny fraction still gets two.
    int steps = std::max(2, static_cast<int>(std::ceil(amount * 48)));
    for (int i = 0; i < steps; ++i) {
        vertices_.push_back(vertex({0.5f, 0.5f}));
        vertices_.push_back(vertex(edge(amount * i / steps)));
        // Computed just as the next slice computes its start, so neighbours share the point and
        // leave no gap.
        vertices_.push_back(vertex(edge(amount * (i + 1) / steps)));
    }
    if (tex) {
        // The colour travels in the vertices here, so the texture itself carries no tint.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    Geometry(tex, vertices_);
}

// Every three vertices form one triangle, as no index list is passed. An empty list, such as a
// line whose points all coincide, draws nothing and is not counted.
void Draw2D::Geometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& v) {
    if (v.empty()) return;
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// Lays this frame's overlay colours over the whole window in the order they come, each blended by
// its alpha. Display::DrawFrame calls it after the GUI pass, so the overlays cover that too.
void Draw2D::DrawOverlays() {
    for (Color c : ScreenOverlay::TakeFrame()) {
        SDL_Color col = ToSdl(c);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRect(renderer_, nullptr);
        ++drawCalls_;
    }
}

}  // namespace eng::sdl
