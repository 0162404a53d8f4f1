#include "content/fighter_look.h"

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/fighter_animations.h"
#include "platform/animation/animator.h"
#include "platform/graphics/sprite_renderer.h"

namespace cd::content {

namespace {

// Holds its entity at a fixed world offset from a point of its parent, so a shadow falls the
// same way for a fighter facing left (mirrored) as for one facing right, or upside down.
class WorldOffset : public eng::Component {
  public:
    eng::Vec2 anchor;  // in the parent's space
    eng::Vec2 offset;  // in the world

  protected:
    void OnLateFrame() override {
        if (eng::Entity* p = entity().parent())
            entity().SetPosition(p->TransformPoint(anchor) + offset);
    }
};

eng::SpriteRenderer& Picture(eng::Entity& parent, const char* name, const eng::Sprite* sprite,
                             float scale, float feetY, int layer, int order) {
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
    Picture(pose, "flash", Art::WhiteSilhouette(look.sprite), scale, feet, ArenaLayers::kFighters,
            1)
        .entity()
        .SetActive(false);
    auto& shadow = Picture(pose, "shadow", sprite, scale, feet, ArenaLayers::kShadow, 0);
    shadow.color = Palette::kShadow;
    auto& offset = shadow.entity().AddComponent<WorldOffset>();
    offset.anchor = {0, feet};
    offset.offset = {0.3f, -0.2f};
    root.AddComponent<eng::Animator>(FighterAnimator());
}

}  // namespace cd::content
