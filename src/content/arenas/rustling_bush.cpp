/*
 * Assembles a bush from a picture, a leaf emitter and a component that reacts to the fox's
 * teleports. Both teleport hooks go through one distance check, so a bush answers only when a fox
 * is near its own spawn point. A rustle is a routine that animates the picture over several
 * frames, while the leaves are emitted in one burst.
 */
#include "content/arenas/rustling_bush.h"

#include <cmath>

#include "bosses/boss_fox.h"
#include "bosses/fox_bush.h"
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/time.h"

namespace cd::content {
namespace {

// A fox this close to a bush's way out is taken to be at that bush.
constexpr float kAtBush = 1.2f;

class RustlingBush final : public FoxBush {
  public:
    eng::Entity* picture = nullptr;
    eng::ParticleSystem* leaves = nullptr;

  protected:
    void onTeleportOut() override { RustleIfFoxHere(0.6f, 5); }
    void onTeleportIn() override { RustleIfFoxHere(1, 10); }

  private:
    // Distance is taken from the spawn point, where the fox comes out, not from the bush's foot.
    // The closest two bushes of the fox's woods stand about 3.2 apart, more than twice kAtBush, so
    // one fox never sets off two of them.
    void RustleIfFoxHere(float strength, int leafCount) {
        if (!picture || !spawnPosTr) return;
        for (const BossFox* fox : scene().FindAll<BossFox>())
            if ((fox->entity().Position() - spawnPosTr->Position()).Length() < kAtBush) {
                // Two rustles at once would both write the picture's transform, and the first to
                // finish would snap it to rest in the middle of the other.
                if (rustle_) StopRoutine(rustle_);
                rustle_ = StartRoutine(Rustle(strength));
                if (leaves) leaves->Emit(leafCount);
                return;
            }
    }

    // A quick shake that dies away: the bush sways and squashes, then settles.
    eng::Routine Rustle(float strength) {
        constexpr float kLength = 0.5f;
        const float start = eng::Time::time;
        // Time comes from the clock rather than a frame count, so the shake lasts as long at any
        // frame rate.
        for (float t = 0; t < kLength; t = eng::Time::time - start) {
            // Falls from strength to nothing: at strength 0.6 and t = 0.25 it is 0.3, which limits
            // the sway to 2.7 either way and makes the scale 1.036 by 0.97.
            const float fade = (1 - t / kLength) * strength;
            picture->localRotation = std::sin(t * 45) * 9 * fade;
            picture->localScale = {1 + 0.12f * fade, 1 - 0.1f * fade};
            co_await eng::NextFrame{};
        }
        // The last pass of the loop ends a little short of zero fade, so the rest pose is set
        // outright.
        picture->localRotation = 0;
        picture->localScale = {1, 1};
    }

    // Zero until the first rustle; it keeps the last id even after that routine has run out.
    eng::RoutineId rustle_ = 0;
};

eng::ParticleSettings FallingLeaves() {
    eng::ParticleSettings s;
    // With no start on enable and a rate of zero, leaves come only from the explicit Emit calls.
    s.playOnEnable = false;
    s.rate = 0;
    s.maxParticles = 16;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 1.5f;
    s.speedMax = 3.5f;
    s.direction = 90;
    s.coneAngle = 70;
    s.emitRadius = 0.5f;
    s.sizeMin = 0.1f;
    s.sizeMax = 0.18f;
    s.rotationMax = 90;
    s.angularVelocityMin = -300;
    s.angularVelocityMax = 300;
    s.gravity = {0, -7};
    s.startColor = Palette::kGrass;
    s.colorOverLife.keys = {{0, eng::Color::White()}, {1, eng::Color::White().WithAlpha(0)}};
    s.layer = ArenaLayers::kEffects;
    return s;
}

}  // namespace

// The picture is a child of its own so that Rustle can turn and squash it without moving the spawn
// point or the leaves.
void BuildRustlingBush(eng::Entity& bush, eng::Entity& spawn, Vector3Variable& spot) {
    // Behind the fighters, so a fox standing in it is still seen.
    eng::Entity& picture = bush.AddChild("picture");
    picture.AddComponent<eng::SpriteRenderer>(Art::Sprite("bush"), ArenaLayers::kArena, 2);
    eng::Entity& leafy = bush.AddChild("leaves");
    leafy.localPosition = {0, 0.5f};
    auto& look = bush.AddComponent<RustlingBush>();
    look.spawnPosRef = &spot;
    look.spawnPosTr = &spawn;
    look.picture = &picture;
    look.leaves = &leafy.AddComponent<eng::ParticleSystem>(FallingLeaves());
}

}  // namespace cd::content
