#pragma once
// For SDL's software renderer only: a scaled copy costs SDL a scaled blend of its whole
// destination, and one that runs past the window's edge is first stretched whole into a
// temporary picture of its full size (28 MB for the sky at 2400x1080). Here only the visible
// parts that hold something are stretched, a strip at a time, picking the very source pixels
// SDL's scaler picks, and blended one to one: SDL's own picture for a fraction of the work
// and memory. Used for render targets shown scaled up (the shadow layer) and for pictures too
// large to prepare (the sky).
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/image.h"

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
    void EndFrame() { captured_ = 0; }

    // Draws `src` of `id` (a target captured this frame or a registered picture) stretched over
    // `dst` (whole pixels, as SDL truncates them), with `texture`'s modulation and blend mode.
    // False where the very same picture cannot be promised: then draw it the ordinary way.
    bool Draw(TextureId id, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);

    // SDL's nearest pick: the source offset for each of `dst` destination pixels.
    static std::vector<int> NearestMap(int src, int dst);

  private:
    struct Source {
        const std::uint32_t* rgba = nullptr;  // 0xRRGGBBAA
        int stride = 0;
        SDL_Rect rect{};
    };
    // Source columns [x0, x1) and rows [y0, y1) of the rectangle, where visible.
    void DrawPart(const Source& s, const SDL_Rect& dst, int x0, int x1, int y0, int y1);
    bool EnsureStream(int w, int h);

    SDL_Renderer* renderer_;
    TextureId captured_ = 0;
    int width_ = 0, height_ = 0;         // of the captured target
    std::vector<std::uint32_t> pixels_;  // the captured target
    std::vector<int> mapX_, mapY_;       // destination offset -> source offset
    std::vector<int> firstX_, firstY_;   // source offset -> first destination offset
    std::vector<char> columns_;          // columns of a band that hold something
    // One strip at a time, in the drawn texture's format, so SDL blends it as it would blend
    // its own stretched copy.
    SDL_Texture* stream_ = nullptr;
    Uint32 streamFormat_ = 0;
    int streamW_ = 0, streamH_ = 0;
    int outW_ = 0, outH_ = 0;  // what the renderer draws into
    SDL_Color color_{};
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
};

}  // namespace eng::sdl
