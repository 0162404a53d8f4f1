/*
 * Destroys an effect's entity when its animation reports the end or, if `lifetime` is above zero,
 * when that delay runs out; at zero only the outside call removes it.
 */
#include "core/animated_effect.h"

namespace cd {

void AnimatedEffect::ON_ANIMATION_DONE() {
    entity().Destroy();
}

void AnimatedEffect::OnStart() {
    if (lifetime > 0) Invoke([this] { ON_ANIMATION_DONE(); }, lifetime);
}

void HealedEffect::ON_DONE_SHOWING() {
    entity().Destroy();
}

void HealedEffect::OnStart() {
    if (lifetime > 0) Invoke([this] { ON_DONE_SHOWING(); }, lifetime);
}

}  // namespace cd
