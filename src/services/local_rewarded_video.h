#pragma once
// The desktop's advertising service: there is no advert network, so the game plays its own
// rewarded "video", a full-screen card about its modes with a countdown and a skip button. A
// placement is ready a short load after initialising, and again after each advert. The game
// is not paused beneath the card (where one shows, nothing runs that the player would miss:
// a fallen fighter, a finished match, the menu), so the card never fights the pause over the
// time scale.
//
// A failure can be forced with the stored setting "adsForcedFailure": 1 is no fill (the show
// reports an error and never starts), 2 an error while showing (the card stops after a second
// with an error).
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene.h"
#include "services/ads_service.h"

namespace cd {

class AdvertCard;

class LocalRewardedVideo : public eng::Component, public IAdsService {
  public:
    static constexpr float kLoadSeconds = 1.5f;
    static constexpr float kErrorAfterSeconds = 1.0f;
    enum class ForcedFailure { None = 0, NoFill = 1, ErrorWhileShowing = 2 };

    const eng::Template* cardInst = nullptr;  // the card, with an AdvertCard at its root

    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement) override;
    void AddListener(IAdsListener& listener) override;
    void RemoveListener(IAdsListener& listener) override;
    std::string NetworkName() const override { return "local"; }

    bool IsShowing() const { return static_cast<bool>(card_); }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    static ForcedFailure Forced();
    void Load();
    void End(ShowResult result);
    // Tells the listeners; an advert showing (asked to show a second) goes on.
    void Error(const std::string& message);
    void CloseCard();
    template <class F>
    void Tell(F&& call);

    bool initialized_ = false;
    bool ready_ = false;
    std::string placement_;
    std::vector<IAdsListener*> listeners_;
    eng::Handle<AdvertCard> card_;
};

}  // namespace cd
