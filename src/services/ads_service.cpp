/*
 * Holds the process's one pointer to the ads service and names the show results.
 */
#include "services/ads_service.h"

#include <utility>

namespace cd {

std::string_view ToString(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            return "finished";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "failed";
}

namespace Ads {
namespace {
IAdsService*& Installed() {
    static IAdsService* service = nullptr;
    return service;
}
}  // namespace

// The pointer is not owned: nothing here deletes either service.
IAdsService* Install(IAdsService* service) {
    return std::exchange(Installed(), service);
}

IAdsService* Service() {
    return Installed();
}

}  // namespace Ads
}  // namespace cd
