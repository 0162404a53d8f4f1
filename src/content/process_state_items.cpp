/*
 * Hands the engine a named action for each piece of process-wide state, which puts that piece back
 * to its starting value. Services are mostly reset by installing nothing; the save-me advert and
 * the analytics are set up again with the game's own.
 */
#include "content/process_state_items.h"

#include "content/online/online_window.h"
#include "core/analytics.h"
#include "core/match_replays.h"
#include "core/player.h"
#include "localisation/localization_man.h"
#include "localisation/localization_system.h"
#include "online/connector.h"
#include "platform/process_state.h"
#include "services/ads_service.h"
#include "services/analytics/game_service.h"
#include "services/rewarded_ads_button.h"
#include "services/save_me_offer.h"

namespace cd::content {

namespace {

// Save me is offered when the adverts' service has an advert ready; the offer's outcome comes
// from the save-me window's buttons and countdown.
void InstallSaveMeAdvert() {
    // Reset comes before the events' addresses are taken from the instance.
    SaveMeOffer::Reset();
    Player::saveMeAdvert = {&RewardedAdsButton::IsReady, &SaveMeOffer::Instance().savedEvent,
                            &SaveMeOffer::Instance().notSavedEvent};
}

}  // namespace

void KeepProcessState() {
    // Run directly as well as handed over, so the offer is wired from the start.
    InstallSaveMeAdvert();
    eng::ProcessState::Keep("save-me advert", InstallSaveMeAdvert);
    eng::ProcessState::Keep("ads service", [] { Ads::Install(nullptr); });
    eng::ProcessState::Keep("analytics service", [] {
        // The current service is dropped before the game's own is installed.
        Analytics::Install(nullptr);
        InstallGameAnalytics();
    });
    eng::ProcessState::Keep("match replays", [] { MatchReplays::Install(nullptr); });
    eng::ProcessState::Keep("localisation", [] {
        LocalizationSystem::Reset();
        LocalizationMan::systemLanguageSource = {};
    });
    eng::ProcessState::Keep("online connector", [] { online::InstallConnector({}); });
    eng::ProcessState::Keep("online start request", ForgetOnlineRequest);
}

}  // namespace cd::content
