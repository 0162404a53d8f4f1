#pragma once
// A button that shows a rewarded advert and reports how it ended. It is interactable once the
// placement is ready. It handles only the advert it started itself, so a scene with several
// of these pays each reward once; an error, or a show that cannot start, ends its advert as
// failed, so no window waits for good.
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "services/ads_service.h"

namespace eng {
class UIButton;
}

namespace cd {

class RewardedAdsButton : public eng::Component, public IAdsListener {
  public:
    static constexpr const char* myPlacementId = "rewardedVideo";
    std::string analyticsAdKind;
    eng::UIButton* myButton = nullptr;  // found on the entity or its children

    eng::Event<> adStartedEvent;
    eng::Event<ShowResult> adComplete;
    eng::Event<> adFinishedSuccess;

    static bool IsReady();

    void ON_BUTTON_CLICK();

    void OnAdsReady(std::string_view placement) override;
    void OnAdsDidFinish(std::string_view placement, ShowResult result) override;
    void OnAdsDidError(std::string_view message) override;
    void OnAdsDidStart(std::string_view) override {}

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Complete(ShowResult result);
    IAdsService* registered_ = nullptr;
    bool showing_ = false;  // an advert this button started has not ended yet
};

}  // namespace cd
