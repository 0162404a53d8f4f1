/*
 * Learns what SDL's software blit does to a pixel by running it on a row of 256 test pixels and
 * recording the result per destination byte. Begin must succeed first: it fetches the window's
 * surface and readies the two probe rows. TableFor then probes a source pixel value once and keeps
 * the table, which holds only for the current formats, colour and blend mode.
 */
#include "platform/sdl/sdl_window_blend.h"

#include <cstring>

namespace eng::sdl {
namespace {
constexpr std::size_t kMaxTables = 1024;  // 1 KB each: a shadow layer needs a handful

// Every byte value in every byte of the pixel, once as 0xiiiiiiii and once shuffled apart.
std::uint32_t Plain(std::uint32_t i) {
    return i * 0x01010101u;
}
std::uint32_t Shuffled(std::uint32_t i) {
    // 7 and 13 are odd, so each byte still takes all 256 values once as i runs from 0 to 255; i =
    // 1 gives 0x1207FE01.
    return i | (255 - i) << 8 | (i * 7 & 0xFF) << 16 | ((i * 13 + 5) & 0xFF) << 24;
}

std::uint32_t& PixelOf(SDL_Surface* s, int x) {
    return static_cast<std::uint32_t*>(s->pixels)[x];
}

void FreeSurface(SDL_Surface*& s) {
    if (s) SDL_FreeSurface(s);
    s = nullptr;
}
}  // namespace

WindowBlend::~WindowBlend() {
    FreeSurface(probeSource_);
    FreeSurface(probeTarget_);
}

bool WindowBlend::Begin(SDL_Renderer* renderer, int width, int height, Uint32 format,
                        SDL_Color color, SDL_BlendMode mode) {
    SDL_RendererInfo info;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    // Only the software renderer draws into the window's own memory.
    if (!window || SDL_GetRenderTarget(renderer) || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strcmp(info.name, "software") != 0)
        return false;
    // SDL queues draw calls; left queued, they would land later, over pixels blended directly.
    SDL_RenderFlush(renderer);
    window_ = SDL_GetWindowSurface(window);
    if (!window_ || window_->w != width || window_->h != height ||
        window_->format->BytesPerPixel != 4 || SDL_MUSTLOCK(window_))
        return false;
    // Tables and probe rows depend on all of these, and last_ points into tables_, so they are
    // dropped together.
    if (format != format_ || window_->format->format != windowFormat_ || color.r != color_.r ||
        color.g != color_.g || color.b != color_.b || color.a != color_.a || mode != mode_) {
        FreeSurface(probeSource_);
        FreeSurface(probeTarget_);
        tables_.clear();
        last_ = nullptr;
        format_ = format, windowFormat_ = window_->format->format;
        color_ = color, mode_ = mode;
    }
    // Checked only here, so a table is not dropped between two blends; one pass may exceed the
    // limit.
    if (tables_.size() > kMaxTables) tables_.clear(), last_ = nullptr;
    if (!probeSource_) probeSource_ = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, format_);
    if (!probeTarget_) probeTarget_ = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, windowFormat_);
    return probeSource_ && probeTarget_;
}

const WindowBlend::Table& WindowBlend::TableFor(std::uint32_t source) {
    // References into an unordered_map survive a rehash, so last_ stays valid as tables are added.
    auto [it, made] = tables_.try_emplace(source);
    // A table that fails its probe is kept unconfirmed, so its source is not probed again.
    if (made) Probe(source, it->second);
    return it->second;
}

void WindowBlend::Probe(std::uint32_t source, Table& table) {
    SDL_SetSurfaceBlendMode(probeSource_, mode_);
    SDL_SetSurfaceColorMod(probeSource_, color_.r, color_.g, color_.b);
    SDL_SetSurfaceAlphaMod(probeSource_, color_.a);
    for (int x = 0; x < 256; ++x) PixelOf(probeSource_, x) = source;
    auto blit = [&](std::uint32_t (*pattern)(std::uint32_t)) {
        for (int x = 0; x < 256; ++x) PixelOf(probeTarget_, x) = pattern(x);
        return SDL_BlitSurface(probeSource_, nullptr, probeTarget_, nullptr) == 0;
    };
    if (!blit(Plain)) return;
    table.identity = true;
    for (int x = 0; x < 256; ++x) {
        const std::uint32_t out = PixelOf(probeTarget_, x);
        table.identity = table.identity && out == Plain(x);
        for (int b = 0; b < 4; ++b) table.bytes[b][x] = static_cast<std::uint8_t>(out >> (8 * b));
    }
    if (!blit(Shuffled)) return;
    for (int x = 0; x < 256; ++x) {
        const std::uint32_t in = Shuffled(x), out = PixelOf(probeTarget_, x);
        // Plain's four bytes are equal, which hides a result that depends on a neighbouring byte;
        // here they differ. At x = 1, byte 1 is 254, so bytes[1][254] must match.
        for (int b = 0; b < 4; ++b)
            if (table.bytes[b][in >> (8 * b) & 0xFF] != (out >> (8 * b) & 0xFF)) return;
    }
    table.confirmed = true;
}

}  // namespace eng::sdl
