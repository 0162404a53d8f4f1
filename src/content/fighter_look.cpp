#include "content/fighter_look.h"

#include <map>
#include <string>

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/fighter_animations.h"
#include "platform/animation/animator.h"
#include "platform/graphics/sprite_renderer.h"

namespace cd::content {

namespace {

// The picture in solid white, for the hit flash (a tint can only darken a sprite).
const eng::Sprite* Silhouette(std::string_view name) {
    static std::map<std::string, eng::Sprite, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return &it->second;
    const eng::Sprite* source = Art::Sprite(name);
    if (!source) return nullptr;
    const eng::Image* pixels = eng::Textures::Find(source->texture);
    if (!pixels) return source;
    eng::Image white = *pixels;
    for (std::uint32_t& px : white.rgba)
        if (px & 0xff) px = 0xffffffff;
    eng::Sprite s = *source;
    s.name = std::string(name) + "_white";
    s.texture = eng::Textures::Register("art:" + s.name, std::move(white));
    return &(made[std::string(name)] = s);
}

// Holds its entity at a fixed world offset from its parent, so a shadow falls the same way
// for a fighter facing left (mirrored) as for one facing right.
class WorldOffset : public eng::Component {
public:
    eng::Vec2 offset;

protected:
    void OnLateFrame() override {
        if (eng::Entity* p = entity().parent()) entity().SetPosition(p->Position() + offset);
    }
};

eng::SpriteRenderer& Picture(eng::Entity& parent, const char* name, const eng::Sprite* sprite, float scale,
                             float feetY, int layer, int order) {
    eng::Entity& e = parent.AddChild(name);
    e.localPosition = {0, feetY};
    e.localScale = {scale, scale};
    return e.AddComponent<eng::SpriteRenderer>(sprite, layer, order);
}

}  // namespace

void AddFighterLook(eng::Entity& root, eng::Entity& view, const FighterLook& look) {
    const eng::Sprite* sprite = Art::Sprite(look.sprite);
    float scale = sprite ? look.height / sprite->Size().y : 1.0f;
    eng::Entity& body = view.AddChild("body");
    body.localPosition = {0, -look.bodyHeight / 2};
    eng::Entity& pose = body.AddChild("pose");
    pose.localPosition = {0, look.height / 2};
    float feet = -look.height / 2;
    Picture(pose, "sprite", sprite, scale, feet, ArenaLayers::kFighters, 0);
    Picture(pose, "flash", Silhouette(look.sprite), scale, feet, ArenaLayers::kFighters, 1)
        .entity()
        .SetActive(false);
    auto& shadow = Picture(pose, "shadow", sprite, scale, feet, ArenaLayers::kShadow, 0);
    shadow.color = eng::Color(0.05f, 0.05f, 0.2f, 0.35f);
    shadow.entity().AddComponent<WorldOffset>().offset = {0.3f, -0.2f + feet};
    root.AddComponent<eng::Animator>(FighterAnimator());
}

}  // namespace cd::content
