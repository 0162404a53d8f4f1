#pragma once
// Creates the arena of the match described by the match setup, on its first frame.
#include "platform/component.h"

namespace cd {

struct MatchSetup;

class LevelLoader : public eng::Component {
  public:
    MatchSetup* matchSetupRef = nullptr;

  protected:
    void OnStart() override;
};

}  // namespace cd
