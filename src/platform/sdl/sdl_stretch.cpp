#include "platform/sdl/sdl_stretch.h"

#include <algorithm>

namespace eng::sdl {
namespace {
constexpr int kStripRows = 64;  // a strip of a 2400-pixel-wide window is 600 KB

bool Empty(std::uint32_t rgba) {
    return (rgba & 0xFF) == 0;
}

// For each source offset, the first destination offset that picks it or a later one.
void FirstOf(const std::vector<int>& map, int src, std::vector<int>& first) {
    first.assign(static_cast<std::size_t>(src) + 1, static_cast<int>(map.size()));
    for (int d = static_cast<int>(map.size()) - 1; d >= 0; --d)
        for (int s = map[d]; s >= 0 && first[s] > d; --s) first[s] = d;
}
}  // namespace

Stretcher::~Stretcher() {
    if (stream_) SDL_DestroyTexture(stream_);
}

std::vector<int> Stretcher::NearestMap(int src, int dst) {
    // 16.16 fixed point from the middle of the first step, as SDL's scaled blits do.
    const std::int64_t step = (static_cast<std::int64_t>(src) << 16) / std::max(dst, 1);
    std::vector<int> map(static_cast<std::size_t>(std::max(dst, 0)));
    for (int d = 0; d < dst; ++d) map[d] = static_cast<int>((d * step + step / 2) >> 16);
    return map;
}

void Stretcher::Capture(TextureId id) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    pixels_.resize(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), w * 4) !=
        0)
        return;
    captured_ = id;
    width_ = w, height_ = h;
}

bool Stretcher::EnsureStream(int w, int h) {
    if (stream_ && streamW_ >= w && streamH_ >= h) return true;
    w = std::max(w, streamW_), h = std::max(h, streamH_);
    if (stream_) SDL_DestroyTexture(stream_);
    stream_ = SDL_CreateTexture(renderer_, streamFormat_, SDL_TEXTUREACCESS_STREAMING, w, h);
    streamW_ = stream_ ? w : 0, streamH_ = stream_ ? h : 0;
    return stream_ != nullptr;
}

bool Stretcher::Draw(TextureId id, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
    if (id == 0 || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0 ||
        SDL_RenderIsClipEnabled(renderer_))
        return false;
    Source s{nullptr, 0, src};
    if (id == captured_) {
        s.rgba = pixels_.data(), s.stride = width_;
        if (src.x < 0 || src.y < 0 || src.x + src.w > width_ || src.y + src.h > height_)
            return false;
    } else if (const Image* img = Textures::Find(id); img && !img->rgba.empty()) {
        s.rgba = img->rgba.data(), s.stride = img->width;
        if (src.x < 0 || src.y < 0 || src.x + src.w > img->width || src.y + src.h > img->height)
            return false;
    } else {
        return false;
    }
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 ||
        (format != SDL_PIXELFORMAT_RGBA8888 && format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0) return false;
    SDL_GetTextureColorMod(texture, &color_.r, &color_.g, &color_.b);
    SDL_GetTextureAlphaMod(texture, &color_.a);
    SDL_GetTextureBlendMode(texture, &mode_);
    // Past the edge SDL blends its stretched copy one to one, as here. Inside, it blends while
    // stretching, which matches a one-to-one blend only when the blend also modulates; a plain
    // one-to-one blend takes a shortcut that rounds differently.
    const bool past = dst.x < 0 || dst.y < 0 || dst.x + dst.w > outW_ || dst.y + dst.h > outH_;
    const bool modulated = color_.r != 255 || color_.g != 255 || color_.b != 255 || color_.a != 255;
    if (!past && !modulated) return false;
    if (stream_ && streamFormat_ != format) {
        SDL_DestroyTexture(stream_);
        stream_ = nullptr, streamW_ = streamH_ = 0;
    }
    streamFormat_ = format;

    mapX_ = NearestMap(src.w, dst.w);
    mapY_ = NearestMap(src.h, dst.h);
    FirstOf(mapX_, src.w, firstX_);
    FirstOf(mapY_, src.h, firstY_);
    auto at = [&](int x, int y) {
        return s.rgba[static_cast<std::size_t>(src.y + y) * s.stride + src.x + x];
    };
    // Bands of rows that hold something, and in each the runs of columns that do.
    for (int y0 = 0; y0 < src.h;) {
        auto rowEmpty = [&](int y) {
            for (int x = 0; x < src.w; ++x)
                if (!Empty(at(x, y))) return false;
            return true;
        };
        if (rowEmpty(y0)) {
            ++y0;
            continue;
        }
        int y1 = y0 + 1;
        while (y1 < src.h && !rowEmpty(y1)) ++y1;
        columns_.assign(static_cast<std::size_t>(src.w), 0);
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < src.w; ++x) columns_[x] |= !Empty(at(x, y));
        for (int x0 = 0; x0 < src.w;) {
            if (!columns_[x0]) {
                ++x0;
                continue;
            }
            int x1 = x0 + 1;
            while (x1 < src.w && columns_[x1]) ++x1;
            DrawPart(s, dst, x0, x1, y0, y1);
            x0 = x1;
        }
        y0 = y1;
    }
    return true;
}

void Stretcher::DrawPart(const Source& s, const SDL_Rect& dst, int x0, int x1, int y0, int y1) {
    // Destination pixels that pick these sources, kept inside the output.
    const int dx0 = std::max(dst.x + firstX_[x0], 0), dx1 = std::min(dst.x + firstX_[x1], outW_);
    const int dy0 = std::max(dst.y + firstY_[y0], 0), dy1 = std::min(dst.y + firstY_[y1], outH_);
    if (dx0 >= dx1 || dy0 >= dy1) return;
    const bool argb = streamFormat_ == SDL_PIXELFORMAT_ARGB8888;
    for (int top = dy0; top < dy1; top += kStripRows) {
        SDL_Rect strip{dx0, top, dx1 - dx0, std::min(kStripRows, dy1 - top)};
        // Locking the one stream again first draws the strip queued from it before.
        if (!EnsureStream(strip.w, strip.h)) return;
        SDL_SetTextureColorMod(stream_, color_.r, color_.g, color_.b);
        SDL_SetTextureAlphaMod(stream_, color_.a);
        SDL_SetTextureBlendMode(stream_, mode_);
        SDL_Rect area{0, 0, strip.w, strip.h};
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(stream_, &area, &locked, &pitch) != 0) return;
        for (int y = top; y < top + strip.h; ++y) {
            const std::uint32_t* row =
                s.rgba + static_cast<std::size_t>(s.rect.y + mapY_[y - dst.y]) * s.stride +
                s.rect.x;
            auto* out = reinterpret_cast<std::uint32_t*>(
                static_cast<Uint8*>(locked) + static_cast<std::ptrdiff_t>(y - top) * pitch);
            for (int x = dx0; x < dx1; ++x) {
                std::uint32_t p = row[mapX_[x - dst.x]];
                *out++ = argb ? p >> 8 | p << 24 : p;
            }
        }
        SDL_UnlockTexture(stream_);
        SDL_RenderCopy(renderer_, stream_, &area, &strip);
    }
}

}  // namespace eng::sdl
