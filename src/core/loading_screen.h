#pragma once
// The start-up scene's one job: pick the first real scene of this run.
#include "platform/component.h"

namespace cd {

struct MatchSetup;

class LoadingScreen : public eng::Component {
  public:
    MatchSetup* matchSetup = nullptr;

    // "IntroNarrative" on the first run, once that scene exists; "MainMenu" otherwise.
    static const char* NextScene();

  protected:
    void OnStart() override;
};

}  // namespace cd
