#include "content/fighter_look.h"

#include <string_view>
#include <vector>

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/fighter_animations.h"
#include "content/screens/kit/side_colour.h"
#include "content/screens/kit/side_marker.h"
#include "core/fighter.h"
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

// The side's marker over the fighter's head: upright and unmirrored whichever way the fighter
// faces or turns, so its number reads; its picture follows the side the fighter was given.
class SideMarkerOverHead : public eng::Component {
  public:
    float above = 0;  // world units over the fighter's origin

  protected:
    void OnStart() override {
        fighter_ = entity().parent()->GetComponent<Fighter>();
        sprite_ = GetComponent<eng::SpriteRenderer>();
    }
    void OnLateFrame() override {
        eng::Entity& parent = *entity().parent();
        if (fighter_ && sprite_) sprite_->sprite = Kit::SideMarker(fighter_->MySide());
        entity().mirrored = parent.IsMirrored();  // mirrored twice: reads the right way
        entity().SetPosition(parent.Position() + eng::Vec2{0, above});
        entity().SetRotation(0);
    }

  private:
    const Fighter* fighter_ = nullptr;
    eng::SpriteRenderer* sprite_ = nullptr;
};

// A one-pixel ring round the fighter in its side's colour: the same fighter on both sides of
// a mirror match is told apart at a glance. Four copies of its silhouette, a picture pixel
// left, right, below and above, behind the fighter; coloured once its side is given, which
// the spawner does before the fighter's first frame.
class SideOutline : public eng::Component {
  public:
    std::vector<eng::SpriteRenderer*> rings;

  protected:
    void OnStart() override {
        const Fighter* fighter = entity().GetComponentInParent<Fighter>();
        if (!fighter) return;
        const eng::Color colour = Kit::SideColour(fighter->MySide());
        for (eng::SpriteRenderer* ring : rings) ring->color = colour;
    }
};

void AddSideOutline(eng::Entity& pose, const eng::Sprite* sprite, std::string_view art, float scale,
                    float feet) {
    if (!sprite) return;
    auto& outline = pose.AddComponent<SideOutline>();
    const float pixel = scale / sprite->pixelsPerUnit;
    for (eng::Vec2 step : {eng::Vec2{-1, 0}, eng::Vec2{1, 0}, eng::Vec2{0, -1}, eng::Vec2{0, 1}}) {
        eng::SpriteRenderer& ring = Picture(pose, "outline", Art::WhiteSilhouette(art), scale, feet,
                                            ArenaLayers::kFighters, -1);
        ring.entity().localPosition += step * pixel;
        outline.rings.push_back(&ring);
    }
}

constexpr float kMarkerHeight = 0.55f;  // world units
constexpr float kMarkerGap = 0.2f;      // over the head

}  // namespace

void AddFighterLook(eng::Entity& root, eng::Entity& view, const FighterLook& look) {
    const eng::Sprite* sprite = Art::Sprite(look.sprite);
    float scale = sprite ? look.height / sprite->Size().y : 1.0f;
    eng::Entity& body = view.AddChild("body");
    body.localPosition = {0, -look.bodyHeight / 2};
    eng::Entity& pose = body.AddChild("pose");
    pose.localPosition = {0, look.height / 2};
    float feet = -look.height / 2;
    AddSideOutline(pose, sprite, look.sprite, scale, feet);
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

    const eng::Sprite* marker = Kit::SideMarker(Side::left);
    auto& badge =
        Picture(root, "sideMarker", marker, marker ? kMarkerHeight / marker->Size().y : 1.0f, 0,
                ArenaLayers::kFighters, 2);
    badge.entity().AddComponent<SideMarkerOverHead>().above =
        look.height - look.bodyHeight / 2 + kMarkerGap + kMarkerHeight / 2;
}

}  // namespace cd::content
