/*
 * Listens to an event raised for either side, so the handler compares sides before it sets the
 * animator's trigger.
 */
#include "supershots/received_supershot_vfx.h"

#include "platform/animation/animator.h"
#include "supershots/supershot_man.h"

namespace cd {

void ReceivedSupershotVfx::OnCreate() {
    anim = GetComponent<eng::Animator>();
}

void ReceivedSupershotVfx::OnEnable() {
    Listen(SupershotMan::receivedSupershotEvent(), [this](Side s) {
        if (s == side && anim) anim->SetTrigger(kShowTrigger);
    });
}

}  // namespace cd
