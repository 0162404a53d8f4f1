#pragma once
// The title screen: shown on the first visit to the menu; on a return from a match it stays
// hidden and has the mode just played reopen its set-up screen.
#include "core/side.h"
#include "platform/event.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd {

struct MatchSetup;

class MainMenuScreen : public AnimatedWindow {
  public:
    static inline eng::Event<GameMode> forceModeChosenEvent;

    MatchSetup* matchSetup = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        AnimatedWindow::DeclareLinks(links);
        links.Need("matchSetup", matchSetup);
    }

  protected:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace cd
