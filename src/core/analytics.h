#pragma once
// The analytics service as the game sees it: custom events named by the game and the
// service's standard events, each with a small map of parameters. The match core and the
// screens report through Analytics::Custom and Analytics::Standard; the service is installed
// from above (the services layer, or a test's recorder). With none installed, reports go
// nowhere.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace cd {

using AnalyticsValue = std::variant<std::string, float, bool>;
using AnalyticsParams = std::map<std::string, AnalyticsValue, std::less<>>;

// The events the service names itself; the game adds its parameters.
enum class StandardEvent { GameStart, GameOver, AdStart, AdComplete, CutsceneStart };
std::string_view ToString(StandardEvent event);

class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void CustomEvent(std::string_view name, const AnalyticsParams& params) = 0;
    virtual void Standard(StandardEvent event, const AnalyticsParams& params) = 0;
    // The player took their consent back: forget every report not yet sent.
    virtual void ConsentWithdrawn() {}
};

namespace Analytics {
// Replaces the service; returns the one before (nullptr when none was installed).
IAnalytics* Install(IAnalytics* service);
IAnalytics* Installed();
void Custom(std::string_view name, const AnalyticsParams& params = {});
void Standard(StandardEvent event, const AnalyticsParams& params = {});
void ConsentWithdrawn();
}  // namespace Analytics

}  // namespace cd
