#include "ui/game_over_screen.h"

#include <string>

#include "core/analytics.h"
#include "core/level_data.h"
#include "core/match_report.h"
#include "core/match_setup.h"
#include "core/scene_names.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/links.h"
#include "platform/runtime.h"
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
}

void GameOverScreen::OnFrame() {
    if (coinsIncText && matchCoinsAmountRef)
        coinsIncText->text = "+" + PlainNumber(matchCoinsAmountRef->value) + "<sprite=1>";
}

void GameOverScreen::OnMatchFinished() {
    if (!showAfterEvent) return ShowResult();
    showAfterSub_ = showAfterEvent->Subscribe([this] {
        showAfterSub_.Reset();
        ShowResult();
    });
}

void GameOverScreen::ShowResult() {
    // Beating the last boss ends the story with the outro instead of a result screen.
    if (matchSetup && matchSetup->IsPlayerWon() && matchSetup->levelData &&
        matchSetup->levelData->bossName == "Wizzard") {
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
    ShowContent();
    if (firstFocus) eng::UIFocus::Set(firstFocus);
    openedEvent.Raise();
}

void GameOverScreen::OnMainMenuButtonClick() {
    if (IsShown()) eng::Runtime::Current().LoadScene(scenes::kMainMenu);
}

void GameOverScreen::OnReplayButtonClick() {
    // Only an open screen replays: a click from code must not restart a match in play.
    if (!IsShown() || !matchSetup) return;
    eng::Runtime::Current().LoadScene(matchSetup->SceneName());
}

void GameOverScreenPvp::Open() {
    auto portrait = [this](const FighterVariable* fighter) -> const eng::Sprite* {
        return fighter && portraitOf ? portraitOf(fighter->value) : nullptr;
    };
    if (leftPortrait) leftPortrait->sprite = portrait(leftFighterRef);
    if (rightPortrait) rightPortrait->sprite = portrait(rightFighterRef);
    if (leftScoreText && leftScoreRef) leftScoreText->text = std::to_string(leftScoreRef->value);
    if (rightScoreText && rightScoreRef)
        rightScoreText->text = std::to_string(rightScoreRef->value);
    if (winnerText && matchSetup) {
        winnerText->key =
            matchSetup->VsWinner() == Side::left ? "game_over_left_wins" : "game_over_right_wins";
        winnerText->UpdateInfo();
    }
    GameOverScreen::Open();
}

}  // namespace cd
