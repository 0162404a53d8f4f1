#pragma once
// An advertising service whose adverts end when the test says, and how: installed while it
// lives, the one before coming back when it goes.
//   FakeAds ads;  ads.SetReady();  ...press the button...  ads.Finish(ShowResult::Skipped);
#include <string>
#include <vector>

#include "services/ads_service.h"

namespace cd {

class FakeAds : public IAdsService {
  public:
    FakeAds() : before_(Ads::Install(this)) {}
    ~FakeAds() override { Ads::Install(before_); }
    FakeAds(const FakeAds&) = delete;
    FakeAds& operator=(const FakeAds&) = delete;

    void Initialize(std::string_view, bool) override { ++initializations; }
    bool IsInitialized() const override { return initializations > 0; }
    bool IsReady(std::string_view) const override { return ready; }
    void Show(std::string_view placement) override;
    void AddListener(IAdsListener& listener) override { listeners_.push_back(&listener); }
    void RemoveListener(IAdsListener& listener) override;
    std::string NetworkName() const override { return "fake"; }

    // The placement loaded: the ready callback to every listener.
    void SetReady();
    // The advert shown ends with `result` (or an error), told to every listener as a network
    // tells them.
    void Finish(ShowResult result);
    void Error(const std::string& message);

    bool ready = false;
    int initializations = 0;
    int shows = 0;

  private:
    IAdsService* before_;
    std::vector<IAdsListener*> listeners_;
};

}  // namespace cd
