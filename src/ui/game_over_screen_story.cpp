/*
 * Fits the shared result screen to a story match before opening it. The win flag and the reward
 * are worked out first and decide the portrait, the button row, the first focus and the title.
 * Only then does the base Open run, with the unlock trigger set last.
 */
#include "ui/game_over_screen_story.h"

#include "core/level_data.h"
#include "core/match_setup.h"
#include "platform/animation/animator.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"

namespace cd {

namespace {
constexpr float kWonButtonX = 130;
}

void GameOverScreenStory::Open() {
    const bool won = matchSetup && matchSetup->IsPlayerWon();
    // Stays null after a loss, so a lost level announces no fighter.
    const FighterStats* reward =
        won && matchSetup->levelData ? matchSetup->levelData->fighterToUnlock : nullptr;
    if (won) {
        if (unlockedPortrait && reward && portraitOf)
            unlockedPortrait->sprite = portraitOf(*reward);
        // Without play again, the buttons left share the row's middle.
        const bool watch = watchAgainButton && CanWatchAgain();
        // With watch again on offer the two buttons sit at -130 and 130; alone, the main menu sits
        // at 0.
        if (mainMenuButton) mainMenuButton->anchoredPosition.x = watch ? -kWonButtonX : 0;
        if (watchAgainButton) watchAgainButton->anchoredPosition.x = kWonButtonX;
        if (replayButton) replayButton->entity().SetActive(false);
        // The replay button is hidden on a win, so the focus starts on the main menu instead.
        firstFocus = mainMenuButton ? mainMenuButton->GetComponent<eng::UIFocusable>() : nullptr;
    }
    if (titleText) titleText->text = won ? "You won!" : "You lost";
    GameOverScreen::Open();
    // A level that rewards no fighter has nothing to announce.
    if (reward && unlockedAnim) unlockedAnim->SetTrigger("show");
}

}  // namespace cd
