#pragma once
// Creates the arena of the match described by the match setup, on its first frame.
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

struct MatchSetup;

class LevelLoader : public eng::Component {
  public:
    MatchSetup* matchSetupRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("matchSetupRef", matchSetupRef);
    }

  protected:
    void OnStart() override;
};

}  // namespace cd
