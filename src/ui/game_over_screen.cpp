#include "ui/game_over_screen.h"

#include <string>

#include "core/level_data.h"
#include "core/match_setup.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/runtime.h"
#include "ui/menu_buttons.h"
#include "ui/plain_number.h"

namespace cd {

void GameOverScreen::OnEnable() {
    if (matchSetup) Listen(matchSetup->matchFinishedEvent, [this] { OnMatchFinished(); });
    Listen(ReplayButton::clickEvent, [this] { OnReplayButtonClick(); });
}

void GameOverScreen::OnFrame() {
    if (coinsIncText && matchCoinsAmountRef)
        coinsIncText->text = "+" + PlainNumber(matchCoinsAmountRef->value) + "<sprite=1>";
}

void GameOverScreen::OnMatchFinished() {
    // Beating the last boss ends the story with the outro instead of a result screen.
    if (matchSetup && matchSetup->IsPlayerWon() && matchSetup->levelData &&
        matchSetup->levelData->bossName == "Wizzard") {
        eng::Runtime::Current().LoadScene("OutroNarrative");
        return;
    }
    Open();
}

void GameOverScreen::Open() {
    if (contentTr) contentTr->SetActive(true);
    if (firstFocus) eng::UIFocus::Set(firstFocus);
    openedEvent.Raise();
}

void GameOverScreen::Close() {
    if (contentTr) contentTr->SetActive(false);
}

void GameOverScreen::OnReplayButtonClick() {
    // Only an open screen replays: a click from code must not restart a match in play.
    if (!contentTr || !contentTr->activeSelf() || !matchSetup) return;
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
    GameOverScreen::Open();
}

}  // namespace cd
