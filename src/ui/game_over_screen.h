#pragma once
// The result screen of a match: hidden until the match finishes, then it reports and shows the
// coins won and, for a versus match, the winner and each side's fighter and score; replay
// loads the same mode again, watch again plays this match back as a replay, the back button
// (and Escape) the menu, which reopens the mode's set-up. For its first moments it takes no press,
// so a click or a key meant for the match cannot pick a button nobody has seen yet.
#include <functional>

#include "core/variables.h"
#include "platform/event.h"
#include "platform/graphics/image.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "platform/math.h"
#include "ui/animated_window.h"

namespace eng {
class UIFocusable;
class UIImage;
class UILabel;
}  // namespace eng

namespace cd {

class MainMenuButton;
class ReplayButton;
class WatchAgainButton;
class TextLocaliserUI;
struct MatchSetup;

class GameOverScreen : public AnimatedWindow, public eng::ICancelHandler {
  public:
    eng::Event<> openedEvent;         // each time the screen opens
    float ignorePressSeconds = 0.5f;  // real seconds after opening

    eng::UILabel* coinsIncText = nullptr;
    const FloatVariable* matchCoinsAmountRef = nullptr;
    MatchSetup* matchSetup = nullptr;
    // Focused as the screen opens, so Enter, Space or the pad's south button plays again.
    eng::UIFocusable* firstFocus = nullptr;
    // When set, a finished match waits for this event (the final kill's slow motion) before
    // the result shows; else it shows at once.
    eng::Event<>* showAfterEvent = nullptr;
    // Its own buttons: the main menu, play again, and watch again (shown only when the match
    // can be watched).
    MainMenuButton* mainMenuBtn = nullptr;
    ReplayButton* replayBtn = nullptr;
    WatchAgainButton* watchAgainBtn = nullptr;

    void DeclareLinks(eng::Links& links) const override;

    virtual void Open();
    // Escape and the pad's east button go where the back button goes.
    void OnCancel() override;
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void OnMatchFinished();
    void ShowResult();
    void OnMainMenuButtonClick();
    void OnReplayButtonClick();
    void OnWatchAgainButtonClick();
    static bool CanWatchAgain();

  private:
    bool TakesPresses() const;
    eng::Subscription showAfterSub_;
    float openedAt_ = 0;
};

class GameOverScreenPvp : public GameOverScreen {
  public:
    eng::UIImage* leftPortrait = nullptr;
    eng::UIImage* rightPortrait = nullptr;
    const FighterVariable* leftFighterRef = nullptr;
    const FighterVariable* rightFighterRef = nullptr;
    // The portrait of a fighter template, from the content's roster.
    std::function<const eng::Sprite*(const eng::Template*)> portraitOf;
    const IntVariable* leftScoreRef = nullptr;
    const IntVariable* rightScoreRef = nullptr;
    eng::UILabel* leftScoreText = nullptr;
    eng::UILabel* rightScoreText = nullptr;
    TextLocaliserUI* winnerText = nullptr;  // "Player 1 wins!" or "Player 2 wins!"
    // Behind each portrait: the winner's turns its side's colour, the loser's stays dark
    // and its fighter greys.
    eng::UIImage* leftBacking = nullptr;
    eng::UIImage* rightBacking = nullptr;
    eng::Color leftColour, rightColour, backingColour;
    void DeclareLinks(eng::Links& links) const override {
        GameOverScreen::DeclareLinks(links);
        links.Need("leftBacking", leftBacking);
        links.Need("rightBacking", rightBacking);
        links.Need("leftPortrait", leftPortrait);
        links.Need("rightPortrait", rightPortrait);
        links.Need("leftFighterRef", leftFighterRef);
        links.Need("rightFighterRef", rightFighterRef);
        links.Need("leftScoreRef", leftScoreRef);
        links.Need("rightScoreRef", rightScoreRef);
        links.Need("leftScoreText", leftScoreText);
        links.Need("rightScoreText", rightScoreText);
        links.Need("winnerText", winnerText);
    }

    void Open() override;
};

}  // namespace cd
