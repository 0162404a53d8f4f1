#include "roster/fighter_fox.h"

#include "platform/entity.h"
#include "platform/scene.h"

namespace cd {

const FighterFox* FighterFox::OtherFox() const {
    for (const FighterFox* fox : scene().FindAll<FighterFox>())
        if (fox != this && fox->raised_ && !fox->entity().IsDestroying()) return fox;
    return nullptr;
}

void FighterFox::OnStart() {
    if (!coinsMultiplierRef) return;
    const FighterFox* other = OtherFox();
    found_ = other ? other->found_ : coinsMultiplierRef->value;
    coinsMultiplierRef->value = kCoinsMultiplier;
    raised_ = true;
}

// A dead fox's entity goes once it has flown off, so between a death and the next spawn the
// crates pay as usual.
void FighterFox::OnDestroy() {
    if (!raised_ || !coinsMultiplierRef) return;
    raised_ = false;
    if (!OtherFox()) coinsMultiplierRef->value = found_;
}

}  // namespace cd
