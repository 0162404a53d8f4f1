#include "ui/game_over_screen_story.h"

#include "core/level_data.h"
#include "core/match_setup.h"
#include "platform/animation/animator.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"

namespace cd {

void GameOverScreenStory::Open() {
    const bool won = matchSetup && matchSetup->IsPlayerWon();
    const FighterStats* reward =
        won && matchSetup->levelData ? matchSetup->levelData->fighterToUnlock : nullptr;
    if (won) {
        if (unlockedPortrait && reward && portraitOf)
            unlockedPortrait->sprite = portraitOf(*reward);
        if (mainMenuButton) mainMenuButton->anchoredPosition.x = 0;
        if (replayButton) replayButton->entity().SetActive(false);
        firstFocus = mainMenuButton ? mainMenuButton->GetComponent<eng::UIFocusable>() : nullptr;
    }
    if (titleText) titleText->text = won ? "You won!" : "You lost";
    GameOverScreen::Open();
    // A level that rewards no fighter has nothing to announce.
    if (reward && unlockedAnim) unlockedAnim->SetTrigger("show");
}

}  // namespace cd
