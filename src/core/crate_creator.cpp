/*
 * Spawns crates below the view from two triggers: a routine that waits and launches coins crates
 * in an endless loop, and a damage listener that draws for a health crate. Both go through Launch,
 * which skips a null template.
 */
#include "core/crate_creator.h"

#include "core/arena_view.h"
#include "core/health.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace cd {

void CrateCreator::OnEnable() {
    Listen(Health::someoneDamagedEvent(), [this] {
        // With the threshold at 0.7, a draw of 0.85 launches a crate and 0.5 does not.
        if (eng::Random::Value() > kHealthCrateAbove) CreateHealthCrate();
    });
}

void CrateCreator::OnStart() {
    StartRoutine(CoinsCrates());
}

eng::Routine CrateCreator::CoinsCrates() {
    for (;;) {
        co_await eng::WaitSeconds{kCoinsCrateEvery};
        CreateCoinsCrate();
    }
}

void CrateCreator::CreateHealthCrate() {
    Launch(healthCrateInst);
}

void CrateCreator::CreateCoinsCrate() {
    Launch(coinsCrateInst);
}

eng::Vec2 CrateCreator::LaunchPosition() {
    const IArenaView* cam = IArenaView::Current();
    const float w = cam ? cam->Width() : 0;
    const float bottom = cam ? cam->BottomPos() : 0;
    // Not offset by the camera's x: the arena stays centred on the origin.
    const float x = eng::Random::Range(-w, w);
    // With the bottom at -5, a draw of 0.5 gives -5 - 3 = -8.
    const float y = bottom - (eng::Random::Value() * 4 + 1);
    return {x, y};
}

void CrateCreator::Launch(const eng::Template* crate) {
    if (!crate) return;
    scene().Instantiate(*crate, LaunchPosition());
}

}  // namespace cd
