/*
 * Turns a layout that has already been read into entities under the arena's root. BuildArena adds
 * the backdrop pieces under one parent, then the platforms, then the two spawn points, and last
 * the Level that is given pointers to those points. A platform gets its collider, picture and
 * shadow from one size, and a body and mover only when it has waypoints.
 */
#include "content/arenas/arena_definition.h"

#include "arena/platform_mover.h"
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "core/level.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cd::content {
namespace {

// A moving ledge is a kinematic body driven through its loop; the waypoints sit beside it
// in the arena, so they stay put while it moves.
void AddMover(eng::Entity& parent, eng::Entity& p, const ArenaLayout::Platform& platform) {
    // A kinematic body goes where code moves it: neither gravity nor a fighter's weight pushes it
    // down.
    p.AddComponent<eng::Rigidbody>().bodyType = eng::BodyType::Kinematic;
    auto& mover = p.AddComponent<PlatformMover>();
    mover.moveSpeed = platform.moveSpeed;
    for (std::size_t i = 0; i < platform.waypoints.size(); ++i) {
        eng::Entity& point = parent.AddChild(platform.name + "Waypoint" + std::to_string(i));
        point.localPosition = platform.waypoints[i];
        // The mover keeps pointers to the waypoint entities, in the order the layout lists them,
        // so they must exist as long as it does.
        mover.positionTrs.push_back(&point);
    }
}

// One sliced picture at the collider's size, so each ledge reads as one piece; its shadow
// falls on the low-resolution layer.
void AddPlatform(eng::Entity& parent, const ArenaLayout::Platform& platform) {
    eng::Entity& p = parent.AddChild(platform.name);
    p.tag = "Platform";
    p.localPosition = platform.at;
    if (!platform.waypoints.empty()) AddMover(parent, p, platform);
    p.AddComponent<eng::BoxCollider>().size = platform.size;
    auto& r = p.AddComponent<eng::SpriteRenderer>(Art::Sprite("platform"), ArenaLayers::kArena);
    r.drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    r.size = platform.size;
    // As a child of the platform the shadow follows a moving ledge, always 0.3 to the right of it
    // and 0.3 below.
    eng::Entity& shadow = p.AddChild("shadow");
    shadow.localPosition = {0.3f, -0.3f};
    auto& s = shadow.AddComponent<eng::SpriteRenderer>(r.sprite, ArenaLayers::kShadow);
    s.drawMode = r.drawMode;
    s.size = platform.size;
    s.color = Palette::kShadow;
}

// `order` ranks the pieces within the hills layer, where they all lie; the caller counts it up
// from 0 in the layout's order, which runs back to front.
void AddBackdrop(eng::Entity& parent, const ArenaLayout::Backdrop& piece, int order) {
    eng::Entity& e = parent.AddChild(piece.sprite);
    e.localPosition = piece.at;
    e.localScale = {piece.scale, piece.scale};
    auto& r =
        e.AddComponent<eng::SpriteRenderer>(Art::Sprite(piece.sprite), ArenaLayers::kHills, order);
    // A width of 0 or less leaves the renderer in its default mode, at the sprite's own size.
    if (piece.tiledWidth <= 0) return;
    r.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    // The height stays that of one sprite, so the picture repeats only sideways; without a sprite
    // the height falls back to 1.
    r.size = {piece.tiledWidth, r.sprite ? r.sprite->Size().y : 1};
}

}  // namespace

void BuildArena(eng::Entity& root, const ArenaLayout& layout) {
    eng::Entity& back = root.AddChild("Background");
    back.localZ = 10;
    int order = 0;
    for (const ArenaLayout::Backdrop& piece : layout.backdrop) AddBackdrop(back, piece, order++);
    for (const ArenaLayout::Platform& platform : layout.platforms) AddPlatform(root, platform);
    eng::Entity& left = root.AddChild("LeftSpawn");
    left.localPosition = layout.leftSpawn;
    eng::Entity& right = root.AddChild("RightSpawn");
    right.localPosition = layout.rightSpawn;
    // Level comes after both spawn entities because it stores their addresses.
    auto& level = root.AddComponent<Level>();
    level.leftSpawnPosTr = &left;
    level.rightSpawnPosTr = &right;
}

}  // namespace cd::content
