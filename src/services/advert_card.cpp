/*
 * Runs the card on its own clock: each frame adds real time, then updates the countdown, bar and
 * slides, until the clock, the skip button or a cancel reaches End, which reports one result.
 */
#include "services/advert_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/entity.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/time.h"

namespace cd {

void AdvertCard::OnEnable() {
    if (skipButton) {
        skipButton->entity().SetActive(false);
        Listen(skipButton->clickEvent, [this] { End(ShowResult::Skipped); });
    }
}

void AdvertCard::OnFrame() {
    if (ended_) return;
    // Real time: a paused game does not stop an advert.
    elapsed_ += eng::Time::unscaledDeltaTime;
    if (elapsed_ >= kSeconds) {
        End(ShowResult::Finished);
        return;
    }
    // Rounded up, the count starts at 5 and holds 1 through the last second instead of showing 0.
    if (countdownText)
        countdownText->text = std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed_)));
    if (progressBar) progressBar->fillAmount = elapsed_ / kSeconds;
    if (!slides.empty()) {
        // With four slides each lasts 1.25 s: at 2.65 s slide 2 is 0.15 s old, so pop is 0.5 and
        // the scale 0.9625.
        const float each = kSeconds / static_cast<float>(slides.size());
        const auto shown = static_cast<std::size_t>(elapsed_ / each);
        // A slide pops in: from a little small to its size in its first moments.
        const float pop =
            std::min(1.0f, (elapsed_ - static_cast<float>(shown) * each) / kPopSeconds);
        const float scale = 0.85f + 0.15f * (1 - (1 - pop) * (1 - pop));
        for (std::size_t i = 0; i < slides.size(); ++i) {
            if (!slides[i]) continue;
            slides[i]->SetActive(i == shown);
            if (i == shown) slides[i]->localScale = {scale, scale};
        }
    }
    // The active check makes this happen once, so the focus is not pulled back every frame.
    if (skipButton && elapsed_ >= kSkipAfter && !skipButton->entity().activeSelf()) {
        skipButton->entity().SetActive(true);
        eng::UIFocus::Set(skipButton->GetComponent<eng::UIFocusable>());
    }
}

void AdvertCard::OnCancel() {
    if (elapsed_ >= kSkipAfter) End(ShowResult::Skipped);
}

void AdvertCard::End(ShowResult result) {
    if (ended_) return;
    // Set before the event, so a listener that leads back here cannot raise a second result.
    ended_ = true;
    endedEvent.Raise(result);
}

}  // namespace cd
