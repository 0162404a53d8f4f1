#pragma once
// The title screen: shown on the first visit to the menu; on a return from a match it stays
// hidden and has the mode just played reopen its set-up screen. Its first button has the
// focus whenever it shows, and Escape there asks whether to quit, where the game can.
#include <vector>

#include "core/side.h"
#include "platform/event.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd {

class MainMenuButton;
class ModeSelectButton;
class QuitWindow;
struct MatchSetup;

class MainMenuScreen : public AnimatedWindow, public eng::ICancelHandler {
  public:
    // Raised on a return from a match with the mode just played; the set-up screens listen.
    eng::Event<GameMode> forceModeChosenEvent;

    MatchSetup* matchSetup = nullptr;
    std::vector<ModeSelectButton*> modeButtons;  // each closes the title
    std::vector<MainMenuButton*> backButtons;    // the set-up screens': each reopens it
    eng::UIFocusable* firstFocus = nullptr;
    QuitWindow* quitWindow = nullptr;

    void DeclareLinks(eng::Links& links) const override;
    void OnCancel() override;
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnEnable() override;
    void OnStart() override;

  private:
    void Show();
};

}  // namespace cd
