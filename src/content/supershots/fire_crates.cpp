// The fire-crates supershot: three burning crates streaking down across the arena, each
// trailing flames and embers so its path reads before it arrives.
#include "supershots/fire_crates.h"

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/sounds/sound_library.h"
#include "content/supershots/supershot_kinds.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "supershots/single_fire_crate.h"

namespace cd::content {

namespace {

constexpr float kCrateSize = 1.1f;

// Flames shed backwards, left where they were born, so the crate draws its own line.
eng::ParticleSettings FlameTrail() {
    eng::ParticleSettings s;
    s.duration = 1;
    s.loop = true;
    s.rate = 40;
    s.maxParticles = 24;
    s.lifetimeMin = 0.25f;
    s.lifetimeMax = 0.5f;
    s.speedMin = 1;
    s.speedMax = 2.5f;
    s.direction = 180;
    s.coneAngle = 25;
    s.emitRadius = 0.3f;
    s.sizeMin = 0.35f;
    s.sizeMax = 0.6f;
    s.sizeOverLife.keys = {{0, 1}, {1, 0.2f}};
    s.startColor = Palette::kGold;
    s.colorOverLife.keys = {
        {0, eng::Color::White()}, {0.35f, Palette::kOrange}, {1, Palette::kDarkRed.WithAlpha(0)}};
    s.drag = 2;
    s.layer = ArenaLayers::kProjectiles;
    s.order = -1;
    return s;
}

void BuildFireCrate(eng::Entity& root) {
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.bodyType = eng::BodyType::Kinematic;
    rb.gravityScale = 0;
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.size = {kCrateSize, kCrateSize};
    box.isTrigger = true;
    root.AddChild("view").AddComponent<eng::SpriteRenderer>(Art::Sprite("fire_crate"),
                                                            ArenaLayers::kProjectiles, 0);
    root.AddChild("flames").AddComponent<eng::ParticleSystem>(FlameTrail());
    root.AddComponent<SingleFireCrate>();
}

const eng::Template& FireCrateTemplate() {
    static eng::Template t{"SingleFireCrate", BuildFireCrate};
    return t;
}

// "fire crate" as each crate is thrown.
const SoundGroupsRegistration kFireCratesSounds{"FireCratesSounds"};

const SupershotRegistration kFireCrates{{
    .poolPlace = 40,
    .name = "FireCratesSupershot",
    .icon = "icon_fire_crates",
    .effect =
        [](eng::Entity& copy) { copy.AddComponent<FireCrates>().crateInst = &FireCrateTemplate(); },
}};

}  // namespace
}  // namespace cd::content
