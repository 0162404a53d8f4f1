/*
 * Breaks the crate on its first contact with a collider tagged "Platform". Above the height limit
 * it first frees the pop-up and the pieces; in either case it then plays one of two sounds and
 * destroys itself.
 */
#include "core/intro_crate.h"

#include "core/coins_crate.h"
#include "core/sfx.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"

namespace cd {

void IntroCrate::OnTriggerBegin(eng::Collider& other) {
    // The IsDestroying check keeps a second platform, touched before removal, from breaking the
    // crate again.
    if (other.entity().tag != "Platform" || entity().IsDestroying()) return;
    const eng::Vec2 at = entity().Position();
    if (at.y > kShowBelowY) {
        if (_coinsEarnedEffect) {
            // Detached so that it outlives the crate, then set upright where the crate broke.
            _coinsEarnedEffect->SetParent(nullptr);
            _coinsEarnedEffect->SetRotation(0);
            _coinsEarnedEffect->SetPosition(at);
            if (auto* effect = _coinsEarnedEffect->GetComponent<ICoinsEarnedEffect>())
                effect->Init(1);
        }
        for (eng::Entity* piece : debris) {
            if (!piece) continue;
            piece->SetParent(nullptr);
            piece->SetActive(true);
            if (auto* rb = piece->GetComponent<eng::Rigidbody>())
                rb->AddForce(eng::Random::InsideUnitCircle(), eng::ForceMode::Impulse);
        }
    }
    Sfx::Play(eng::Random::Value() > 0.5f ? "intro crate brake 1" : "intro crate brake 2");
    entity().Destroy();
}

}  // namespace cd
