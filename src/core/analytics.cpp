/*
 * Passes reports on to a single installed service held in a file-wide pointer, and drops them
 * while that pointer is null. Install swaps the pointer and hands back the previous one, so a
 * caller can put it back later.
 */
#include "core/analytics.h"

namespace cd {

std::string_view ToString(StandardEvent event) {
    switch (event) {
        case StandardEvent::GameStart:
            return "game_start";
        case StandardEvent::GameOver:
            return "game_over";
        case StandardEvent::AdStart:
            return "ad_start";
        case StandardEvent::AdComplete:
            return "ad_complete";
        case StandardEvent::CutsceneStart:
            return "cutscene_start";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "unknown";
}

namespace Analytics {
namespace {
IAnalytics* service = nullptr;
}  // namespace

// Takes no ownership: nothing here deletes a service, so it must outlive its time installed.
// Passing null turns reporting off.
IAnalytics* Install(IAnalytics* next) {
    IAnalytics* before = service;
    service = next;
    return before;
}

IAnalytics* Installed() {
    return service;
}

void Custom(std::string_view name, const AnalyticsParams& params) {
    if (service) service->CustomEvent(name, params);
}

void Standard(StandardEvent event, const AnalyticsParams& params) {
    if (service) service->Standard(event, params);
}

void ConsentWithdrawn() {
    if (service) service->ConsentWithdrawn();
}
}  // namespace Analytics

}  // namespace cd
