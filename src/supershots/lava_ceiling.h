#pragma once
// The lava supershot's effect: lowers a sheet of lava over the upper arena. The supershot is
// over when the lava starts to withdraw; the lava rises away on its own.
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "supershots/supershot_effect.h"

namespace cd {

class Fighter;
class Lava;

class LavaCeiling : public SupershotEffect {
  public:
    static constexpr eng::Vec2 kSpawnPoint{0, 20};
    static constexpr eng::Vec2 kLowerEdge{0, 2};  // where the lava's lower edge hangs

    const eng::Template* lavaInst = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        SupershotEffect::DeclareLinks(links);
        links.Need("lavaInst", lavaInst);
    }
    eng::Handle<Fighter> fighter;
    eng::Handle<Lava> lava;

    void onUsedSupershot(Fighter* f) override;
    void onLavaDone();

  protected:
    void OnDestroy() override;

  private:
    eng::Subscription doneSub_;
};

}  // namespace cd
