#pragma once
// Throws crates up into the arena from below the view: a coins crate every second of game
// time, and now and then a health crate when somebody is hurt.
#include "platform/component.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace cd {

class CrateCreator : public eng::Component {
  public:
    const eng::Template* coinsCrateInst = nullptr;
    const eng::Template* healthCrateInst = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("coinsCrateInst", coinsCrateInst);
        links.Need("healthCrateInst", healthCrateInst);
    }

    static constexpr float kCoinsCrateEvery = 1;
    // A damage launches a health crate when a uniform draw exceeds this.
    static constexpr float kHealthCrateAbove = 0.7f;

    void CreateHealthCrate();
    void CreateCoinsCrate();

    // Where the next crate starts: across the view's width, 1 to 5 units below its bottom.
    static eng::Vec2 LaunchPosition();

  protected:
    void OnEnable() override;
    void OnStart() override;

  private:
    void Launch(const eng::Template* crate);
    eng::Routine CoinsCrates();
};

}  // namespace cd
