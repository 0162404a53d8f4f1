#pragma once
// The start-up scene's one job: pick the first real scene of this run.
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

struct MatchSetup;

class LoadingScreen : public eng::Component {
  public:
    MatchSetup* matchSetup = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("matchSetup", matchSetup); }

    // "IntroNarrative" on the first run, once that scene exists; "MainMenu" otherwise.
    static const char* NextScene();

  protected:
    void OnStart() override;
};

}  // namespace cd
