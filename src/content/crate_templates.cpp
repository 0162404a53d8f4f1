/*
 * Defines the templates for the coins crate, the health crate and what appears around them:
 * debris, a burst of splinters and the healed effect. BuildCrate makes everything the two crates
 * share and hands them the debris and burst templates; each crate's own builder then adds the
 * component for its reward. Every template is a function static, so the pointers to it that
 * components keep stay good for the rest of the run.
 */
#include "content/crate_templates.h"

#include <vector>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/effects.h"
#include "content/match_assets.h"
#include "content/screens/hud.h"
#include "core/animated_effect.h"
#include "core/coins_crate.h"
#include "core/crate.h"
#include "core/crate_debri.h"
#include "core/health.h"
#include "core/health_crate.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cd::content {

namespace {

// Crates launch 1 to 5 units below the view (half height 5) and should peak inside it.
constexpr float kCrateGravity = 3;
// The height of the peak grows with the square of the launch speed and shrinks as gravity grows,
// so tune these with kCrateGravity. The fastest crate rises about 1.6 times as high as the slowest
// (9.5² / 7.5²).
constexpr float kMinLaunchSpeed = 7.5f, kMaxLaunchSpeed = 9.5f;
constexpr float kMinSpin = 30, kMaxSpin = 160;
constexpr float kCrateSize = 0.9f;  // the collider; the crate sprites are drawn to this size

// Four splinters cut from the crate's wood.
std::vector<const eng::Sprite*> DebrisSprites() {
    std::vector<const eng::Sprite*> pieces;
    for (const char* name :
         {"crate_debris_0", "crate_debris_1", "crate_debris_2", "crate_debris_3"})
        pieces.push_back(Art::Sprite(name));
    return pieces;
}

eng::ParticleSettings Splinters(eng::Color color, int count) {
    eng::ParticleSettings s;
    s.duration = 0.05f;
    // No steady stream: all the splinters come from the single burst at time 0, which is why the
    // duration can be so short.
    s.rate = 0;
    s.bursts = {eng::Burst{0, count}};
    s.lifetimeMin = 0.25f;
    s.lifetimeMax = 0.5f;
    s.speedMin = 2;
    s.speedMax = 5;
    s.coneAngle = 180;
    s.sizeMin = 0.08f;
    s.sizeMax = 0.18f;
    // Splinters shrink to nothing over their life, so they do not vanish at full size.
    s.sizeOverLife.keys = {{0, 1}, {1, 0}};
    s.startColor = color;
    s.drag = 2;
    s.gravity = {0, -8};
    s.stopAction = eng::StopAction::Destroy;
    s.layer = 41;
    return s;
}

const eng::Template& CrateBreakVfx() {
    static eng::Template t{
        "CrateBreak", [](eng::Entity& e) {
            e.AddComponent<eng::ParticleSystem>(Splinters(Palette::kCrateLight, 16));
            // Equal to the longest life a splinter can have (lifetimeMax in Splinters), so change
            // the two together.
            e.AddComponent<AnimatedEffect>().lifetime = 0.5f;
        }};
    return t;
}

// Both crates get the same body, box and launch ranges and differ here only in `look`. The caller
// adds the reward component afterwards.
void BuildCrate(eng::Entity& root, const eng::Sprite* look) {
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.gravityScale = kCrateGravity;
    // A trigger: crates fly up through the platforms and fighters, and shots break them.
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.size = {kCrateSize, kCrateSize};
    box.isTrigger = true;
    root.AddComponent<Health>();
    // One layer above the debris at 19 and well below the splinters at 41.
    root.AddComponent<eng::SpriteRenderer>(look, 20);
    auto& crate = root.AddComponent<Crate>();
    crate.minMoveSpeed = kMinLaunchSpeed;
    crate.maxMoveSpeed = kMaxLaunchSpeed;
    crate.minAngularSpeed = kMinSpin;
    crate.maxAngularSpeed = kMaxSpin;
    // Only pointers are stored here; the crate does not own the templates.
    crate.crateDebri = &CrateDebrisTemplate();
    crate.crateDestroyVfx = &CrateBreakVfx();
}

}  // namespace

const eng::Template& CoinsCrateTemplate() {
    static eng::Template t{"CoinsCrate", [](eng::Entity& root) {
                               BuildCrate(root, Art::Sprite("coins_crate"));
                               auto& coins = root.AddComponent<CoinsCrate>();
                               coins.coinsEarnedEffectInst = &CoinsEarnedEffectTemplate();
                               // Kept as a pointer, so the crate reads the multiplier as it stands
                               // at that moment, not as it was when the crate was built.
                               coins.coinsMultiplierRef = &CoinsMultiplier();
                           }};
    return t;
}

const eng::Template& HealthCrateTemplate() {
    static eng::Template t{"HealthCrate", [](eng::Entity& root) {
                               BuildCrate(root, Art::Sprite("health_crate"));
                               root.AddComponent<HealthCrate>().healedEffectInst =
                                   &HealedEffectTemplate();
                           }};
    return t;
}

const eng::Template& CrateDebrisTemplate() {
    static eng::Template t{"CrateDebris", [](eng::Entity& root) {
                               auto& rb = root.AddComponent<eng::Rigidbody>();
                               // The same gravity as the crates, so the pieces fall at the crates'
                               // own rate.
                               rb.gravityScale = kCrateGravity;
                               auto& box = root.AddComponent<eng::BoxCollider>();
                               box.size = {0.3f, 0.3f};
                               // A trigger, like the crate's box, so the pieces do not push
                               // against what they fall past.
                               box.isTrigger = true;
                               // No picture yet: the candidates are handed to CrateDebri below.
                               root.AddComponent<eng::SpriteRenderer>(nullptr, 19);
                               auto& d = root.AddComponent<CrateDebri>();
                               d.sprites = DebrisSprites();
                               // Slower than a crate's launch (7.5 to 9.5) but spinning faster
                               // than its 30 to 160, so the pieces tumble.
                               d.minMoveSpeed = 3;
                               d.maxMoveSpeed = 6;
                               d.minAngularSpeed = 180;
                               d.maxAngularSpeed = 540;
                           }};
    return t;
}

const eng::Template& HealedEffectTemplate() {
    static eng::Template t{"HealedEffect", [](eng::Entity& e) {
                               content::BuildHealedLook(e);
                               // Only the lifetime is set here; whatever BuildHealedLook shows has
                               // these 0.9 s to play in.
                               e.AddComponent<HealedEffect>().lifetime = 0.9f;
                           }};
    return t;
}

}  // namespace cd::content
