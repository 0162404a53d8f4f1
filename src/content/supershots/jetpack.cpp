// The jetpack supershot: for its two seconds a pack on the firer's back spits flame and lifts
// the fighter up to just under the top of the view, where it hovers until the fuel is out.
#include "supershots/jetpack.h"

#include <algorithm>

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/sounds/sound_library.h"
#include "content/supershots/supershot_kinds.h"
#include "core/arena_view.h"
#include "core/fighter.h"
#include "core/health.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "supershots/supershot.h"

namespace cd::content {

namespace {

constexpr float kClimbSpeed = 4;
constexpr float kHoverBelowTop = 2.2f;          // clear of the HUD's panels
constexpr eng::Vec2 kOnTheBack{-0.4f, -0.05f};  // for a fighter facing +x

eng::ParticleSettings Flame() {
    eng::ParticleSettings s;
    s.duration = 1;
    s.loop = true;
    s.rate = 70;
    s.maxParticles = 48;
    s.lifetimeMin = 0.15f;
    s.lifetimeMax = 0.35f;
    s.speedMin = 4;
    s.speedMax = 7;
    s.direction = -90;
    s.coneAngle = 12;
    s.sizeMin = 0.35f;
    s.sizeMax = 0.6f;
    s.sizeOverLife.keys = {{0, 1}, {1, 0.1f}};
    s.startColor = Palette::kGold;
    s.colorOverLife.keys = {
        {0, eng::Color::White()}, {0.3f, Palette::kOrange}, {1, Palette::kLeft.WithAlpha(0)}};
    s.layer = ArenaLayers::kFighters;
    s.order = -2;
    return s;
}

// Carries the firer: the pack and its flame ride on the fighter's back, and the thrust holds
// it rising, then hovering. A fighter gone meanwhile leaves the pack idle and hidden.
class JetpackThrust : public eng::Component {
  public:
    eng::Entity* pack = nullptr;

  protected:
    void OnStart() override {
        if (auto* supershot = GetComponent<Supershot>()) fighter_ = supershot->fighter;
    }
    void OnPhysicsStep() override {
        Fighter* f = fighter_.Get();
        const IArenaView* view = IArenaView::Current();
        if (!f || !f->rbody || !view || !Alive(*f)) return;
        const float ceiling = view->Position().y + view->Height() - kHoverBelowTop;
        eng::Vec2 v = f->rbody->velocity();
        v.y = f->entity().Position().y < ceiling ? std::max(v.y, kClimbSpeed) : std::min(v.y, 0.f);
        f->rbody->SetVelocity(v);
    }
    void OnLateFrame() override {
        Fighter* f = fighter_.Get();
        if (pack) pack->SetActive(f != nullptr);
        if (!f || !pack) return;
        const float face = f->FaceDirection();
        pack->mirrored = face < 0;
        pack->SetPosition(f->entity().Position() + eng::Vec2{kOnTheBack.x * face, kOnTheBack.y});
    }

  private:
    // A fighter killed in flight goes off as any other: the pack holds up the living only.
    static bool Alive(const Fighter& f) {
        const auto* health = f.GetComponent<Health>();
        return health && health->IsAlive();
    }

    eng::Handle<Fighter> fighter_;
};

void AddJetpack(eng::Entity& copy) {
    copy.AddComponent<Jetpack>();
    eng::Entity& pack = copy.AddChild("pack");
    pack.AddComponent<eng::SpriteRenderer>(Art::Sprite("jetpack"), ArenaLayers::kFighters, -1);
    eng::Entity& flame = pack.AddChild("flame");
    flame.localPosition = {0, -0.3f};
    flame.AddComponent<eng::ParticleSystem>(Flame());
    copy.AddComponent<JetpackThrust>().pack = &pack;
}

// "jetpack" as it lights.
const SoundGroupsRegistration kJetpackSounds{"JetpackSounds"};

const SupershotRegistration kJetpack{{
    .poolPlace = 60,
    .name = "JetpackSupershot",
    .icon = "icon_jetpack",
    .effect = AddJetpack,
}};

}  // namespace
}  // namespace cd::content
