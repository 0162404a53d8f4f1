#pragma once
// For SDL's software renderer only: a low-resolution render target shown scaled up over the
// view (the shadow layer) would cost a scaled blend of every window pixel, though most of the
// target is empty. So the target's pixels are read back once its camera has drawn, and only
// the parts that hold something are scaled up, picking the very source pixels SDL's scaler
// picks, then blended one to one: the same picture for a fraction of the work.
#include <SDL.h>

#include <vector>

#include "platform/graphics/image.h"

namespace eng::sdl {

class TargetUpscaler {
  public:
    explicit TargetUpscaler(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TargetUpscaler();
    TargetUpscaler(const TargetUpscaler&) = delete;
    TargetUpscaler& operator=(const TargetUpscaler&) = delete;

    // Reads back target `id`, which is the renderer's current target and fully drawn.
    void Capture(TextureId id);
    // Draws the captured target stretched over `dst` (whole pixels, as SDL rounds them), with
    // the texture's colour and alpha modulation and blend mode. False when `id` was not
    // captured this frame: then it is drawn the ordinary way.
    bool Draw(TextureId id, SDL_Texture* texture, const SDL_Rect& dst);
    void EndFrame() { captured_ = 0; }

    // SDL's nearest pick: the source index for each of `dst` destination pixels.
    static std::vector<int> NearestMap(int src, int dst);

  private:
    // The scaled-up pixels of source columns [x0, x1) and rows [y0, y1), where visible.
    void DrawPart(const SDL_Rect& dst, int x0, int x1, int y0, int y1);
    bool EnsureStream(int w, int h);

    SDL_Renderer* renderer_;
    TextureId captured_ = 0;
    int width_ = 0, height_ = 0;         // of the captured target
    std::vector<std::uint32_t> pixels_;  // RGBA8888, alpha in the low byte
    std::vector<int> mapX_, mapY_;       // destination offset -> source column / row
    std::vector<int> firstX_, firstY_;   // source column / row -> first destination offset
    std::vector<char> columns_;          // columns of a band that hold something
    SDL_Texture* stream_ = nullptr;      // one scaled-up part at a time, at its top-left
    int streamW_ = 0, streamH_ = 0;
    int outW_ = 0, outH_ = 0;  // what the renderer draws into
    SDL_Color color_{};
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
};

}  // namespace eng::sdl
