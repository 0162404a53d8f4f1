#pragma once
// For SDL's software renderer drawing into its window: blends pixels straight into the
// window's own memory, each exactly as SDL's blit of a picture in a given format, modulation
// and blend mode would. SDL blends each byte of a pixel on its own, so for each source pixel
// value SDL itself fills a table of what each destination byte becomes; a table SDL does not
// confirm on a second pattern is refused, and the caller then lets SDL draw as before.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace eng::sdl {

class WindowBlend {
  public:
    WindowBlend() = default;
    ~WindowBlend();
    WindowBlend(const WindowBlend&) = delete;
    WindowBlend& operator=(const WindowBlend&) = delete;

    // Makes ready to blend pictures in `format` with this modulation and blend mode into the
    // window of `renderer`, once SDL has drawn all it was asked. False where the window's
    // memory cannot be had (a render target is current, or a renderer without a window) or is
    // not `width` x `height` pixels of four bytes.
    bool Begin(SDL_Renderer* renderer, int width, int height, Uint32 format, SDL_Color color,
               SDL_BlendMode mode);
    // Row `y` of the window, after Begin.
    std::uint32_t* Row(int y) const {
        return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(window_->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * window_->pitch);
    }
    // Whether SDL's blend of this source pixel (in Begin's format) can be promised.
    bool CanBlend(std::uint32_t source) { return Use(source).confirmed; }
    // Blends one source pixel onto `at`, as SDL would; only one that CanBlend.
    void Blend(std::uint32_t& at, std::uint32_t source) {
        const Table& t = Use(source);
        if (t.identity) return;
        const std::uint32_t d = at;
        at = static_cast<std::uint32_t>(t.bytes[0][d & 0xFF]) |
             static_cast<std::uint32_t>(t.bytes[1][d >> 8 & 0xFF]) << 8 |
             static_cast<std::uint32_t>(t.bytes[2][d >> 16 & 0xFF]) << 16 |
             static_cast<std::uint32_t>(t.bytes[3][d >> 24]) << 24;
    }

  private:
    struct Table {
        std::array<std::array<std::uint8_t, 256>, 4> bytes;  // destination byte -> blended byte
        bool identity = false;                               // leaves every pixel as it is
        bool confirmed = false;
    };
    // The table of a source pixel, probed on first sight; the last one is at hand, as
    // neighbouring pixels are mostly alike.
    const Table& Use(std::uint32_t source) {
        if (!last_ || source != lastSource_) last_ = &TableFor(source), lastSource_ = source;
        return *last_;
    }
    const Table& TableFor(std::uint32_t source);
    // What SDL makes of each destination byte under `source`, checked on a second pattern.
    void Probe(std::uint32_t source, Table& table);

    SDL_Surface* window_ = nullptr;
    SDL_Surface* probeSource_ = nullptr;  // 256 x 1, in the source format
    SDL_Surface* probeTarget_ = nullptr;  // 256 x 1, in the window's format
    Uint32 format_ = 0, windowFormat_ = 0;
    SDL_Color color_{};
    SDL_BlendMode mode_ = SDL_BLENDMODE_NONE;
    std::unordered_map<std::uint32_t, Table> tables_;
    const Table* last_ = nullptr;
    std::uint32_t lastSource_ = 0;
};

}  // namespace eng::sdl
