#pragma once
// The save-me window of a story match: opens when the Player offers save me and closes on
// either outcome of the offer. Its countdown, advert and coins buttons are the adverts'.
#include "platform/event.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd {

class SaveMeScreen : public AnimatedWindow {
  public:
    eng::Event<> openedEvent;
    // The offer's outcomes, which close the window.
    eng::Event<>* savedEvent = nullptr;
    eng::Event<>* notSavedEvent = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        AnimatedWindow::DeclareLinks(links);
        links.Need("savedEvent", savedEvent);
        links.Need("notSavedEvent", notSavedEvent);
    }

    void makeOn();
    void makeOff() { HideContent(); }
    void CloseWindow() { PlayClose(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace cd
