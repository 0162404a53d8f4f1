#pragma once
// The analytics service of this build: it takes every report and sends it nowhere. The game
// installs it at start-up, so every report already goes through the service's interface.
#include "core/analytics.h"

namespace cd {

class SilentAnalytics : public IAnalytics {
  public:
    void CustomEvent(std::string_view, const AnalyticsParams&) override {}
    void Standard(StandardEvent, const AnalyticsParams&) override {}
};

// Installs the game's silent service unless another one is installed already.
void InstallGameAnalytics();

}  // namespace cd
