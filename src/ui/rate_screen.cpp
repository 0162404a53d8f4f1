/*
 * Decides once whether the last match earns a rating prompt, shows it on start and reports each
 * answer to analytics. OnCreate hides the content, the first OnEnable takes the decision from the
 * match setup and OnStart acts on it, so they must run in that order.
 */
#include "ui/rate_screen.h"

#include "core/analytics.h"
#include "core/match_setup.h"
#include "ui/web_page.h"

namespace cd {

RateScreen::RateScreen() : storeUrl(CRATE_DUEL_STORE_URL) {}

void RateScreen::DeclareLinks(eng::Links& links) const {
    AnimatedWindow::DeclareLinks(links);
    links.Need("matchSetup", matchSetup);
    links.Need("showAfterLevelDefeated", showAfterLevelDefeated);
    links.Need("closeButton", closeButton);
    links.Need("thumbUpButton", thumbUpButton);
    links.Need("thumbDownButton", thumbDownButton);
    links.Need("pageNotice", pageNotice);
}

void RateScreen::OnCreate() {
    AnimatedWindow::OnCreate();
    HideContent();
}

void RateScreen::OnEnable() {
    AnimatedWindow::OnEnable();
    // A later enable must not decide again, as the match setup may describe another level by then.
    if (!decided_) {
        decided_ = true;
        // A null showAfterLevelDefeated never matches, even when the setup's levelData is null
        // too.
        offer_ = matchSetup && matchSetup->mode == GameMode::story && matchSetup->IsPlayerWon() &&
                 showAfterLevelDefeated && matchSetup->levelData == showAfterLevelDefeated;
    }
    if (closeButton) Listen(closeButton->clickEvent, [this] { ON_CLOSE_BUTTON_CLICK(); });
    if (thumbUpButton) Listen(thumbUpButton->clickEvent, [this] { ON_THUMB_UP_BUTTON_CLICK(); });
    if (thumbDownButton)
        Listen(thumbDownButton->clickEvent, [this] { ON_THUMB_DOWN_BUTTON_CLICK(); });
}

void RateScreen::OnStart() {
    if (!offer_) return;
    Analytics::Custom("rategame_offer_rate");
    // The notice starts hidden; a thumbs up whose page fails to open shows it.
    if (pageNotice) pageNotice->SetActive(false);
    ShowContent();
}

void RateScreen::ON_CLOSE_BUTTON_CLICK() {
    Analytics::Custom("rategame_close");
    PlayClose();
}

void RateScreen::ON_THUMB_UP_BUTTON_CLICK() {
    Analytics::Custom("rategame_thumb_up");
    // When the page cannot be opened the prompt stays, saying so, until it is closed.
    if (OpenWebPageOrTell(storeUrl, pageNotice)) PlayClose();
}

void RateScreen::ON_THUMB_DOWN_BUTTON_CLICK() {
    Analytics::Custom("rategame_thumb_down");
    PlayClose();
}

}  // namespace cd
