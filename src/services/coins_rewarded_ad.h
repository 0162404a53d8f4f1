#pragma once
// An advert that pays coins: once its advert has ended, whatever the result, the offer is gone
// (`adButton` hides); a finished advert pays RewardAmount. The double-coins button of the
// result screen pays the match's coins again; the perk shop's pays a fixed gift.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/links.h"
#include "services/ads_service.h"

namespace eng {
class UILabel;
}

namespace cd {

class RewardedAdsButton;

class CoinsRewardedAd : public eng::Component {
  public:
    eng::Entity* adButton = nullptr;
    RewardedAdsButton* rewadbtn = nullptr;  // its own entity's, fetched on creation
    void DeclareLinks(eng::Links& links) const override {
        links.Need("adButton", adButton);
        links.Need("rewadbtn", rewadbtn);
    }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    virtual double RewardAmount() const = 0;

  private:
    void OnAdComplete(ShowResult);
    void OnAdFinishedSuccess();
};

class DoubleCoinsRewardedAd : public CoinsRewardedAd {
  public:
    const FloatVariable* matchCoinsAmountRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        CoinsRewardedAd::DeclareLinks(links);
        links.Need("matchCoinsAmountRef", matchCoinsAmountRef);
    }

  protected:
    double RewardAmount() const override {
        return matchCoinsAmountRef ? matchCoinsAmountRef->value : 0;
    }
};

class PerkShopCoinsRewardedAd : public CoinsRewardedAd {
  public:
    float amount = 20;
    eng::UILabel* amountText = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        CoinsRewardedAd::DeclareLinks(links);
        links.Need("amountText", amountText);
    }

  protected:
    void OnCreate() override;
    double RewardAmount() const override { return amount; }
};

}  // namespace cd
