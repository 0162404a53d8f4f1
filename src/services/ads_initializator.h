#pragma once
// Starts the advertising service once per process. The first one made survives scene loads;
// one made by a later scene finds it alive and destroys itself.
#include <string>

#include "platform/component.h"
#include "platform/handle.h"

namespace cd {

class AdsInitializator : public eng::Component {
  public:
    // The service's game identifier, a setting of the build.
    static constexpr const char* kGameId = "4815162";
    bool TestMode = false;
    std::string GameId() const { return kGameId; }

    static AdsInitializator* inst();

  protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace cd
