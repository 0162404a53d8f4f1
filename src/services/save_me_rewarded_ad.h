#pragma once
// Turns the save-me window's advert, coins button and countdown into the offer's outcome: a
// finished advert or paid coins save, a skipped or failed advert or the countdown's end do
// not. The outcome goes to the one open offer (save_me_offer.h).
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"
#include "services/ads_service.h"
#include "services/save_me_offer.h"

namespace cd {

class RewardedAdTimer;
class RewardedAdsButton;
class SaveMeCoinsButton;

class SaveMeRewardedAd : public eng::Component {
  public:
    RewardedAdTimer* timer = nullptr;
    RewardedAdsButton* rewadbtn = nullptr;  // on its own entity, either may be absent
    SaveMeCoinsButton* coinsbtn = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("timer", timer); }

    static eng::Event<>& savedEvent() { return SaveMeOffer::Instance().savedEvent; }
    static eng::Event<>& notSavedEvent() { return SaveMeOffer::Instance().notSavedEvent; }
    static eng::Event<>& adStartedEvent() { return SaveMeOffer::Instance().adStartedEvent; }

  protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace cd
