#pragma once
// The title screen: shown on the first visit to the menu; on a return from a match it stays
// hidden and has the mode just played reopen its set-up screen.
#include <vector>

#include "core/side.h"
#include "platform/event.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd {

class MainMenuButton;
class ModeSelectButton;
struct MatchSetup;

class MainMenuScreen : public AnimatedWindow {
  public:
    // Raised on a return from a match with the mode just played; the set-up screens listen.
    eng::Event<GameMode> forceModeChosenEvent;

    MatchSetup* matchSetup = nullptr;
    std::vector<ModeSelectButton*> modeButtons;  // each closes the title
    std::vector<MainMenuButton*> backButtons;    // the set-up screens': each reopens it

    void DeclareLinks(eng::Links& links) const override;

  protected:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace cd
