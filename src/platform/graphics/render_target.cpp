/*
 * Keeps one process-wide list of named targets, each pairing a texture id with a divisor. Acquire
 * adds entries and nothing here removes them. No size is cached as truth: Width, Height and
 * AsSprite work it out from Screen at each call, so a resize needs no notification.
 */
#include "platform/graphics/render_target.h"

#include <algorithm>
#include <deque>
#include <string>

#include "platform/graphics/screen.h"

namespace eng::RenderTargets {
namespace {
struct Target {
    std::string name;
    TextureId id = 0;
    int divisor = 1;
    Sprite sprite;
};
// A deque, since push_back leaves references to existing elements valid and AsSprite hands out
// pointers into them.
std::deque<Target>& All() {
    static std::deque<Target> all;
    return all;
}
Target* Get(TextureId id) {
    for (Target& t : All())
        if (t.id == id) return &t;
    return nullptr;
}
int Size(int screen, int divisor) {
    return std::max(1, std::max(screen, 1) / divisor);
}
}  // namespace

TextureId Acquire(std::string_view name, int divisor) {
    // A known name keeps its first divisor; the one passed now is ignored.
    for (Target& t : All())
        if (t.name == name) return t.id;
    Target t;
    t.name = std::string(name);
    t.divisor = std::max(divisor, 1);
    // An empty image: the backend sees a target and keeps the pixels on the GPU.
    t.id = Textures::Register("target:" + t.name, Image{});
    t.sprite.name = t.name;
    t.sprite.texture = t.id;
    All().push_back(std::move(t));
    return All().back().id;
}

bool IsTarget(TextureId id) {
    return Get(id) != nullptr;
}

int Width(TextureId id) {
    Target* t = Get(id);
    return t ? Size(Screen::width, t->divisor) : 0;
}

int Height(TextureId id) {
    Target* t = Get(id);
    return t ? Size(Screen::height, t->divisor) : 0;
}

const Sprite* AsSprite(TextureId id) {
    Target* t = Get(id);
    if (!t) return nullptr;
    // Refreshed only here, so ask again after a resize.
    t->sprite.width = Width(id);
    t->sprite.height = Height(id);
    t->sprite.pixelsPerUnit = static_cast<float>(t->sprite.height);
    return &t->sprite;
}

}  // namespace eng::RenderTargets
