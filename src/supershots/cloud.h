#pragma once
// The clouds supershot's effect: the clouds in its template play from the moment the copy is
// placed, and the supershot is over when they have all drifted away.
#include "platform/handle.h"
#include "platform/links.h"
#include "supershots/supershot_effect.h"

namespace cd {

class Fighter;
class ManyClouds;

class Cloud : public SupershotEffect {
  public:
    ManyClouds* manyClouds = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        SupershotEffect::DeclareLinks(links);
        links.Need("manyClouds", manyClouds);
    }
    eng::Handle<Fighter> fighter;

    void onUsedSupershot(Fighter* f) override;

  protected:
    void OnDestroy() override;

  private:
    eng::Subscription cloudsSub_;
};

}  // namespace cd
