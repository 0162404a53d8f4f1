#include "services/analytics/game_service.h"

#include <cstdlib>
#include <memory>

#include "platform/settings.h"
#include "services/analytics/game_analytics.h"

namespace cd {
namespace {

std::unique_ptr<GameAnalytics>& Service() {
    static std::unique_ptr<GameAnalytics> service;
    return service;
}

std::string CollectorAddress() {
    const char* address = std::getenv("CRATE_DUEL_ANALYTICS_URL");
    return address ? address : CRATE_DUEL_ANALYTICS_URL;
}

}  // namespace

void InstallGameAnalytics() {
    auto& service = Service();
    // Reports live beside the stored settings, where the consent is; a run whose settings
    // stay in memory (most tests) keeps no reports either.
    const std::filesystem::path& settings = eng::Settings::Instance().FilePath();
    if (!service && !settings.empty())
        service = std::make_unique<GameAnalytics>(
            AnalyticsOptions{.home = settings.parent_path(), .collector = CollectorAddress()});
    if (!Analytics::Installed()) Analytics::Install(service.get());
}

void StopGameAnalytics() {
    if (Service()) Service()->Stop();
}

}  // namespace cd
