#pragma once
// The fire-crates supershot's effect: a short burst of burning crates thrown from the top of
// the view above the firing fighter, down across the arena to the point that mirrors the
// fighter on the other side at height 0. Done a delay after the last crate; the crates fly on.
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "supershots/supershot_effect.h"

namespace cd {

class Fighter;

class FireCrates : public SupershotEffect {
  public:
    static constexpr float kScatter = 0.5f;  // start points within this of the top point
    static constexpr float kOvershoot = 10;  // crates go this far past the aim point

    const eng::Template* crateInst = nullptr;
    int cratesAmount = 3;
    float crateDelay = 0.34f;
    void DeclareLinks(eng::Links& links) const override {
        SupershotEffect::DeclareLinks(links);
        links.Need("crateInst", crateInst);
    }
    eng::Handle<Fighter> fighter;

    void onUsedSupershot(Fighter* f) override;

  private:
    eng::Routine Throw(eng::Vec2 from);
};

}  // namespace cd
