// The sniper, won from the story's sniper: a quick rifle that sways up and down on its own and
// strays wide, whose shot hits at once along its line, through platforms, up to the first thing
// with a health.
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/fighters/roster.h"
#include "core/animated_effect.h"
#include "platform/entity.h"
#include "platform/graphics/sprite_renderer.h"
#include "roster/fighter_sniper.h"
#include "roster/sniper_shooter.h"

namespace cd::content {
namespace {

// The rifle turns at the sniper's hands, on the look's pose so it bobs with the body; the shot
// leaves from the barrel's end.
constexpr eng::Vec2 kGripOnPose{0.05f, -0.1f};
constexpr float kMuzzleAlongBarrel = 0.9f;
constexpr float kBeamThickness = 0.07f;
constexpr float kBeamSeconds = 0.12f;
// Degrees each way: narrow enough that the swing crosses a level opponent often; a wide one
// points past them most of the time.
constexpr float kSwingDegrees = 12;

void BuildBeam(eng::Entity& root) {
    auto& picture = root.AddChild("strip").AddComponent<eng::SpriteRenderer>(
        Art::Sprite("white"), ArenaLayers::kProjectiles, 1);
    picture.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    picture.size = {1, kBeamThickness};
    picture.color = Palette::kGold;
    root.AddComponent<AnimatedEffect>().lifetime = kBeamSeconds;
}

const eng::Template& SniperBeam() {
    static const eng::Template t{"SniperBeam", BuildBeam};
    return t;
}

void SwingingRifle(eng::Entity& root, eng::Entity& muzzle) {
    eng::Entity& view = *muzzle.parent();
    eng::Entity* pose = view.FindChild("pose");
    eng::Entity& gun = (pose ? *pose : view).AddChild("rifle");
    gun.localPosition = kGripOnPose;
    gun.AddChild("picture").AddComponent<eng::SpriteRenderer>(Art::Sprite("boss_sniper_rifle"),
                                                              ArenaLayers::kFighters, 2);
    muzzle.SetParent(&gun, false);
    muzzle.localPosition = {kMuzzleAlongBarrel, 0};
    auto& swing = root.AddComponent<FighterSniper>();
    swing.gunTr = &gun;
    swing.rotateAngle = kSwingDegrees;
    auto& weapon = root.AddComponent<SniperShooter>();
    weapon.shootPosTr = &muzzle;
    weapon.shootEffectInst = &SniperBeam();
}

const FighterRegistration kSniper{{
    .rosterPlace = 70,
    .stats = {.name = "Sniper",
              .defaultUnlock = false,
              .jumpsAmountData = {2},
              .reloadDurationData = {0.28f},
              .accuracyData = {0.2f},
              .maxHealthData = {3},
              .bulletSpeedData = {22},
              .maxJumpHeightData = {2.4f},
              .cratesAmountData = {4}},
    .bodySize = {0.8f, 1.1f},
    .look = {.sprite = "boss_sniper", .height = 1.5f, .bodyHeight = 1.1f},
    .portrait = "boss_sniper",
    .weapon = &SwingingRifle,
}};

}  // namespace
}  // namespace cd::content
