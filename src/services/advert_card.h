#pragma once
// The local service's rewarded "video": a card that cycles through the game's modes for
// kSeconds of real time with a countdown, and offers a skip button after kSkipAfter seconds.
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "services/ads_service.h"

namespace eng {
class Entity;
class UIImage;
class UILabel;
class UIButton;
}  // namespace eng

namespace cd {

class AdvertCard : public eng::Component, public eng::ICancelHandler {
  public:
    static constexpr float kSeconds = 5;
    static constexpr float kSkipAfter = 2;
    static constexpr float kPopSeconds = 0.3f;

    eng::UILabel* countdownText = nullptr;
    eng::UIButton* skipButton = nullptr;
    std::vector<eng::Entity*> slides;     // shown one after another, each popping in
    eng::UIImage* progressBar = nullptr;  // fills as the advert plays
    void DeclareLinks(eng::Links& links) const override {
        links.Need("countdownText", countdownText);
        links.Need("skipButton", skipButton);
        links.Need("slides", slides);
        links.Need("progressBar", progressBar);
    }

    // Finished at the end, skipped by its button; raised once.
    eng::Event<ShowResult> endedEvent;

    float Elapsed() const { return elapsed_; }

    // Escape and the pad's east button are the card's own: they skip once skipping is
    // allowed, and never reach a window beneath it.
    void OnCancel() override;

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    void End(ShowResult result);
    float elapsed_ = 0;
    bool ended_ = false;
};

}  // namespace cd
