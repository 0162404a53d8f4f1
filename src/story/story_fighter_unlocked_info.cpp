/*
 * Puts the unlocked-fighter panel away when its collect button is clicked, by firing an animator
 * trigger.
 */
#include "story/story_fighter_unlocked_info.h"

#include "platform/animation/animator.h"

namespace cd {

void StoryFighterUnlockedInfo::OnCreate() {
    if (!anim) anim = GetComponent<eng::Animator>();
}

void StoryFighterUnlockedInfo::ON_COLLECT_BUTTON_CLICK() {
    if (anim) anim->SetTrigger("hide");
}

}  // namespace cd
