/*
 * Turns the end of a match into a result screen or, after the last boss, the outro. The finish
 * event leads to ShowResult, at once or after showAfterEvent, and from there to Open, which
 * reports the coins, shows the content and records the opening time. The button handlers and
 * Escape go through TakesPresses, which measures from that time. The versus screen fills in its
 * portraits, colours and scores and then runs the base Open.
 */
#include "ui/game_over_screen.h"

#include <string>

#include "core/analytics.h"
#include "core/level_data.h"
#include "core/match_replays.h"
#include "core/match_report.h"
#include "core/match_setup.h"
#include "core/scene_names.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/links.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "ui/menu_buttons.h"
#include "ui/plain_number.h"

namespace cd {

void GameOverScreen::OnCreate() {
    AnimatedWindow::OnCreate();
    HideContent();
}

void GameOverScreen::OnEnable() {
    AnimatedWindow::OnEnable();
    if (matchSetup) Listen(matchSetup->matchFinishedEvent, [this] { OnMatchFinished(); });
    if (mainMenuBtn) Listen(mainMenuBtn->clickEvent, [this] { OnMainMenuButtonClick(); });
    if (replayBtn) Listen(replayBtn->clickEvent, [this] { OnReplayButtonClick(); });
    if (watchAgainBtn) Listen(watchAgainBtn->clickEvent, [this] { OnWatchAgainButtonClick(); });
}

void GameOverScreen::DeclareLinks(eng::Links& links) const {
    AnimatedWindow::DeclareLinks(links);
    links.Need("coinsIncText", coinsIncText);
    links.Need("matchCoinsAmountRef", matchCoinsAmountRef);
    links.Need("matchSetup", matchSetup);
    links.Need("firstFocus", firstFocus);
    links.Need("showAfterEvent", showAfterEvent);
    links.Need("mainMenuBtn", mainMenuBtn);
    links.Need("replayBtn", replayBtn);
    links.Need("watchAgainBtn", watchAgainBtn);
}

void GameOverScreen::OnFrame() {
    // The label follows the variable each frame, so coins added after the screen opens still show.
    if (coinsIncText && matchCoinsAmountRef)
        coinsIncText->text = "+" + PlainNumber(matchCoinsAmountRef->value) + "<sprite=1>";
}

void GameOverScreen::OnMatchFinished() {
    if (!showAfterEvent) return ShowResult();
    showAfterSub_ = showAfterEvent->Subscribe([this] {
        // Dropping the subscription makes this a one-time wait: later raises of the event do not
        // open the screen again.
        showAfterSub_.Reset();
        ShowResult();
    });
}

void GameOverScreen::ShowResult() {
    // Beating the last boss ends the story with the outro instead of a result screen.
    if (matchSetup && matchSetup->IsPlayerWon() && matchSetup->levelData &&
        matchSetup->levelData->bossName == "Wizzard") {
        // Returning after this also skips Open, so this win sends no coins report and raises no
        // openedEvent.
        eng::Runtime::Current().LoadScene(scenes::kOutroNarrative);
        return;
    }
    Open();
}

void GameOverScreen::Open() {
    if (matchSetup) {
        AnalyticsParams params = MatchReportParams(*matchSetup);
        params["coins_amount"] = matchCoinsAmountRef ? matchCoinsAmountRef->value : 0;
        Analytics::Custom("match_coins_gained", params);
    }
    // Asked at each opening and before the content shows, so the button is already hidden when the
    // match cannot be watched.
    if (watchAgainBtn) watchAgainBtn->entity().SetActive(CanWatchAgain());
    ShowContent();
    // Unscaled time keeps the wait in real seconds even while the game's time is slowed.
    openedAt_ = eng::Time::unscaledTime;
    if (firstFocus) eng::UIFocus::Set(firstFocus);
    openedEvent.Raise();
}

// With the default half second, a screen opened at 10.0 refuses a press at 10.4 and takes one at
// 10.5.
bool GameOverScreen::TakesPresses() const {
    // Only an open screen acts: a click from code must not end a match in play.
    return IsShown() && eng::Time::unscaledTime - openedAt_ >= ignorePressSeconds;
}

void GameOverScreen::OnCancel() {
    if (TakesPresses()) OnMainMenuButtonClick();
}

void GameOverScreen::OnMainMenuButtonClick() {
    if (TakesPresses()) eng::Runtime::Current().LoadScene(scenes::kMainMenu);
}

void GameOverScreen::OnReplayButtonClick() {
    if (TakesPresses() && matchSetup) eng::Runtime::Current().LoadScene(matchSetup->SceneName());
}

bool GameOverScreen::CanWatchAgain() {
    const IMatchReplays* replays = MatchReplays::Installed();
    return replays && replays->CanWatchAgain();
}

void GameOverScreen::OnWatchAgainButtonClick() {
    // CanWatchAgain is false when no replays are installed, so it also guards the call through the
    // pointer.
    if (TakesPresses() && CanWatchAgain()) MatchReplays::Installed()->WatchAgain();
}

void GameOverScreenPvp::Open() {
    auto portrait = [this](const FighterVariable* fighter) -> const eng::Sprite* {
        // Calling an empty std::function throws, so portraitOf is tested first and the portrait is
        // left without a sprite.
        return fighter && portraitOf ? portraitOf(fighter->value) : nullptr;
    };
    // Anything but a left win, a missing set-up included, is coloured as a win for the right.
    const bool leftWon = matchSetup && matchSetup->VsWinner() == Side::left;
    const eng::Color grey{0.45f, 0.45f, 0.5f, 1};
    if (leftPortrait) {
        leftPortrait->sprite = portrait(leftFighterRef);
        leftPortrait->color = leftWon ? eng::Color::White() : grey;
    }
    if (rightPortrait) {
        rightPortrait->sprite = portrait(rightFighterRef);
        rightPortrait->color = leftWon ? grey : eng::Color::White();
    }
    if (leftBacking) leftBacking->color = leftWon ? leftColour : backingColour;
    if (rightBacking) rightBacking->color = leftWon ? backingColour : rightColour;
    if (leftScoreText && leftScoreRef) leftScoreText->text = std::to_string(leftScoreRef->value);
    if (rightScoreText && rightScoreRef)
        rightScoreText->text = std::to_string(rightScoreRef->value);
    if (winnerText && matchSetup) {
        winnerText->key =
            matchSetup->VsWinner() == Side::left ? "game_over_left_wins" : "game_over_right_wins";
        winnerText->UpdateInfo();
    }
    // Runs last, so the widgets are filled in before the base shows them.
    GameOverScreen::Open();
}

}  // namespace cd
