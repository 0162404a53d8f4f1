#pragma once
// Executes a sorted DrawList with SDL's renderer. Sprites go through the copy paths
// (SDL_RenderCopyF / SDL_RenderCopyExF): a command's affine map is split into position,
// angle, scale and flips, and only what is really turned pays for rotation. Lines, radial
// fills and turned rectangles use SDL_RenderGeometry.
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/sdl/sdl_sprite_cache.h"
#include "platform/sdl/sdl_stretch.h"
#include "platform/sdl/sdl_text.h"

namespace eng {
class Scene;
class Camera;
}  // namespace eng

namespace eng::sdl {

class Draw2D {
  public:
    explicit Draw2D(SDL_Renderer* renderer);
    ~Draw2D();
    Draw2D(const Draw2D&) = delete;
    Draw2D& operator=(const Draw2D&) = delete;

    // Collects, sorts and draws the scene through its cameras (render targets first), then
    // the screen-space commands. Leaves the window as the render target.
    void RenderScene(const Scene& scene);
    // Draws a sorted list: world commands through `view` (world -> pixels) with `pxPerUnit`,
    // only layers `layerFilter` accepts; screen commands as they are when `screen` is set.
    void Execute(const DrawList& list, const Affine& view, float pxPerUnit, const Camera* filter,
                 bool world, bool screen);
    // Full-screen colours asked for with ScreenOverlay::Draw this frame.
    void DrawOverlays();

    TextDrawer& text() { return text_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The SDL texture for a registered texture (uploaded or re-uploaded on demand).
    SDL_Texture* Texture(TextureId id);
    int drawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

    // Draws `src` of `tex` onto the local rectangle lo..hi mapped by `m` (local y up -> pixels
    // y down). Public for the text drawer's icons and the benchmarks.
    // `id` (when known) lets the software renderer use its prepared pictures.
    void CopyQuad(SDL_Texture* tex, const SDL_Rect& src, Vec2 lo, Vec2 hi, const Affine& m,
                  Color color, TextureId id = 0);
    // Off by default only in tests that compare against SDL's own scaling.
    void UsePreparedSprites(bool on) { prepare_ = on && software_; }

  private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        int width = 0, height = 0;
    };
    // Where a copy of the local rectangle lo..hi mapped by `m` lands on screen.
    struct Placement {
        bool visible = false;  // false: too thin to draw
        SDL_FRect dst{};
        Vec2 center;
        double angle = 0;  // degrees clockwise on screen
        int flip = SDL_FLIP_NONE;
        // The rectangle in whole pixels, the way the software renderer truncates a copy's.
        SDL_Rect Whole() const;
    };
    static Placement Place(Vec2 lo, Vec2 hi, const Affine& m);
    // True when the first thing `cam` draws is an opaque picture over the whole window.
    bool FirstDrawCoversWindow(const Camera& cam);
    void DrawCommandNow(const DrawCommand& c, const Affine& m, float pxPerUnit);
    void DrawSprite(const DrawCommand& c, const Affine& m);
    void DrawSliced(const DrawCommand& c, SDL_Texture* tex, const Affine& m);
    void DrawTiled(const DrawCommand& c, SDL_Texture* tex, const Affine& m);
    void DrawFill(const DrawCommand& c, const Affine& m);
    void DrawRect(const Affine& m, Color color);
    void DrawLine(const DrawCommand& c, const Affine& m, float pxPerUnit);
    void Geometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& v);

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, Uploaded> textures_;
    TextDrawer text_;
    SpriteCache prepared_;
    Stretcher stretched_;
    bool software_ = false, prepare_ = false;
    DrawList list_;
    std::vector<SDL_Vertex> vertices_;
    int drawCalls_ = 0;
};

// Helpers shared with tests: SDL colour bytes from a float colour.
SDL_Color ToSdl(Color c);

}  // namespace eng::sdl
