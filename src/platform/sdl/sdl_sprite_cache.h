#pragma once
// For SDL's software renderer only: scaled and turned copies are slow there (every call
// stretches, and a turn builds a rotated surface), while a same-size copy takes the fast
// blending blitter. So each sprite picture is prepared once at the size and angle (in 2-degree
// steps) it is drawn at, from its pixels in memory, and kept while it is in use.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/graphics/image.h"

namespace eng::sdl {

class SpriteCache {
  public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    struct Prepared {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // the prepared picture, bounding box of the turned one
    };
    // The picture `src` of texture `id`, `w` x `h` pixels, turned `angle` degrees clockwise on
    // screen, flipped first. nullptr when it cannot be prepared this frame (draw it directly).
    const Prepared* Get(TextureId id, const SDL_Rect& src, int w, int h, double angle, int flip);
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Prepared prepared;
        long lastUsed = 0;
    };
    using Key = std::tuple<TextureId, std::uint32_t, int, int, int, int, int, int, int, int>;
    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
    int builtThisFrame_ = 0;
    std::size_t pixels_ = 0;
};

}  // namespace eng::sdl
