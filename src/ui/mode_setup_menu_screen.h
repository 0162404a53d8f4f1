#pragma once
// One match mode's set-up screen: opened by its mode button (or on a return from a match of
// its mode), it records the mode; the back button, Escape or the pad's east button close it.
#include "core/fighter_stats.h"
#include "core/side.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd {

class MainMenuButton;
class MainMenuScreen;
class ModeSelectButton;
struct MatchSetup;

class ModeSetupMenuScreen : public AnimatedWindow, public eng::ICancelHandler {
  public:
    GameMode targetMode = GameMode::vs;
    MatchSetup* matchSetup = nullptr;
    const FighterStats* wizzardBoss = nullptr;  // the last story boss
    // Optional, only on the story screen: the level switches, shown once the story is beaten, and
    // the you-are-here marker shown until then.
    eng::Entity* switchPrevTr = nullptr;
    eng::Entity* switchNextTr = nullptr;
    eng::Entity* yourehereTr = nullptr;
    // What opens the screen: the title's button of its mode, or the title's return from a
    // match; and its own back button, which closes it.
    ModeSelectButton* modeButton = nullptr;
    MainMenuScreen* mainMenuScreen = nullptr;
    MainMenuButton* backButton = nullptr;

    void DeclareLinks(eng::Links& links) const override;

    void OnCancel() override;
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void onModeChosen(GameMode mode);
    void TurnOn();
};

}  // namespace cd
