// The blimp, won from the story's blimp: wide and tough, with a low jump; after its last jump
// it glides while jump is held.
#include "content/art/palette.h"
#include "content/fighters/roster.h"
#include "content/particle_bursts.h"
#include "platform/entity.h"
#include "roster/fighter_blimp.h"

namespace cd::content {
namespace {

// Puffs blown down from the envelope while it glides.
void AddGlide(eng::Entity& root) {
    auto& glide = root.AddComponent<FighterBlimp>();
    eng::Entity& puffs = root.AddChild("glide puffs");
    puffs.localPosition = {0, -0.45f};
    auto s = Crackle(Palette::kWhite, Palette::kCyan, 30, 2, 25, 0.35f, 0.14f);
    s.direction = -90;
    s.playOnEnable = false;
    glide.ascendEffect = &puffs.AddComponent<eng::ParticleSystem>(s);
}

const FighterRegistration kBlimp{{
    .rosterPlace = 50,
    .stats = {.name = "Blimp",
              .defaultUnlock = false,
              .jumpsAmountData = {2},
              .reloadDurationData = {0.6f},
              .accuracyData = {0.13f},
              .maxHealthData = {5},
              .bulletSpeedData = {17},
              .maxJumpHeightData = {2.5f},
              .cratesAmountData = {4}},
    .bodySize = {1.4f, 0.9f},
    .look = {.sprite = "boss_blimp", .height = 1.3f, .bodyHeight = 0.9f},
    .portrait = "boss_blimp",
    .ability = &AddGlide,
}};

}  // namespace
}  // namespace cd::content
