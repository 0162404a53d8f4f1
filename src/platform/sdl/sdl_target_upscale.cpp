/*
 * Draws a captured render target scaled up, touching only the parts that hold visible pixels.
 * Capture copies the target into memory; Draw, later in the same frame, maps destination pixels to
 * source pixels, cuts the copy into bands of rows and runs of columns, and passes each run to
 * DrawPart. DrawPart fills a streaming texture with the enlarged pixels and copies it one to one.
 * The maps and colour state are members set by Draw, so DrawPart relies on Draw having run first.
 */
#include "platform/sdl/sdl_target_upscale.h"

#include <algorithm>
#include <cstdint>

namespace eng::sdl {
namespace {
// Only alpha counts: a pixel with colour but zero alpha is empty.
bool Empty(std::uint32_t rgba) {
    return (rgba & 0xFF) == 0;
}

// For each source index, the first destination offset that picks it or a later one.
void FirstOf(const std::vector<int>& map, int src, std::vector<int>& first) {
    // The extra last entry is the destination size, so [first[x0], first[x1]) also works for a run
    // that ends at the source's edge.
    first.assign(static_cast<std::size_t>(src) + 1, static_cast<int>(map.size()));
    // Going backwards lets smaller offsets overwrite larger ones. Shrinking 4 to 2 has the map {1,
    // 3} and gives {0, 0, 1, 1, 2}: source 0 gets the empty range [0, 0), as no pixel picks it.
    for (int d = static_cast<int>(map.size()) - 1; d >= 0; --d)
        for (int s = map[d]; s >= 0 && first[s] > d; --s) first[s] = d;
}
}  // namespace

TargetUpscaler::~TargetUpscaler() {
    if (stream_) SDL_DestroyTexture(stream_);
}

std::vector<int> TargetUpscaler::NearestMap(int src, int dst) {
    // 16.16 fixed point from the middle of the first step, as SDL's scaled blits do.
    const std::int64_t step = (static_cast<std::int64_t>(src) << 16) / std::max(dst, 1);
    std::vector<int> map(static_cast<std::size_t>(std::max(dst, 0)));
    // For 4 to 8 the step is 32768 and the picks are 0, 0, 1, 1, 2, 2, 3, 3. The half step keeps
    // the last pick below src.
    for (int d = 0; d < dst; ++d) map[d] = static_cast<int>((d * step + step / 2) >> 16);
    return map;
}

void TargetUpscaler::Capture(TextureId id) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    pixels_.resize(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), w * 4) !=
        0)
        return;
    // Set after the read has succeeded, so a failed read does not mark this target as captured.
    captured_ = id;
    width_ = w, height_ = h;
}

bool TargetUpscaler::EnsureStream(int w, int h) {
    if (stream_ && streamW_ == w && streamH_ == h) return true;
    if (stream_) SDL_DestroyTexture(stream_);
    stream_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    streamW_ = stream_ ? w : 0, streamH_ = stream_ ? h : 0;
    return stream_ != nullptr;
}

bool TargetUpscaler::Draw(TextureId id, SDL_Texture* texture, const SDL_Rect& dst) {
    if (id == 0 || id != captured_ || dst.w <= 0 || dst.h <= 0 ||
        SDL_RenderIsClipEnabled(renderer_))
        return false;
    // The size is asked again because the view, not the captured target, is drawn into now.
    if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0) return false;
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &mode);
    color_ = {r, g, b, a};
    mode_ = mode;

    mapX_ = NearestMap(width_, dst.w);
    mapY_ = NearestMap(height_, dst.h);
    FirstOf(mapX_, width_, firstX_);
    FirstOf(mapY_, height_, firstY_);
    // Bands of rows that hold something, and in each the runs of columns that do.
    for (int y0 = 0; y0 < height_;) {
        auto rowEmpty = [&](int y) {
            const std::uint32_t* row = &pixels_[static_cast<std::size_t>(y) * width_];
            return std::all_of(row, row + width_, Empty);
        };
        if (rowEmpty(y0)) {
            ++y0;
            continue;
        }
        int y1 = y0 + 1;
        while (y1 < height_ && !rowEmpty(y1)) ++y1;
        // Columns are marked per band, so things side by side become separate parts: marks at 1, 2
        // and 5 give the runs [1, 3) and [5, 6).
        columns_.assign(static_cast<std::size_t>(width_), 0);
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width_; ++x)
                columns_[x] |= !Empty(pixels_[static_cast<std::size_t>(y) * width_ + x]);
        for (int x0 = 0; x0 < width_;) {
            if (!columns_[x0]) {
                ++x0;
                continue;
            }
            int x1 = x0 + 1;
            while (x1 < width_ && columns_[x1]) ++x1;
            DrawPart(dst, x0, x1, y0, y1);
            x0 = x1;
        }
        y0 = y1;
    }
    return true;
}

void TargetUpscaler::DrawPart(const SDL_Rect& dst, int x0, int x1, int y0, int y1) {
    // Destination pixels that pick these sources, kept inside the output.
    int dx0 = std::max(dst.x + firstX_[x0], 0), dx1 = std::min(dst.x + firstX_[x1], outW_);
    int dy0 = std::max(dst.y + firstY_[y0], 0), dy1 = std::min(dst.y + firstY_[y1], outH_);
    // Nothing is left when the part lies outside the output or when shrinking skips all its
    // sources.
    if (dx0 >= dx1 || dy0 >= dy1) return;
    SDL_Rect part{dx0, dy0, dx1 - dx0, dy1 - dy0};
    // One small texture serves every part in turn: locking it again first draws the part
    // queued from it before.
    if (!EnsureStream(part.w, part.h)) return;
    SDL_SetTextureColorMod(stream_, color_.r, color_.g, color_.b);
    SDL_SetTextureAlphaMod(stream_, color_.a);
    SDL_SetTextureBlendMode(stream_, mode_);
    SDL_Rect area{0, 0, part.w, part.h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(stream_, &area, &locked, &pitch) != 0) return;
    for (int y = dy0; y < dy1; ++y) {
        const std::uint32_t* src = &pixels_[static_cast<std::size_t>(mapY_[y - dst.y]) * width_];
        // The pitch is in bytes and may exceed the row's width, so each row's start is computed
        // from it.
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(locked) +
                                                     static_cast<std::ptrdiff_t>(y - dy0) * pitch);
        // Subtracting dst.x turns an output pixel back into a map offset: with dst.x at -3, output
        // pixel 0 reads mapX_[3].
        for (int x = dx0; x < dx1; ++x) *out++ = src[mapX_[x - dst.x]];
    }
    SDL_UnlockTexture(stream_);
    SDL_RenderCopy(renderer_, stream_, &area, &part);
}

}  // namespace eng::sdl
