#pragma once
// A real "VsGame" as a player sees it, for the frame benchmarks: both fighters on autopilot,
// crates and coins in the air, a balloon bomb up whenever there is none, and the HUD, drawn by
// the game's display and presented.
#include <memory>

#include "content/match_assets.h"
#include "content/scenes.h"
#include "content/supershots.h"
#include "core/fighter.h"
#include "core/player.h"
#include "core/player_controls.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_display.h"
#include "supershots/balloon_bomb.h"
#include "testing/code_driven_fighter_input.h"
#include "testing/code_driven_player_controls.h"

namespace bench {

struct VsMatch {
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kWarmUpFrames = 600;  // both fighters in, the first crates broken

    std::unique_ptr<eng::sdl::Display> display;
    std::unique_ptr<eng::Runtime> rt;

    // False without a display.
    bool Open(std::unique_ptr<eng::sdl::Display> on) {
        display = std::move(on);
        if (!display) return false;
        cd::RegisterContent();
        cd::content::TheMatchSetup().mode = cd::GameMode::vs;
        eng::Random::Seed(1);
        rt = std::make_unique<eng::Runtime>();
        rt->draw = [this] { display->DrawFrame(*rt); };
        rt->LoadSceneNow("VsGame");
        for (cd::Player* p : rt->scene().FindAll<cd::Player>()) {
            cd::IPlayerControls* person = p->Controls();
            p->UseControls(p->entity().AddComponent<cd::CodeDrivenPlayerControls>());
            if (auto* c = dynamic_cast<eng::Component*>(person)) c->Destroy();
        }
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
        return true;
    }

    // The left fighter lets a balloon go whenever none is up.
    void KeepABalloonUp() {
        eng::Scene& s = rt->scene();
        if (s.FindFirst<cd::BalloonBomb>()) return;
        for (cd::Player* p : s.FindAll<cd::Player>()) {
            if (p->side != cd::Side::left || !p->currentFighter) continue;
            auto* input = p->currentFighter->GetComponent<cd::CodeDrivenFighterInput>();
            if (!input) continue;
            cd::content::Slots(cd::Side::left).current.value =
                cd::content::SupershotNamed("BalloonSupershot");
            input->UseSupershot();
        }
    }

    void Frame() {
        BeforeFrame();
        rt->Frame(kFrame);
        display->Present();
    }

    // What the benchmark keeps going on: by default a balloon up.
    virtual void BeforeFrame() { KeepABalloonUp(); }

    virtual ~VsMatch() {
        rt.reset();
        display.reset();
    }
};

}  // namespace bench
