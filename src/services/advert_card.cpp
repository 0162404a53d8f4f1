#include "services/advert_card.h"

#include <cmath>
#include <string>

#include "platform/entity.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_focusable.h"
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
    // Real time: the game is stopped while the card shows.
    elapsed_ += eng::Time::unscaledDeltaTime;
    if (elapsed_ >= kSeconds) {
        End(ShowResult::Finished);
        return;
    }
    if (countdownText)
        countdownText->text = std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed_)));
    if (!slides.empty()) {
        const auto shown =
            static_cast<std::size_t>(elapsed_ / kSeconds * static_cast<float>(slides.size()));
        for (std::size_t i = 0; i < slides.size(); ++i)
            if (slides[i]) slides[i]->SetActive(i == shown);
    }
    if (skipButton && elapsed_ >= kSkipAfter && !skipButton->entity().activeSelf()) {
        skipButton->entity().SetActive(true);
        eng::UIFocus::Set(skipButton->GetComponent<eng::UIFocusable>());
    }
}

void AdvertCard::End(ShowResult result) {
    if (ended_) return;
    ended_ = true;
    endedEvent.Raise(result);
}

}  // namespace cd
