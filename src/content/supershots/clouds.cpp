// The clouds supershot: a bank of thick clouds rolls over the opponent's half, in front of the
// fighters, and drifts away; the supershot lasts as long as the clouds do.
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/sounds/sound_library.h"
#include "content/supershots/supershot_kinds.h"
#include "core/fighter.h"
#include "platform/particles/particle_system.h"
#include "supershots/cloud.h"
#include "supershots/many_clouds.h"

namespace cd::content {

namespace {

constexpr float kOverTheHalf = 5;  // the bank's centre from the arena's centre line

eng::ParticleSettings CloudBank() {
    eng::ParticleSettings s;
    s.duration = 5;
    s.rate = 3;
    s.bursts = {eng::Burst{0, 8}};
    s.maxParticles = 32;
    s.lifetimeMin = 3.5f;
    s.lifetimeMax = 5;
    s.speedMin = 0.2f;
    s.speedMax = 0.6f;
    s.direction = 0;
    s.coneAngle = 180;
    s.emitRadius = 4.5f;
    s.sizeMin = 1.3f;
    s.sizeMax = 2;
    s.sizeOverLife.keys = {{0, 0.6f}, {0.2f, 1}, {1, 1.1f}};
    s.colorOverLife.keys = {{0, eng::Color::White().WithAlpha(0)},
                            {0.15f, eng::Color::White()},
                            {0.8f, eng::Color::White()},
                            {1, eng::Color::White().WithAlpha(0)}};
    s.sprite = Art::Sprite("cloud_puff");
    s.layer = ArenaLayers::kEffects;
    s.order = -5;
    return s;
}

// Sends the bank over the firer's opponent once the copy knows who fired it.
class CloudsOverOpponent : public eng::Component {
  public:
    eng::Entity* bank = nullptr;

  protected:
    void OnStart() override {
        const Fighter* f = GetComponent<Cloud>() ? GetComponent<Cloud>()->fighter.Get() : nullptr;
        if (bank && f) bank->localPosition = {kOverTheHalf * f->FaceDirection(), 0.5f};
    }
};

void AddClouds(eng::Entity& copy) {
    eng::Entity& bank = copy.AddChild("clouds");
    bank.localPosition = {kOverTheHalf, 0.5f};
    bank.AddComponent<eng::ParticleSystem>(CloudBank());
    copy.AddComponent<Cloud>().manyClouds = &bank.AddComponent<ManyClouds>();
    copy.AddComponent<CloudsOverOpponent>().bank = &bank;
}

// "clouds" as they roll in.
const SoundGroupsRegistration kCloudSounds{"CloudSounds"};

const SupershotRegistration kClouds{{
    .poolPlace = 70,
    .name = "CloudsSupershot",
    .icon = "icon_clouds",
    .effect = AddClouds,
}};

}  // namespace
}  // namespace cd::content
