/*
 * Get looks a picture up by source, size, angle step and flip, and on a miss resamples it from the
 * pixels in memory into a texture of its own. EndFrame, due once per frame, advances the count
 * that ages entries, renews the build allowance and drops idle pictures. A returned pointer
 * survives further Get calls, since map nodes stay put, but not the EndFrame that drops its entry.
 */
#include "platform/sdl/sdl_sprite_cache.h"

#include <cmath>
#include <vector>

#include "platform/math.h"

namespace eng::sdl {
namespace {
constexpr int kBuildsPerFrame = 48;          // squash-and-stretch must not stall a frame
constexpr std::size_t kMaxPixels = 8 << 20;  // 32 MB of prepared pictures at most
constexpr int kKeepFrames = 90;
constexpr int kMaxSide = 1024;  // larger pictures are drawn directly
}  // namespace

// SDL destroys a renderer's textures along with it, so the cache must go before the renderer.
SpriteCache::~SpriteCache() {
    for (auto& [k, e] : entries_)
        if (e.prepared.texture) SDL_DestroyTexture(e.prepared.texture);
}

const SpriteCache::Prepared* SpriteCache::Get(TextureId id, const SDL_Rect& src, int w, int h,
                                              double angle, int flip) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    int step = static_cast<int>(std::lround(angle / 2.0));
    // The remainder keeps the sign, hence the second wrap: -10 degrees gives step -5, then 175,
    // the same entry as 350 degrees.
    step = ((step % 180) + 180) % 180;
    Key key{id, Textures::Version(id), src.x, src.y, src.w, src.h, w, h, step, flip};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.prepared;
    }
    const Image* img = Textures::Find(id);
    // Hits have already returned, so these limits hold back new builds only.
    if (!img || img->rgba.empty() || builtThisFrame_ >= kBuildsPerFrame || pixels_ > kMaxPixels)
        return nullptr;
    if (src.x < 0 || src.y < 0 || src.x + src.w > img->width || src.y + src.h > img->height)
        return nullptr;
    ++builtThisFrame_;

    // Nearest sampling from the turned box back into the source picture.
    double rad = step * 2.0 * kDeg2Rad;
    double c = std::cos(rad), s = std::sin(rad);
    // A 100 x 50 picture at step 15 (30 degrees) needs 86.6 + 25, so 112 wide, and 50 + 43.3, so
    // 94 high.
    int bw = step == 0 ? w : static_cast<int>(std::ceil(std::fabs(w * c) + std::fabs(h * s)));
    int bh = step == 0 ? h : static_cast<int>(std::ceil(std::fabs(w * s) + std::fabs(h * c)));
    std::vector<std::uint32_t> out(static_cast<std::size_t>(bw) * bh, 0);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            // Screen offset from the centre, turned back (SDL turns clockwise with y down).
            double dx = x + 0.5 - bw / 2.0, dy = y + 0.5 - bh / 2.0;
            double u = dx * c + dy * s + w / 2.0, v = -dx * s + dy * c + h / 2.0;
            // Box corners outside the turned picture stay zero, fully transparent.
            if (u < 0 || v < 0 || u >= w || v >= h) continue;
            int sx = static_cast<int>(u * src.w / w), sy = static_cast<int>(v * src.h / h);
            if (flip & SDL_FLIP_HORIZONTAL) sx = src.w - 1 - sx;
            if (flip & SDL_FLIP_VERTICAL) sy = src.h - 1 - sy;
            std::uint32_t rgba =
                img->rgba[static_cast<std::size_t>(src.y + sy) * img->width + src.x + sx];
            // ARGB, the software renderer's own layout, so blits take its fastest path.
            out[static_cast<std::size_t>(y) * bw + x] = rgba >> 8 | rgba << 24;
        }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bw, bh);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, out.data(), bw * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Counts bw * bh, exactly what EndFrame subtracts again.
    pixels_ += out.size();
    Entry& e = entries_[key];
    e.prepared = {t, bw, bh};
    e.lastUsed = frame_;
    return &e.prepared;
}

void SpriteCache::EndFrame() {
    ++frame_;
    builtThisFrame_ = 0;
    // Sweeps every 30th frame, or each frame while over the pixel limit; normally an entry goes 91
    // to 120 frames after its last use.
    if (frame_ % 30 != 0 && pixels_ <= kMaxPixels) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            pixels_ -=
                static_cast<std::size_t>(it->second.prepared.width) * it->second.prepared.height;
            SDL_DestroyTexture(it->second.prepared.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng::sdl
