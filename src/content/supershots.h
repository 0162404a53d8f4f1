#pragma once
// The supershots' authored content: the supershot kinds with their templates and icons, the
// pool a received supershot is drawn from, each side's two slot values, and the managers.
#include <string_view>
#include <vector>

#include "content/art/art.h"
#include "core/side.h"
#include "platform/graphics/image.h"
#include "platform/scene.h"
#include "supershots/supershot_storage.h"
#include "supershots/supershot_variable.h"

namespace cd::content {

// A side's two slots, shared by its SupershotMan and its HUD.
struct SupershotSlots {
    SupershotVariable current;
    SupershotVariable stashed;
};

// The pool a received supershot is drawn from, uniformly.
const SupershotStorage& SupershotPool();

const SupershotTemplate& BalloonSupershot();
const eng::Template& BalloonBombTemplate();  // the balloon, its rope and the bomb

const SupershotTemplate& ShieldSupershot();
const eng::Template& ShieldBarrierTemplate();  // the one-hit bubble it raises

// One SupershotMan per side, wired to its slots and the pool. Add it once to a match scene.
const eng::Template& SupershotMen();

// The supershots' icons and pictures.
const eng::Sprite* BalloonIcon();
const eng::Sprite* ShieldIcon();
const eng::Sprite* EmptySupershotIcon();

}  // namespace cd::content
