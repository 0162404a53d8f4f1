#include "content/process_state_items.h"

#include "core/analytics.h"
#include "core/player.h"
#include "localisation/localization_man.h"
#include "localisation/localization_system.h"
#include "platform/process_state.h"
#include "services/analytics/game_service.h"

namespace cd::content {

void KeepProcessState() {
    eng::ProcessState::Keep("save-me advert", [] { Player::saveMeAdvert = {}; });
    eng::ProcessState::Keep("analytics service", [] {
        Analytics::Install(nullptr);
        InstallGameAnalytics();
    });
    eng::ProcessState::Keep("localisation", [] {
        LocalizationSystem::Reset();
        LocalizationMan::systemLanguageSource = {};
    });
}

}  // namespace cd::content
