#pragma once
// The start-up scene's one job: pick the first real scene of this run.
#include "platform/component.h"

namespace cd {

struct MatchSetup;

class LoadingScreen : public eng::Component {
  public:
    MatchSetup* matchSetup = nullptr;

    // "MainMenu" once the intro has been watched, else "IntroNarrative"; the vs match while
    // neither scene exists in this build.
    static const char* NextScene();

  protected:
    void OnStart() override;
};

}  // namespace cd
