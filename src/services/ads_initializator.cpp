/*
 * Keeps one instance alive across scene loads, reached through a handle held by the runtime, and
 * has it initialise whichever ads service is installed unless that is already done.
 */
#include "services/ads_initializator.h"

#include "platform/runtime.h"
#include "platform/services.h"
#include "services/ads_service.h"

namespace cd {
namespace {
eng::Handle<AdsInitializator>& Latest() {
    return eng::Runtime::Current().Service<eng::Latest<AdsInitializator>>().handle;
}
}  // namespace

AdsInitializator* AdsInitializator::inst() {
    return Latest().Get();
}

void AdsInitializator::OnCreate() {
    if (AdsInitializator* alive = inst(); alive && alive != this) {
        entity().Destroy();
        return;
    }
    Latest() = this;
    entity().KeepAcrossLoads();
}

void AdsInitializator::OnStart() {
    // A duplicate refused in OnCreate must not initialise the service as well.
    if (inst() != this) return;
    if (IAdsService* ads = Ads::Service(); ads && !ads->IsInitialized())
        ads->Initialize(GameId(), TestMode);
}

}  // namespace cd
