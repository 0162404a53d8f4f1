#include "ui/animated_ui_screen.h"

namespace cd {

void AnimatedUIScreen::OnCreate() {
    anim = GetComponent<eng::Animator>();
    if (anim) anim->unscaledTime = true;
}

// A trigger not taken stays set; clearing the opposite one keeps a quick open-close-open from
// replaying a stale close.
void AnimatedUIScreen::Open() {
    if (!anim) return;
    anim->ResetTrigger("close");
    anim->SetTrigger("open");
}

void AnimatedUIScreen::Close() {
    if (!anim) {
        // A window without animations closes at once.
        ON_DONE_CLOSE_ANIM();
        return;
    }
    anim->ResetTrigger("open");
    anim->SetTrigger("close");
}

bool AnimatedUIScreen::OnAnimationEvent(std::string_view name) {
    if (name != "ON_DONE_CLOSE_ANIM") return false;
    ON_DONE_CLOSE_ANIM();
    return true;
}

}  // namespace cd
