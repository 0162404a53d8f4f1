#pragma once
// For SDL's software renderer only: a scaled copy costs SDL a scaled blend of its whole
// destination, and one that runs past the window's edge is first stretched whole into a
// temporary picture of its full size (28 MB for the sky at 2400x1080). Here the source pixels
// SDL's scaler would pick are picked once and blended one to one: SDL's own picture for a
// fraction of the work and memory.
// - A registered picture (the sky, a menu backdrop) is stretched once to the size it is drawn
//   at and kept while it is drawn so; its solid rows are then copied opaque, its empty rows
//   skipped. One far larger than the window keeps only what is in view, while it stays put.
// - A render target shown scaled up (the shadow layer) changes every frame: only the parts
//   that hold something are stretched, blended straight into the window where SDL's blend can
//   be promised, else a strip at a time.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/sdl/sdl_window_blend.h"

namespace eng::sdl {

class Stretcher {
  public:
    explicit Stretcher(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Stretcher();
    Stretcher(const Stretcher&) = delete;
    Stretcher& operator=(const Stretcher&) = delete;

    // Keeps the pixels of render target `id` for this frame: it must be the renderer's current
    // target, fully drawn.
    void Capture(TextureId id);
    // Forgets this frame's capture, and the stretched pictures no longer drawn.
    void EndFrame();

    // Draws `src` of `id` (a target captured this frame or a registered picture) stretched over
    // `dst` (whole pixels, as SDL truncates them), with `texture`'s modulation and blend mode.
    // False where the very same picture cannot be promised: then draw it the ordinary way.
    bool Draw(TextureId id, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);

    // True when Draw would cover the whole output, and a little past it, with solid pixels
    // copied opaque: what was there before never shows. For a registered picture only.
    bool Covers(TextureId id, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);

    // SDL's nearest pick: the source offset for each of `dst` destination pixels.
    static std::vector<int> NearestMap(int src, int dst);
    // Stretched pictures kept for the frames to come.
    std::size_t kept() const { return kept_.size(); }

  private:
    struct Source {
        const std::uint32_t* rgba = nullptr;  // 0xRRGGBBAA
        int stride = 0;
        SDL_Rect rect{};
    };
    // One axis of a stretch from `src` to `dst` pixels, both ways.
    struct Axis {
        std::vector<int> pick;   // destination offset -> source offset
        std::vector<int> first;  // source offset -> first destination offset that picks it
    };
    // Rows [y0, y1) and columns [x0, x1) of a kept picture, every pixel solid or a mixture.
    struct Band {
        int x0, x1, y0, y1;
        bool solid;
    };
    // A picture stretched to a size: the part `area` of it (its own pixels) that is kept, the
    // whole picture or, for one larger than a couple of windows, what was in view.
    struct Kept {
        SDL_Texture* texture = nullptr;
        SDL_Rect area{};
        std::vector<Band> bands;    // empty rows left out
        bool whole = true;          // else only what was in view from where it was drawn
        bool twoLevelAlpha = true;  // every pixel solid or clear: blends as SDL's scaled blend
        long lastUsed = 0;
    };
    using Key = std::tuple<TextureId, std::uint32_t, int, int, int, int, int, int, int, int, int,
                           int, Uint32>;

    // The pixels to draw from, the texture's format, the output's size and the texture's
    // modulation and blend mode; false where nothing can be promised.
    bool Resolve(TextureId id, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst,
                 Source& s, Uint32& format);
    bool Past(const SDL_Rect& dst) const;  // runs past the output's edge
    bool Modulated() const;
    const Axis& AxisOf(int src, int dst);
    const Kept* KeepPicture(TextureId id, const Source& s, const SDL_Rect& dst, Uint32 format);
    void DrawKept(const Kept& k, const SDL_Rect& dst, bool modulated);
    void DrawTarget(const Source& s, const SDL_Rect& dst);
    // Source columns [x0, x1) and rows [y0, y1) of the rectangle, where visible.
    void DrawPart(const Source& s, const SDL_Rect& dst, const Axis& ax, const Axis& ay, int x0,
                  int x1, int y0, int y1);
    // The same straight into the window's memory; false (nothing drawn) where SDL's blend of
    // one of its pixels cannot be promised.
    bool BlendPart(const Source& s, const SDL_Rect& dst, const Axis& ax, const Axis& ay, int x0,
                   int x1, int y0, int y1);
    bool EnsureStream(int w, int h);
    void Forget(std::map<Key, Kept>::iterator it);

    SDL_Renderer* renderer_;
    TextureId captured_ = 0;
    int width_ = 0, height_ = 0;         // of the captured target
    std::vector<std::uint32_t> pixels_;  // the captured target
    std::map<std::pair<int, int>, Axis> axes_;
    std::map<Key, Kept> kept_;
    std::size_t keptPixels_ = 0;
    long frame_ = 0;
    std::vector<char> columns_;  // columns of a band that hold something
    // One strip at a time, in the drawn texture's format, so SDL blends it as it would blend
    // its own stretched copy.
    SDL_Texture* stream_ = nullptr;
    Uint32 streamFormat_ = 0;
    int streamW_ = 0, streamH_ = 0;
    int outW_ = 0, outH_ = 0;  // what the renderer draws into
    SDL_Color color_{};
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    WindowBlend window_;
    bool intoWindow_ = false;  // this target draw blends into the window's memory
};

}  // namespace eng::sdl
