#pragma once
// The result screen of a story match: "You won!" or "You lost" over the coins won. A victory
// that unlocked a fighter shows it on its own panel, and a victory leaves only the main-menu
// button, centred: the level just won is not replayed from here.
#include <functional>

#include "platform/links.h"
#include "ui/game_over_screen.h"

namespace eng {
class Animator;
class UIRect;
}  // namespace eng

namespace cd {

struct FighterStats;

class GameOverScreenStory : public GameOverScreen {
  public:
    eng::UIRect* mainMenuButton = nullptr;
    eng::UIRect* replayButton = nullptr;
    eng::UIRect* watchAgainButton = nullptr;
    eng::UILabel* titleText = nullptr;
    eng::Animator* unlockedAnim = nullptr;  // the fighter-unlocked panel's, "show" and "hide"
    eng::UIImage* unlockedPortrait = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        GameOverScreen::DeclareLinks(links);
        links.Need("mainMenuButton", mainMenuButton);
        links.Need("replayButton", replayButton);
        links.Need("watchAgainButton", watchAgainButton);
        links.Need("titleText", titleText);
        links.Need("unlockedAnim", unlockedAnim);
        links.Need("unlockedPortrait", unlockedPortrait);
    }
    // The portrait of an unlocked fighter, from the content's roster.
    std::function<const eng::Sprite*(const FighterStats&)> portraitOf;

    void Open() override;
};

}  // namespace cd
