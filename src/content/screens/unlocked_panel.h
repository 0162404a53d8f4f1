#pragma once
// The fighter-unlocked panel of a won story match: its own window over the result screen, so
// it takes the focus while it shows and gives it back when collected.
#include "platform/entity.h"

namespace eng {
class Animator;
class UIImage;
}  // namespace eng

namespace cd::content {

struct UnlockedPanel {
    eng::Animator* anim;     // "show" pops it in, "hide" puts it away
    eng::UIImage* portrait;  // the fighter unlocked
};

UnlockedPanel AddUnlockedPanel(eng::Entity& resultScreen);

}  // namespace cd::content
